// Opening a 65,000-byte file in the editor, as File > Open does it after the dialog: read,
// decode, set the input, convert, and show the window painted. The settings go to a
// temporary folder, so the recent-files list of the user is not touched.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include "AppIdentity.h"
#include "BenchText.h"
#include "GuiBench.h"
#include "EngineText.h"
#include "QtUiServices.h"
#include "frmMDI.h"
#include "frmNotePad.h"

namespace {

QTemporaryDir* scratch = nullptr;

QString writeDocument(std::size_t bytes) {
    QStringList lines;
    for (const auto& line : tamberlo::bench::phoneticLines(bytes, 5)) lines << toQString(line);
    QByteArray text = lines.join(QStringLiteral("\r\n")).toUtf8();
    text.truncate(static_cast<qsizetype>(bytes));
    const QString path = scratch->filePath(QStringLiteral("doc%1.txt").arg(bytes));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return {};
    return path;
}

// What is timed, out of line so that a profiler can collect just this (valgrind --tool=callgrind
// --toggle-collect='*openAndShow*').
[[gnu::noinline]] frmNotePad* openAndShow(frmMDI& mdi, const QString& path) {
    frmNotePad* window = mdi.fileCommands().LoadDocumentFromFile(path);
    // Shown: every pending paint done.
    QApplication::processEvents();
    return window;
}

void BM_OpenFile(benchmark::State& state) {
    const QString path = writeDocument(static_cast<std::size_t>(state.range(0)));
    if (path.isEmpty()) {
        state.SkipWithError("cannot write the document");
        return;
    }
    // The real services: a valid file raises no dialog.
    QtUiServices ui;
    frmMDI mdi(ui);
    mdi.resize(1000, 750);
    mdi.startUp();
    QApplication::processEvents();
    for (auto _ : state) {
        frmNotePad* window = openAndShow(mdi, path);
        state.PauseTiming();
        if (!window) {
            state.SkipWithError("the file did not open");
            break;
        }
        window->subWindow()->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenFile)->Arg(65000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir dir;
    scratch = &dir;
    return tamberlo::bench::runGuiBenchmarks(argc, argv, setApplicationIdentity);
}
