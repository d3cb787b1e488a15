// Reading a document file safely: only a regular file (or a link to one) is read, without ever
// blocking on a pipe or a device, and never more than a given number of bytes.
#pragma once

#include <QByteArray>
#include <QString>

#include "FileStamp.h"

struct RegularFileRead {
    enum class Result { Read, NotReadable, TooLarge };
    Result result = Result::NotReadable;
    QByteArray bytes;
    FileStamp stamp;  // of the file read, with its real path
};

// Reads the whole file at `path` if it is a regular file of at most `limit` bytes.
RegularFileRead readRegularFile(const QString& path, qint64 limit);

// The file at `path` as it is now (links followed); not known when there is no such file.
FileStamp currentStamp(const QString& path);

// Whether `path` names a regular file now (links followed).
bool isRegularFile(const QString& path);
