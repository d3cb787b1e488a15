// The cost of one keystroke in a document window, from the key event in the input pane to the
// output pane updated and painted, in documents of several sizes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextBlock>

#include "BenchText.h"
#include "GuiBench.h"
#include "DocumentRegistry.h"
#include "EngineText.h"
#include "frmNotePad.h"

namespace {

using namespace tamberlo::bench;

enum class Paint { Changed, Everything, Nothing };

// Changed: what the editor paints after a key (the pending update requests, dirty regions
// only). Everything: both panes repainted whole, as after scrolling. Nothing: the update alone.
void keystrokes(benchmark::State& state, Paint paint) {
    BenchHost host;
    frmNotePad window(host);
    window.document().setSlot(1);
    window.resize(900, 700);
    window.show();
    window.Text1->setText(documentText(static_cast<std::size_t>(state.range(0)), 3));
    QApplication::processEvents();
    // The caret in the middle of the document, scrolled into view.
    QTextCursor c(window.Text1->document()->findBlockByNumber(window.Text1->lineCount() / 2));
    window.Text1->setTextCursor(c);
    window.Text1->setFocus();
    QApplication::processEvents();
    bool insert = true;
    for (auto _ : state) {
        // Alternate a letter and its removal so the document stays the same size.
        if (insert) sendKey(window.Text1, Qt::Key_A, QStringLiteral("a"));
        else sendKey(window.Text1, Qt::Key_Backspace, QString());
        insert = !insert;
        if (paint == Paint::Changed) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        } else if (paint == Paint::Everything) {
            window.Text1->viewport()->repaint();
            window.txtOutput->viewport()->repaint();
        }
    }
    state.counters["lines"] = window.Text1->lineCount();
}

void BM_Keystroke(benchmark::State& state) { keystrokes(state, Paint::Changed); }
void BM_KeystrokeRepaintingBothPanes(benchmark::State& state) { keystrokes(state, Paint::Everything); }
void BM_KeystrokeWithoutPainting(benchmark::State& state) { keystrokes(state, Paint::Nothing); }
// Each case in a 65,000-byte document and a 10 MB one; the plain keystroke also at 1 MB.
void documentSizes(benchmark::internal::Benchmark* b) {
    b->Arg(65000)->Arg(10 << 20)->Unit(benchmark::kMillisecond)->MinTime(1.0)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_Keystroke)->Apply(documentSizes)->Arg(1 << 20)->Repetitions(5);
BENCHMARK(BM_KeystrokeRepaintingBothPanes)->Apply(documentSizes)->Repetitions(3);
BENCHMARK(BM_KeystrokeWithoutPainting)->Apply(documentSizes)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) { return tamberlo::bench::runGuiBenchmarks(argc, argv); }
