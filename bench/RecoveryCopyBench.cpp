// The cost of one recovery copy, the work the editor does once typing has paused for two
// seconds: taking the document's text from its window, encoding the copy and writing it
// atomically (flushed to the disk). A key pressed while a copy is being written waits at most
// this long.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "BenchText.h"
#include "DocumentRegistry.h"
#include "EngineText.h"
#include "RecoveryStore.h"
#include "frmNotePad.h"

namespace {

class BenchHost : public DocumentHost {
public:
    BenchHost() { registry_.reset(); }
    DocumentRegistry& registry() override { return registry_; }
    bool queryUnload(frmNotePad&) override { return true; }
    void unload(frmNotePad&) override {}

private:
    DocumentRegistry registry_;
};

QString documentText(std::size_t bytes) {
    QStringList lines;
    for (const auto& line : tamberlo::bench::phoneticLines(bytes, 5)) lines << toQString(line);
    return lines.join(QStringLiteral("\r\n"));
}

void BM_RecoveryCopy(benchmark::State& state) {
    BenchHost host;
    frmNotePad window(host);
    window.Tag = QStringLiteral("1");
    window.Text1->setText(documentText(static_cast<std::size_t>(state.range(0))));
    QTemporaryDir folder;
    RecoveryStore store(folder.path());
    for (auto _ : state) {
        RecoveryCopy copy;
        copy.caption = window.caption();
        copy.text = window.Text1->text();
        if (!store.write(1, copy)) state.SkipWithError("the copy could not be written");
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RecoveryCopy)
    ->Arg(65000)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
