#include "GuiBench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>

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
    QApplication app(argc, argv);
    if (prepare) prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace tamberlo::bench
