#include "GuiBench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>
#include <QTemporaryDir>

#include "BenchText.h"
#include "EngineText.h"

namespace tamberlo::bench {

QString documentText(std::size_t bytes, unsigned seed) {
    QStringList lines;
    for (const auto& line : phoneticLines(bytes, seed)) lines << toQString(line);
    return lines.join(QStringLiteral("\r\n"));
}

void sendKey(QWidget* target, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

int runGuiBenchmarks(int argc, char** argv, void (*prepare)()) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and recovery copies in a folder of the run's own: a benchmark that types into a
    // window must neither leave copies the user's next start would offer back, nor stop at the
    // question about copies it finds.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    QApplication app(argc, argv);
    if (prepare) prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace tamberlo::bench
