// The cost of one keystroke in a document window, from the key event in the input pane to the
// output pane updated and painted, in documents of several sizes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>

#include "BenchText.h"
#include "DocumentRegistry.h"
#include "EngineText.h"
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
    for (const auto& line : tamberlo::bench::phoneticLines(bytes, 3)) {
        lines << toQString(line);
    }
    return lines.join(QStringLiteral("\r\n"));
}

void sendKey(QWidget* target, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

enum class Paint { Changed, Everything, Nothing };

// Changed: what the editor paints after a key (the pending update requests, dirty regions
// only). Everything: both panes repainted whole, as after scrolling. Nothing: the update alone.
void keystrokes(benchmark::State& state, Paint paint) {
    BenchHost host;
    frmNotePad window(host);
    window.Tag = QStringLiteral("1");
    window.resize(900, 700);
    window.show();
    window.Text1->setText(documentText(static_cast<std::size_t>(state.range(0))));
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

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
