// Converting a whole legacy .docx of 200 pages (about 9,000 lines of text in runs of two formats,
// generated here) to Unicode: documents and megabytes (of the package, and of its XML unpacked)
// per second, and the process's peak memory against the size of the largest XML part.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include "BenchDocx.h"
#include "DocumentConversion.h"

namespace {

constexpr int kPages = 200;

const tamberlo::bench::BenchDocx& document() {
    static const tamberlo::bench::BenchDocx doc = tamberlo::bench::legacyDocx(kPages);
    return doc;
}

void BM_ConvertDocx200Pages(benchmark::State& state) {
    const tamberlo::bench::BenchDocx& doc = document();
    for (auto _ : state) {
        const DocumentConversionResult r = convertDocument(doc.package, {});
        if (!r.ok) state.SkipWithError(r.error.toStdString().c_str());
        benchmark::DoNotOptimize(r.bytes.data());
    }
    state.counters["docs/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["package_MB/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * doc.package.size() / 1e6,
                                                        benchmark::Counter::kIsRate);
    state.counters["xml_MB/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * doc.xmlBytes / 1e6,
                                                    benchmark::Counter::kIsRate);
    state.counters["xml_MB"] = static_cast<double>(doc.xmlBytes) / 1e6;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_ConvertDocx200Pages)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
