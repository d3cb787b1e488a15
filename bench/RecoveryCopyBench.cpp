// The cost of one recovery copy, the work the editor does once typing has paused for two
// seconds. Taking the document's text from its window happens on the user-interface thread: a
// key pressed just then waits at most this long. Encoding the copy and writing it atomically
// (flushed to the disk) happen on the writer thread.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "BenchText.h"
#include "GuiBench.h"
#include "DocumentRegistry.h"
#include "EngineText.h"
#include "RecoveryStore.h"
#include "frmNotePad.h"

namespace {

using namespace tamberlo::bench;

struct Document {
    explicit Document(std::size_t bytes) : window(host) {
        window.document().setSlot(1);
        window.Text1->setText(documentText(bytes, 5));
    }
    BenchHost host;
    frmNotePad window;
};

RecoveryCopy copyOf(const frmNotePad& window) {
    RecoveryCopy copy;
    copy.caption = window.caption();
    copy.text = window.Text1->text();
    return copy;
}

void BM_RecoveryCopyTaken(benchmark::State& state) {
    Document document(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(copyOf(document.window));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_RecoveryCopyWritten(benchmark::State& state) {
    Document document(static_cast<std::size_t>(state.range(0)));
    const RecoveryCopy copy = copyOf(document.window);
    QTemporaryDir folder;
    RecoveryStore store(folder.path());
    for (auto _ : state) {
        if (!store.write(1, copy)) state.SkipWithError("the copy could not be written");
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void documentSizes(benchmark::internal::Benchmark* b) {
    b->Arg(65000)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_RecoveryCopyTaken)->Apply(documentSizes);
BENCHMARK(BM_RecoveryCopyWritten)->Apply(documentSizes);

}  // namespace

int main(int argc, char** argv) { return tamberlo::bench::runGuiBenchmarks(argc, argv); }
