#include <QApplication>
#include <cstdio>
#include <thread>

#include "AppIdentity.h"
#include "CommandLine.h"
#include "FileNames.h"
#include "QtUiServices.h"
#include "clsOriya.h"
#include "frmMDI.h"

namespace {

int print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    return std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream) ==
                   static_cast<size_t>(bytes.size()) &&
               std::fflush(stream) == 0
               ? 0
               : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    // --help and --version answer before the toolkit starts, so they work without a display.
    QStringList raw;
    for (int i = 1; i < argc; ++i) raw << decodeFileName(QByteArray(argv[i]));
    const CommandLine early = parseCommandLine(raw);
    if (early.action == CommandLine::Action::Help) return print(stdout, commandLineUsage());
    if (early.action == CommandLine::Action::Version) return print(stdout, commandLineVersion());

    QApplication app(argc, argv);
    // The toolkit has taken its own options out of the arguments by now. File names are read as
    // the system keeps them, so that a name that is not UTF-8 still opens its file.
    QStringList args;
    for (int i = 1; i < argc; ++i) args << decodeFileName(QByteArray(argv[i]));
    const CommandLine line = parseCommandLine(args);
    if (line.action == CommandLine::Action::Error) {
        print(stderr, QStringLiteral("tamberlo: ") + line.error + QLatin1Char('\n') + commandLineUsage());
        return 2;
    }
    setApplicationIdentity();
    // The engine's shared tables are loaded beside the start of the window.
    const std::jthread tables(tamberlo::clsOriya::prepareTables);
    QtUiServices ui;
    frmMDI window(ui);
    window.startUp(line.files);
    return app.exec();
}
