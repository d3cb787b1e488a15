// Conversion throughput in bytes of Roman input per second (shown as MB/s).
#include <benchmark/benchmark.h>

#include "BenchText.h"
#include "clsOriya.h"

namespace {

void BM_RomanToOdia(benchmark::State& state) {
    tamberlo::clsOriya conv;
    conv.init();
    const auto lines = tamberlo::bench::phoneticLines(static_cast<std::size_t>(state.range(0)));
    std::size_t bytes = 0;
    for (const auto& l : lines) bytes += l.size() + 2;
    for (auto _ : state) {
        for (const auto& l : lines) benchmark::DoNotOptimize(conv.romanToOdia(l));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_RomanToOdia)->Arg(65000)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void BM_RomanToUnicode(benchmark::State& state) {
    tamberlo::clsOriya conv;
    conv.init();
    const auto lines = tamberlo::bench::phoneticLines(static_cast<std::size_t>(state.range(0)));
    std::size_t bytes = 0;
    for (const auto& l : lines) bytes += l.size() + 2;
    for (auto _ : state) {
        for (const auto& l : lines) benchmark::DoNotOptimize(conv.romanToUnicode(l));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_RomanToUnicode)->Arg(65000)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
