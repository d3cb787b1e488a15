// What Options > Check Spelling costs in a document window: a keystroke with the output pane
// repainted, with the check off and on, in documents of several sizes; and checking a whole
// view afresh, as turning the check on or adding a word to My Words does.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextBlock>

#include "GuiBench.h"
#include "SpellMarks.h"
#include "WordSuggestionSource.h"
#include "frmNotePad.h"

namespace {

using namespace tamberlo::bench;

struct CheckedWindow {
    explicit CheckedWindow(std::size_t bytes) : window(host) {
        window.document().setSlot(1);
        window.resize(900, 700);
        window.show();
        source.finishLoading();
        window.Text1->setText(documentText(bytes, 3));
        QApplication::processEvents();
        QTextCursor c(window.Text1->document()->findBlockByNumber(window.Text1->lineCount() / 2));
        window.Text1->setTextCursor(c);
        window.Text1->setFocus();
        window.FollowCaret();
        QApplication::processEvents();
    }
    BenchHost host;
    frmNotePad window;
    WordSuggestionSource source{TAMBERLO_LEXICON};
    SpellMarks marks{&window, source};
};

void BM_KeystrokeRepaintingTheOutput(benchmark::State& state) {
    CheckedWindow w(static_cast<std::size_t>(state.range(0)));
    w.marks.setOn(state.range(1) != 0);
    w.window.txtOutput->viewport()->repaint();
    const int before = w.marks.checkedLines();
    bool insert = true;
    for (auto _ : state) {
        if (insert) sendKey(w.window.Text1, Qt::Key_A, QStringLiteral("a"));
        else sendKey(w.window.Text1, Qt::Key_Backspace, QString());
        insert = !insert;
        w.window.txtOutput->viewport()->repaint();
    }
    state.counters["lines"] = w.window.Text1->lineCount();
    state.counters["checked_per_key"] =
        benchmark::Counter(w.marks.checkedLines() - before, benchmark::Counter::kAvgIterations);
}

void BM_CheckingAWholeView(benchmark::State& state) {
    CheckedWindow w(static_cast<std::size_t>(state.range(0)));
    w.marks.setOn(true);
    for (auto _ : state) {
        // Turned off and on: every line in view is checked again at the next paint.
        w.marks.setOn(false);
        w.marks.setOn(true);
        w.window.txtOutput->viewport()->repaint();
    }
    state.counters["lines"] = w.window.Text1->lineCount();
}

// The check off (0) and on (1), in a 65,000-byte document and a 10 MB one.
BENCHMARK(BM_KeystrokeRepaintingTheOutput)
    ->ArgsProduct({{65000, 10 << 20}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CheckingAWholeView)->Arg(65000)->Arg(10 << 20)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) { return tamberlo::bench::runGuiBenchmarks(argc, argv); }
