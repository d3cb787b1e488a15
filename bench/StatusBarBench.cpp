// What the main window's status bar adds to a keystroke: reading the cluster at the caret and
// showing it, with the caret in the middle of documents of several sizes; and a whole
// keystroke in a document window of the main window, status bar included.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextBlock>

#include "AppIdentity.h"
#include "BenchText.h"
#include "GuiBench.h"
#include "EngineText.h"
#include "QtUiServices.h"
#include "frmMDI.h"

namespace {

using namespace tamberlo::bench;

// The first document of a started main window, holding `bytes` of text, the caret in the
// middle of a line in the middle, after a consonant.
frmNotePad* preparedDocument(frmMDI& mdi, std::size_t bytes) {
    mdi.startUp();
    frmNotePad* doc = mdi.activeDocument();
    doc->Text1->setText(documentText(bytes, 3));
    QApplication::processEvents();
    QTextCursor c(doc->Text1->document()->findBlockByNumber(doc->Text1->lineCount() / 2));
    c.movePosition(QTextCursor::EndOfBlock);
    doc->Text1->setTextCursor(c);
    doc->Text1->setFocus();
    sendKey(doc->Text1, Qt::Key_K, QStringLiteral("k"));
    QApplication::processEvents();
    return doc;
}

void BM_StatusBarUpdate(benchmark::State& state) {
    QtUiServices ui;
    frmMDI mdi(ui);
    preparedDocument(mdi, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) mdi.updateStatusBar();
    state.SetLabel(mdi.lblCluster->text().toStdString());
}

void BM_KeystrokeInMainWindow(benchmark::State& state) {
    QtUiServices ui;
    frmMDI mdi(ui);
    frmNotePad* doc = preparedDocument(mdi, static_cast<std::size_t>(state.range(0)));
    bool insert = true;
    for (auto _ : state) {
        if (insert) sendKey(doc->Text1, Qt::Key_A, QStringLiteral("a"));
        else sendKey(doc->Text1, Qt::Key_Backspace, QString());
        insert = !insert;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
}

void documentSizes(benchmark::internal::Benchmark* b) {
    b->Arg(65000)->Arg(10 << 20)->MinTime(1.0)->ReportAggregatesOnly(true)->Repetitions(3);
}
BENCHMARK(BM_StatusBarUpdate)->Apply(documentSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeInMainWindow)->Apply(documentSizes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return tamberlo::bench::runGuiBenchmarks(argc, argv, setApplicationIdentity);
}
