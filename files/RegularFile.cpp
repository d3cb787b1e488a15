#include "RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "AtomicFileWrite.h"
#include "FileNames.h"

RegularFileRead readRegularFile(const QString& path, qint64 limit) {
    RegularFileRead read;
    const QByteArray name = encodeFileName(path);
    // Looked at before it is opened: opening a pipe waits for a writer, and a device has no end.
    struct stat st {};
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return read;
    // Not blocking, in case something else took its place since.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return read;
    auto done = [fd, &read](RegularFileRead::Result result) {
        ::close(fd);
        read.result = result;
        if (result != RegularFileRead::Result::Read) read.bytes.clear();
        return read;
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return done(RegularFileRead::Result::NotReadable);
    if (st.st_size > limit) return done(RegularFileRead::Result::TooLarge);
    // One byte more than the limit allows tells a file that grew since it was measured.
    read.bytes.resize(static_cast<qsizetype>(st.st_size) + 1);
    qint64 got = 0;
    while (got < read.bytes.size()) {
        const ssize_t n = ::read(fd, read.bytes.data() + got, static_cast<size_t>(read.bytes.size() - got));
        if (n < 0) {
            if (errno == EINTR) continue;
            return done(RegularFileRead::Result::NotReadable);
        }
        if (n == 0) break;
        got += n;
        if (got > limit) return done(RegularFileRead::Result::TooLarge);
        if (got == read.bytes.size()) read.bytes.resize(std::min<qint64>(got * 2, limit + 1));
    }
    read.bytes.truncate(static_cast<qsizetype>(got));
    struct stat after {};
    if (::fstat(fd, &after) != 0) return done(RegularFileRead::Result::NotReadable);
    tamberlo::FileIdentity id = tamberlo::identifyFile(name.toStdString());
    // The stamp is of the file read, even if the path names another one by now.
    id.device = after.st_dev;
    id.inode = after.st_ino;
    id.size = after.st_size;
    id.modifiedNs = static_cast<qint64>(after.st_mtim.tv_sec) * 1000000000 + after.st_mtim.tv_nsec;
    id.changedNs = static_cast<qint64>(after.st_ctim.tv_sec) * 1000000000 + after.st_ctim.tv_nsec;
    if (id.realPath.empty()) id.realPath = tamberlo::writeTargetOf(name.toStdString());
    read.stamp = stampOf(id);
    return done(RegularFileRead::Result::Read);
}

FileStamp currentStamp(const QString& path) {
    const tamberlo::FileIdentity id = tamberlo::identifyFile(encodeFileName(path).toStdString());
    return id.size < 0 ? FileStamp{} : stampOf(id);
}

bool isRegularFile(const QString& path) {
    struct stat st {};
    return ::stat(encodeFileName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}
