// Writing a whole file so that it is either replaced completely or left as it was: the bytes go
// to a new file beside it, which then takes the old one's place. A symbolic link is followed, so
// the file it names is written and the link stays; an existing file keeps its permissions.
#pragma once

#include <QByteArray>
#include <QString>

// On failure gives false and the description of what went wrong.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

// The file that writing `path` replaces: the path itself, or the end of its chain of links
// (also when that file does not exist yet).
QString writeTarget(const QString& path);
