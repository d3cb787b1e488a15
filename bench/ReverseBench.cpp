// Throughput of the reverse conversions in bytes of input per second (shown as MB/s): Unicode
// Odia (counted as UTF-8) into Roman input, and legacy codes (one byte each) into Unicode Odia.
// The input is the benchmark's phonetic text converted forward, about 65,000 and 1 MB of Roman.
#include <benchmark/benchmark.h>

#include "BenchText.h"
#include "LegacyToUnicode.h"
#include "TextDecoding.h"
#include "UnicodeToRoman.h"
#include "clsOriya.h"

namespace {

void BM_UnicodeToRoman(benchmark::State& state) {
    tamberlo::clsOriya conv;
    conv.init();
    std::vector<std::u16string> lines;
    std::size_t bytes = 0;
    for (const auto& l : tamberlo::bench::phoneticLines(static_cast<std::size_t>(state.range(0)))) {
        lines.push_back(conv.romanToUnicode(l));
        bytes += tamberlo::encodeUtf8(lines.back()).size() + 1;
    }
    for (auto _ : state) {
        for (const auto& l : lines) benchmark::DoNotOptimize(tamberlo::unicodeToRoman(conv, l));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_LegacyToUnicode(benchmark::State& state) {
    tamberlo::clsOriya conv;
    conv.init();
    std::vector<std::u16string> lines;
    std::size_t bytes = 0;
    for (const auto& l : tamberlo::bench::phoneticLines(static_cast<std::size_t>(state.range(0)))) {
        lines.push_back(conv.romanToOdia(l));
        bytes += lines.back().size() + 2;
    }
    for (auto _ : state) {
        for (const auto& l : lines) benchmark::DoNotOptimize(tamberlo::legacyToUnicode(conv, l));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

BENCHMARK(BM_UnicodeToRoman)->Arg(65000)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LegacyToUnicode)->Arg(65000)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
