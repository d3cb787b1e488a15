// Conversion throughput in bytes of Roman input per second (shown as MB/s), for both renderings.
#include <benchmark/benchmark.h>

#include "BenchText.h"
#include "clsOriya.h"

namespace {

using Rendering = std::u16string (tamberlo::clsOriya::*)(std::u16string_view) const;

void convertText(benchmark::State& state, Rendering render) {
    tamberlo::clsOriya conv;
    conv.init();
    const auto lines = tamberlo::bench::phoneticLines(static_cast<std::size_t>(state.range(0)));
    std::size_t bytes = 0;
    for (const auto& l : lines) bytes += l.size() + 2;
    for (auto _ : state) {
        for (const auto& l : lines) benchmark::DoNotOptimize((conv.*render)(l));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_RomanToOdia(benchmark::State& state) { convertText(state, &tamberlo::clsOriya::romanToOdia); }
void BM_RomanToUnicode(benchmark::State& state) { convertText(state, &tamberlo::clsOriya::romanToUnicode); }

BENCHMARK(BM_RomanToOdia)->Arg(65000)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RomanToUnicode)->Arg(65000)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
