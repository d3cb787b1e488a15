// Conversion throughput in bytes of Roman input per second (shown as MB/s), for both renderings:
// returning a new string per line, and into one string the caller keeps, as tamberlo-convert and
// the editor convert line after line; and the normalisation of the lines on its own, for both
// step lists.
#include <benchmark/benchmark.h>

#include "BenchText.h"
#include "MarkerCharacters.h"
#include "Normalisation.h"
#include "clsOriya.h"

namespace {

using Rendering = std::u16string (tamberlo::clsOriya::*)(std::u16string_view) const;
using RenderingInto = void (tamberlo::clsOriya::*)(std::u16string_view, std::u16string&) const;

std::size_t bytesOf(const std::vector<std::u16string>& lines) {
    std::size_t bytes = 0;
    for (const auto& l : lines) bytes += l.size() + 2;
    return bytes;
}

void convertText(benchmark::State& state, Rendering render) {
    tamberlo::clsOriya conv;
    conv.init();
    const auto lines = tamberlo::bench::phoneticLines(static_cast<std::size_t>(state.range(0)));
    const std::size_t bytes = bytesOf(lines);
    for (auto _ : state) {
        for (const auto& l : lines) benchmark::DoNotOptimize((conv.*render)(l));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void convertTextInto(benchmark::State& state, RenderingInto render) {
    tamberlo::clsOriya conv;
    conv.init();
    const auto lines = tamberlo::bench::phoneticLines(static_cast<std::size_t>(state.range(0)));
    const std::size_t bytes = bytesOf(lines);
    std::u16string out;
    for (auto _ : state) {
        for (const auto& l : lines) {
            (conv.*render)(l, out);
            benchmark::DoNotOptimize(out.data());
            benchmark::ClobberMemory();
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// The ASCII path the conversion takes for these lines.
void normaliseText(benchmark::State& state, std::span<const tamberlo::NormalisationStep> steps) {
    const tamberlo::Normaliser normaliser(steps);
    const auto lines = tamberlo::bench::phoneticLines(static_cast<std::size_t>(state.range(0)));
    const std::size_t bytes = bytesOf(lines);
    for (auto _ : state) {
        for (const auto& l : lines) benchmark::DoNotOptimize(normaliser.applyToAscii(l));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_RomanToOdia(benchmark::State& state) { convertText(state, &tamberlo::clsOriya::romanToOdia); }
void BM_RomanToUnicode(benchmark::State& state) { convertText(state, &tamberlo::clsOriya::romanToUnicode); }
void BM_RomanToOdiaInto(benchmark::State& state) {
    convertTextInto(state, &tamberlo::clsOriya::romanToOdia);
}
void BM_RomanToUnicodeInto(benchmark::State& state) {
    convertTextInto(state, &tamberlo::clsOriya::romanToUnicode);
}
void BM_NormaliseLegacy(benchmark::State& state) { normaliseText(state, tamberlo::kNormalisationSteps); }
void BM_NormaliseUnicode(benchmark::State& state) {
    normaliseText(state, tamberlo::unicodeNormalisationSteps());
}

// Both sizes, each run five times: the median is the figure (the machine is shared).
void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(65000)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_RomanToOdia)->Apply(sizes);
BENCHMARK(BM_RomanToUnicode)->Apply(sizes);
BENCHMARK(BM_RomanToOdiaInto)->Apply(sizes);
BENCHMARK(BM_RomanToUnicodeInto)->Apply(sizes);
BENCHMARK(BM_NormaliseLegacy)->Apply(sizes);
BENCHMARK(BM_NormaliseUnicode)->Apply(sizes);

}  // namespace
