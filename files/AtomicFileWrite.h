// Writing a whole file so that it holds either its old bytes or the new ones, never anything else:
// the bytes go to a new file beside it, are flushed to the disk and checked, and only then does the
// new file take the old one's place. Links are followed as the system follows them (the file
// actually read is the file written, and the links stay); an existing file keeps its permissions
// and, where the writer may set them, its owner and group. A target that exists and is not a
// regular file (a pipe, a device, a folder) is refused, never replaced.
#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

#include "FileStamp.h"

// On failure gives false and the reason; the file is then as it was. On success `written`, when
// given, receives the stamp of the file now on disk.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error,
                         FileStamp* written = nullptr);

// The file that writing `path` replaces: the end of its chain of links, each relative link read
// from the real folder that holds it, in that real folder (also when the file does not exist
// yet). Empty when the chain does not end.
QString writeTarget(const QString& path);

// The system calls through which the bytes reach the disk. Tests replace them to make a write
// fail as a full or failing disk does.
struct WriteCalls {
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*fsync)(int fd);
};
WriteCalls systemWriteCalls();

// Replaces the write calls for as long as it lives.
class ScopedWriteCalls {
public:
    explicit ScopedWriteCalls(const WriteCalls& calls);
    ~ScopedWriteCalls();
    ScopedWriteCalls(const ScopedWriteCalls&) = delete;
    ScopedWriteCalls& operator=(const ScopedWriteCalls&) = delete;

private:
    WriteCalls saved_;
};
