// The time File > Export Odia takes for a 65,000-byte document (the largest the Open command
// takes), per export type: the Unicode rendering of every line and the file's bytes, not the write.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QStringList>

#include "BenchText.h"
#include "EngineText.h"
#include "HtmlExport.h"
#include "PdfExport.h"
#include "UnicodeTextExport.h"

namespace {

constexpr std::size_t kDocumentBytes = 65000;

const QStringList& romanLines() {
    // Built once, with seed 5, and shared by all three benchmarks, so each one exports the same
    // text.
    static const QStringList lines = [] {
        QStringList result;
        for (const auto& line : tamberlo::bench::phoneticLines(kDocumentBytes, 5)) result << toQString(line);
        return result;
    }();
    return lines;
}

// Called inside each timed loop, so every iteration includes converting every line to Unicode, as
// the export does.
QStringList unicodeLines(const tamberlo::clsOriya& engine) {
    QStringList lines;
    lines.reserve(romanLines().size());
    for (const QString& line : romanLines()) lines << toQString(engine.romanToUnicode(toU16View(line)));
    return lines;
}

void BM_ExportPdf(benchmark::State& state) {
    tamberlo::clsOriya engine;
    engine.init();
    int pages = 0;
    for (auto _ : state) {
        const PdfDocument pdf = pdfDocument(unicodeLines(engine), QStringLiteral("bench"), QStringLiteral("Lohit Odia"));
        pages = pdf.pages;
        // Overwritten on every iteration; the reported size is the last PDF's.
        state.counters["pdf_bytes"] = static_cast<double>(pdf.bytes.size());
    }
    state.counters["pages"] = pages;
    // Counts the Roman input bytes, not the bytes produced, so the three export types compare on
    // the same scale.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kDocumentBytes));
}

void BM_ExportHtml(benchmark::State& state) {
    tamberlo::clsOriya engine;
    engine.init();
    for (auto _ : state) {
        benchmark::DoNotOptimize(htmlPage(unicodeLines(engine), HtmlPageStyle{QStringLiteral("bench"), QStringLiteral("Lohit Odia")}));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kDocumentBytes));
}

void BM_ExportUnicodeText(benchmark::State& state) {
    tamberlo::clsOriya engine;
    engine.init();
    for (auto _ : state) benchmark::DoNotOptimize(unicodeTextBytes(unicodeLines(engine)));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kDocumentBytes));
}

// The PDF case runs at least two seconds and is repeated three times, reporting only the
// aggregates.
BENCHMARK(BM_ExportPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_ExportHtml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportUnicodeText)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // An offscreen platform unless one is set, so the benchmarks run without a display; the
    // QGuiApplication is created before any benchmark runs, because the export code uses Qt's GUI
    // classes.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
