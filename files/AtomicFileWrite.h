// The editor's side of SafeFileWriter: writing a whole file from Qt text and bytes, so that it
// holds either its old bytes or the new ones, never anything else, keeps its owner, group,
// permissions, ACLs and extended attributes, and is written only where the user may write it.
// Links are followed as the system follows them (the file actually read is the file written,
// and the links stay). A target that exists and is not a regular file is refused, never replaced.
#pragma once

#include <QByteArray>
#include <QString>

#include "FileStamp.h"
#include "SafeFileWriter.h"

using tamberlo::ScopedWriteCalls;
using tamberlo::systemWriteCalls;
using tamberlo::WriteCalls;

// On failure gives false and the reason; the file is then as it was. On success `written`, when
// given, receives the stamp of the file now on disk. `newFileMode`: the permissions of a file
// made anew (-1: 0666 less the umask).
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error,
                         FileStamp* written = nullptr, int newFileMode = -1);

// The file that writing `path` replaces (see writeTargetOf). Empty when the chain of links does
// not end.
QString writeTarget(const QString& path);

// The stamp of a file as the system describes it.
FileStamp stampOf(const tamberlo::FileIdentity& id);
