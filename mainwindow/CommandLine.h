// The editor's command line, `tamberlo [FILE...]`: each FILE opens as if chosen in the Open
// dialog; --help and --version print and end the run. It is read before anything needs a display.
#pragma once

#include <QString>
#include <QStringList>

struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    QStringList files;
    QString error;  // what was wrong, for Error
};

// `args` without the program's name. A --help or --version anywhere before "--" wins; options
// the toolkit takes for itself (as -platform) are removed before the files are read.
CommandLine parseCommandLine(const QStringList& args);

QString commandLineUsage();
QString commandLineVersion();
