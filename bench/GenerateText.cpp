// Writes about the given number of bytes of generated phonetic Roman text, the benchmark's
// words in lines ending in LF, to standard output (for the end-to-end converter benchmark).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchText.h"

int main(int argc, char** argv) {
    const std::size_t bytes = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100u << 20;
    std::string chunk;
    std::size_t written = 0;
    for (unsigned seed = 1; written < bytes; ++seed) {
        // 1 MB of lines per seed, so that memory stays small whatever the size asked for.
        for (const auto& line : tamberlo::bench::phoneticLines(std::min<std::size_t>(bytes - written, 1u << 20), seed)) {
            chunk.assign(line.begin(), line.end());
            chunk.push_back('\n');
            if (std::fwrite(chunk.data(), 1, chunk.size(), stdout) != chunk.size()) return 1;
            written += chunk.size();
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
