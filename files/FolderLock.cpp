/*
 * Holds an exclusive flock through an open descriptor. Closing that descriptor, in unlock or the
 * destructor, lets the lock go, and remove unlinks the file before closing.
 */
#include "FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FileNames.h"

FolderLock::FolderLock(QString path) : path_(std::move(path)) {}

FolderLock::~FolderLock() { unlock(); }

bool FolderLock::tryLock(QString* error) {
    // A lock already held is kept as it is. A second descriptor on the same file would conflict
    // with this one's own flock.
    if (fd_ >= 0) return true;
    const QByteArray name = encodeFileName(path_);
    // O_NOFOLLOW makes a link at the path fail rather than lock its target. O_CLOEXEC keeps the
    // lock out of programs started by exec.
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    auto fail = [&](int code) {
        if (error) *error = QString::fromLocal8Bit(std::strerror(code));
        if (fd >= 0) ::close(fd);
        return false;
    };
    if (fd < 0) return fail(errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return fail(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(errno);
    // The mode given to open is cut by the umask and ignored for an existing file, so it is set
    // here.
    if ((st.st_mode & 07777) != 0600 && ::fchmod(fd, 0600) != 0) return fail(errno);
    fd_ = fd;
    return true;
}

void FolderLock::unlock() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
}

void FolderLock::remove() {
    // Deleted while still held, so that no other program takes a lock on a file about to go.
    if (fd_ >= 0) ::unlink(encodeFileName(path_).constData());
    unlock();
}
