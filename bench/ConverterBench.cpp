// Conversion throughput in bytes of Roman input per second (shown as MB/s), for both renderings,
// and the normalisation of the lines on its own, for both step lists.
#include <benchmark/benchmark.h>

#include "BenchText.h"
#include "FlapLetters.h"
#include "Normalisation.h"
#include "clsOriya.h"

namespace {

using Rendering = std::u16string (tamberlo::clsOriya::*)(std::u16string_view) const;

std::size_t inputBytes(const std::vector<std::u16string>& lines) {
    std::size_t bytes = 0;
    for (const auto& l : lines) bytes += l.size() + 2;
    return bytes;
}

void convertText(benchmark::State& state, Rendering render) {
    tamberlo::clsOriya conv;
    conv.init();
    const auto lines = tamberlo::bench::phoneticLines(static_cast<std::size_t>(state.range(0)));
    const std::size_t bytes = inputBytes(lines);
    for (auto _ : state) {
        for (const auto& l : lines) benchmark::DoNotOptimize((conv.*render)(l));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_RomanToOdia(benchmark::State& state) { convertText(state, &tamberlo::clsOriya::romanToOdia); }
void BM_RomanToUnicode(benchmark::State& state) { convertText(state, &tamberlo::clsOriya::romanToUnicode); }

// The ASCII path the conversion takes for these lines.
void normaliseText(benchmark::State& state, std::span<const tamberlo::NormalisationStep> steps) {
    const tamberlo::Normaliser normaliser(steps);
    const auto lines = tamberlo::bench::phoneticLines(static_cast<std::size_t>(state.range(0)));
    const std::size_t bytes = inputBytes(lines);
    for (auto _ : state) {
        for (const auto& l : lines) benchmark::DoNotOptimize(normaliser.applyToAscii(l));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_NormaliseLegacy(benchmark::State& state) { normaliseText(state, tamberlo::kNormalisationSteps); }
void BM_NormaliseUnicode(benchmark::State& state) {
    normaliseText(state, tamberlo::unicodeNormalisationSteps());
}

BENCHMARK(BM_RomanToOdia)->Arg(65000)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RomanToUnicode)->Arg(65000)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormaliseLegacy)->Arg(65000)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormaliseUnicode)->Arg(65000)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
