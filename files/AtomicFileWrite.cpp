#include "AtomicFileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As the system counts before it gives up on a chain of links.
constexpr int kMaxLinkHops = 40;

WriteCalls g_calls = systemWriteCalls();

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// `path` with its folder replaced by that folder's real path (the file itself is not resolved).
QString inRealFolder(const QString& path) {
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.path()).canonicalFilePath();
    return folder.isEmpty() ? path : QDir(folder).filePath(info.fileName());
}

QString readLink(const QString& path) {
    QByteArray buffer(4096, '\0');
    const ssize_t n = ::readlink(encoded(path).constData(), buffer.data(), static_cast<size_t>(buffer.size()));
    if (n < 0 || n >= buffer.size()) return {};
    buffer.truncate(n);
    return QFile::decodeName(buffer);
}

qint64 modifiedNs(const struct stat& st) {
    return static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// A new, empty file beside `target`, named after it and hidden; -1 on failure (errno set).
int createTemporaryBeside(const QString& target, QString* name) {
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString candidate = info.path();
        candidate += QStringLiteral("/.");
        candidate += info.fileName();
        candidate += QLatin1Char('.');
        candidate += QString::number(QRandomGenerator::global()->generate() & 0xFFFFFF, 36);
        // 0666 less the user's umask, as for any new file.
        const int fd = ::open(encoded(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            *name = candidate;
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
}

// Makes the folder entry of a renamed file durable; a folder that cannot be synced is no failure
// of the write itself.
void syncFolderOf(const QString& path) {
    const int fd = ::open(encoded(QFileInfo(path).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

WriteCalls systemWriteCalls() { return WriteCalls{::write, ::fsync}; }

ScopedWriteCalls::ScopedWriteCalls(const WriteCalls& calls) : saved_(g_calls) { g_calls = calls; }
ScopedWriteCalls::~ScopedWriteCalls() { g_calls = saved_; }

QString writeTarget(const QString& path) {
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops <= kMaxLinkHops; ++hops) {
        struct stat st {};
        if (::lstat(encoded(current).constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return inRealFolder(current);
        const QString link = readLink(current);
        if (link.isEmpty()) return {};
        // A relative link is read from the folder that really holds it, as the system reads it,
        // not from the path as typed (which may pass through a link to another folder).
        current = QDir::isAbsolutePath(link) ? link : QFileInfo(inRealFolder(current)).dir().filePath(link);
    }
    return {};
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error, FileStamp* written) {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const QString target = writeTarget(path);
    if (target.isEmpty()) return fail(systemError(ELOOP));

    struct stat old {};
    const bool exists = ::stat(encoded(target).constData(), &old) == 0;
    if (!exists && errno != ENOENT) return fail(systemError(errno));
    if (exists) {
        if (S_ISDIR(old.st_mode)) return fail(systemError(EISDIR));
        // Replacing a pipe or a device with a regular file would break whatever uses it.
        if (!S_ISREG(old.st_mode)) return fail(QStringLiteral("It is not a regular file."));
        // A file that carries no write permission at all is read-only for everyone; the system
        // would let the administrator replace it anyway, but the editor keeps its hands off.
        if (!(old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH))) return fail(systemError(EACCES));
    }

    QString temporary;
    int fd = createTemporaryBeside(target, &temporary);
    if (fd < 0) return fail(systemError(errno));
    // The new file goes again; the old one was never touched.
    auto abandon = [&](const QString& why) {
        if (fd >= 0) ::close(fd);
        ::unlink(encoded(temporary).constData());
        return fail(why);
    };
    if (exists) {
        // The owner and group first (that clears set-id bits), then the permissions. Only the
        // administrator may give a file away, and file systems without owners (FAT) refuse it
        // but give every file the same owner anyway; either way the write goes on.
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
        }
        if (::fchmod(fd, old.st_mode & 07777) != 0) return abandon(systemError(errno));
    }

    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = g_calls.write(fd, data, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon(systemError(errno));
        }
        if (n == 0) return abandon(systemError(ENOSPC));
        data += n;
        left -= n;
    }
    // Flushed to the disk before it may replace anything: a full disk or a failing device shows
    // here at the latest, while the old file is still untouched.
    if (g_calls.fsync(fd) != 0) return abandon(systemError(errno));
    struct stat made {};
    if (::fstat(fd, &made) != 0) return abandon(systemError(errno));
    if (made.st_size != bytes.size()) {
        return abandon(QStringLiteral("Only %1 of %2 bytes were written.").arg(made.st_size).arg(bytes.size()));
    }
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return abandon(systemError(errno));
    if (::rename(encoded(temporary).constData(), encoded(target).constData()) != 0) return abandon(systemError(errno));
    syncFolderOf(target);

    // What now stands at the path must be the file just written, whole.
    struct stat now {};
    if (::stat(encoded(target).constData(), &now) != 0) return fail(systemError(errno));
    if (now.st_ino != made.st_ino || now.st_dev != made.st_dev || now.st_size != bytes.size()) {
        return fail(QStringLiteral("The file on disk is not the one written."));
    }
    if (written) {
        written->realPath = target;
        written->size = now.st_size;
        written->modifiedNs = modifiedNs(now);
    }
    return true;
}
