/*
 * Reads the arguments once, left to right, into a CommandLine; after "--", every argument, even
 * one that starts with a dash, is taken as a file name.
 */
#include "CommandLine.h"

CommandLine parseCommandLine(const QStringList& args) {
    CommandLine line;
    bool optionsEnded = false;
    // Help or version ends the scan at once, but an unknown option only records the first message
    // and the scan goes on, so {"-x", "--help"} still gives Help. A lone "-" is not an option and
    // counts as a file.
    for (const QString& arg : args) {
        if (!optionsEnded && arg == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && (arg == QLatin1String("--help") || arg == QLatin1String("-h"))) {
            return {CommandLine::Action::Help, {}, {}};
        } else if (!optionsEnded && arg == QLatin1String("--version")) {
            return {CommandLine::Action::Version, {}, {}};
        } else if (!optionsEnded && arg.size() > 1 && arg.startsWith(QLatin1Char('-'))) {
            if (line.error.isEmpty()) line.error = QStringLiteral("unknown option: ") + arg;
        } else {
            line.files << arg;
        }
    }
    // Files are kept even on error: {"-x", "a.txt"} gives Error with "unknown option: -x" and
    // files ["a.txt"].
    if (!line.error.isEmpty()) line.action = CommandLine::Action::Error;
    return line;
}

QString commandLineUsage() {
    return QStringLiteral(
        "Usage: tamberlo [FILE...]\n"
        "Writes Odia: type it phonetically in Roman letters and see it in Odia script as\n"
        "you type.\n"
        "\n"
        "Opens each FILE in a document window of its own, as the File > Open command\n"
        "would; without a FILE the editor starts with a new document.\n"
        "\n"
        "Options:\n"
        "  -h, --help     show this help and exit\n"
        "      --version  show the version and exit\n"
        "      --         end of options: what follows are file names\n");
}

// TAMBERLO_VERSION is joined to the literal at compile time, so it must be a string literal.
QString commandLineVersion() { return QStringLiteral("tamberlo " TAMBERLO_VERSION "\n"); }
