// Generated Roman phonetic text for the benchmarks: lines of plausible words, seeded.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tamberlo::bench {

// Lines (without breaks) whose total length with CR LF is about `bytes`.
std::vector<std::u16string> phoneticLines(std::size_t bytes, unsigned seed = 1);

}  // namespace tamberlo::bench
