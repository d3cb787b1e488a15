#include "SafeFileWriter.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace tamberlo {

namespace {

// As the system counts before it gives up on a chain of links.
constexpr int kMaxLinkHops = 40;
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::string_view kBackupSuffix = ".bak";
constexpr std::size_t kRandomLength = 8;

WriteCalls g_calls = systemWriteCalls();

WriteError systemError(int code) { return WriteError{std::error_code(code, std::generic_category()), {}}; }
WriteError lastError() { return systemError(errno != 0 ? errno : EIO); }
WriteError said(std::string message) { return WriteError{{}, std::move(message)}; }

// The temporary file being written by a writer that removes it on a signal, for the handler.
char g_signalTemporary[PATH_MAX];
volatile std::sig_atomic_t g_haveSignalTemporary = 0;

extern "C" void removeTemporaryAndDie(int signal) {
    if (g_haveSignalTemporary) ::unlink(g_signalTemporary);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void removeOnSignal(const std::string& path) {
    g_haveSignalTemporary = 0;
    if (path.empty() || path.size() >= sizeof g_signalTemporary) return;
    std::memcpy(g_signalTemporary, path.c_str(), path.size() + 1);
    g_haveSignalTemporary = 1;
    static const bool installed = [] {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            if (std::signal(signal, SIG_IGN) != SIG_IGN) std::signal(signal, removeTemporaryAndDie);
        }
        return true;
    }();
    (void)installed;
}

std::int64_t nanoseconds(const struct timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string joined(const std::string& folder, const std::string& name) {
    return folder.ends_with('/') ? folder + name : folder + '/' + name;
}

std::string realPathOf(const std::string& path) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return {};
    std::string result(real);
    std::free(real);
    return result;
}

// `path` with its folder replaced by that folder's real path (the file itself is not resolved).
std::string inRealFolder(const std::string& path) {
    const std::string folder = realPathOf(folderOf(path));
    return folder.empty() ? path : joined(folder, nameOf(path));
}

std::string absolute(const std::string& path) {
    if (path.starts_with('/')) return path;
    char* cwd = ::getcwd(nullptr, 0);
    if (!cwd) return path;
    std::string result = joined(cwd, path);
    std::free(cwd);
    return result;
}

std::string readLink(const std::string& path) {
    std::string buffer(PATH_MAX, '\0');
    const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) return {};
    buffer.resize(static_cast<std::size_t>(n));
    return buffer;
}

FileIdentity identityOf(const struct stat& st, std::string realPath) {
    FileIdentity id;
    id.realPath = std::move(realPath);
    id.device = st.st_dev;
    id.inode = st.st_ino;
    id.size = st.st_size;
    id.modifiedNs = nanoseconds(st.st_mtim);
    id.changedNs = nanoseconds(st.st_ctim);
    return id;
}

std::string randomName() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string name;
    for (std::size_t i = 0; i < kRandomLength; ++i) name.push_back(kLetters[pick(random)]);
    return name;
}

// A new hidden file beside `target`, held by a lock for as long as it is open so that a cleaning
// writer can tell it from one left by a killed program; -1 on failure (errno set).
int createBeside(const std::string& target, std::string_view suffix, mode_t mode, std::string* name) {
    const std::string folder = folderOf(target);
    const std::string base = nameOf(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = joined(folder, '.' + base + '.' + randomName());
        candidate += suffix;
        const int fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX | LOCK_NB);
            *name = std::move(candidate);
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = g_calls.write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool readAll(int fd, std::int64_t size, std::string* bytes) {
    bytes->resize(static_cast<std::size_t>(size));
    std::size_t got = 0;
    while (got < bytes->size()) {
        const ssize_t n = ::pread(fd, bytes->data() + got, bytes->size() - got, static_cast<off_t>(got));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes->resize(got);
    return true;
}

// Makes the folder entry of a renamed file durable; a folder that cannot be synced is no failure
// of the write itself.
void syncFolderOf(const std::string& path) {
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::vector<std::string> attributeNames(const std::string& path, int fd) {
    std::vector<std::string> names;
    const ssize_t size = fd >= 0 ? ::flistxattr(fd, nullptr, 0) : ::listxattr(path.c_str(), nullptr, 0);
    if (size <= 0) return names;
    std::string list(static_cast<std::size_t>(size), '\0');
    const ssize_t got = fd >= 0 ? ::flistxattr(fd, list.data(), list.size()) : ::listxattr(path.c_str(), list.data(), list.size());
    if (got <= 0) return names;
    for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
        const std::size_t end = list.find('\0', at);
        if (end == std::string::npos) break;
        if (end > at) names.push_back(list.substr(at, end - at));
        at = end + 1;
    }
    return names;
}

// Gives the new file the old one's extended attributes (its ACL among them) and only those.
// False when one that the user could set did not take: the rename would then lose it.
bool copyAttributes(const std::string& from, int toFd) {
    const std::vector<std::string> old = attributeNames(from, -1);
    for (const std::string& inherited : attributeNames({}, toFd)) {
        if (std::find(old.begin(), old.end(), inherited) == old.end()) ::fremovexattr(toFd, inherited.c_str());
    }
    for (const std::string& name : old) {
        const ssize_t size = ::getxattr(from.c_str(), name.c_str(), nullptr, 0);
        if (size < 0) continue;
        std::string value(static_cast<std::size_t>(size), '\0');
        const ssize_t got = ::getxattr(from.c_str(), name.c_str(), value.data(), value.size());
        if (got < 0) continue;
        value.resize(static_cast<std::size_t>(got));
        if (::fsetxattr(toFd, name.c_str(), value.data(), value.size(), 0) != 0) {
            // Security labels and trusted attributes are the system's to set, not the user's.
            if (name.starts_with("security.") || name.starts_with("trusted.")) continue;
            return false;
        }
    }
    return true;
}

bool isLeftName(const std::string& entry, const std::string& base) {
    const std::string prefix = '.' + base + '.';
    if (!entry.starts_with(prefix)) return false;
    const std::string_view rest = std::string_view(entry).substr(prefix.size());
    if (rest.size() != kRandomLength + kTemporarySuffix.size()) return false;
    const std::string_view suffix = rest.substr(kRandomLength);
    if (suffix != kTemporarySuffix && suffix != kBackupSuffix) return false;
    return std::all_of(rest.begin(), rest.begin() + kRandomLength,
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

}  // namespace

WriteCalls systemWriteCalls() { return WriteCalls{::write, ::fsync}; }

ScopedWriteCalls::ScopedWriteCalls(const WriteCalls& calls) : saved_(g_calls) { g_calls = calls; }
ScopedWriteCalls::~ScopedWriteCalls() { g_calls = saved_; }

FileIdentity identifyFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return identityOf(st, realPathOf(path));
}

std::string writeTargetOf(const std::string& path) {
    std::string current = absolute(path);
    for (int hops = 0; hops <= kMaxLinkHops; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return inRealFolder(current);
        const std::string link = readLink(current);
        if (link.empty()) return {};
        // A relative link is read from the folder that really holds it, as the system reads it,
        // not from the path as typed (which may pass through a link to another folder).
        current = link.starts_with('/') ? link : joined(folderOf(inRealFolder(current)), link);
    }
    return {};
}

void removeLeftTemporaries(const std::string& target) {
    const std::string folder = folderOf(target);
    const std::string base = nameOf(target);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const int dirFd = ::dirfd(dir);
    while (const struct dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!isLeftName(name, base)) continue;
        const int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        // Only a file of this user's that no running write holds.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlinkat(dirFd, name.c_str(), 0);
        }
        ::close(fd);
    }
    ::closedir(dir);
}

SafeFileWriter::SafeFileWriter(std::string path, int newFileMode) : path_(std::move(path)), newFileMode_(newFileMode) {}

SafeFileWriter::~SafeFileWriter() { discard(); }

WriteError SafeFileWriter::open() {
    target_ = writeTargetOf(path_);
    if (target_.empty()) return systemError(ELOOP);
    struct stat st {};
    exists_ = ::stat(target_.c_str(), &st) == 0;
    if (!exists_ && errno != ENOENT) return lastError();
    if (exists_) {
        if (S_ISDIR(st.st_mode)) return systemError(EISDIR);
        // Replacing a pipe or a device with a regular file would break whatever uses it.
        if (!S_ISREG(st.st_mode)) return said("It is not a regular file.");
        // A file that carries no write permission at all is read-only for everyone; the system
        // would let the administrator replace it anyway, but the editor keeps its hands off.
        if (!(st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH))) return systemError(EACCES);
        // A rename needs only the folder's permission; the file's own is what the user was given.
        if (::access(target_.c_str(), W_OK) != 0) return lastError();
        old_ = OldFile{st.st_uid, st.st_gid, static_cast<mode_t>(st.st_mode & 07777)};
        // A new file would belong to the writer, and the file's other names would keep the old
        // bytes: such a file is written in place.
        inPlace_ = st.st_nlink > 1 || (::geteuid() != 0 && st.st_uid != ::geteuid());
    }
    opened_ = true;
    if (inPlace_) return {};
    if (const WriteError error = prepareTemporary()) {
        discard();
        return error;
    }
    if (signalCleanup_) removeOnSignal(temporary_);
    return {};
}

WriteError SafeFileWriter::prepareTemporary() {
    const mode_t createMode = (exists_ || newFileMode_ >= 0) ? 0600 : 0666;
    fd_ = createBeside(target_, kTemporarySuffix, createMode, &temporary_);
    if (fd_ < 0) {
        // A file the user may write in a folder they may not: written in place.
        if (exists_ && (errno == EACCES || errno == EPERM)) {
            inPlace_ = true;
            return {};
        }
        return lastError();
    }
    if (exists_) {
        // The owner and group first (that clears set-id bits), then what the rename would lose.
        bool kept = true;
        if (old_.uid != ::geteuid() || old_.gid != ::getegid()) kept = ::fchown(fd_, old_.uid, old_.gid) == 0;
        if (kept) kept = copyAttributes(target_, fd_);
        if (!kept) {
            discard();
            opened_ = true;
            inPlace_ = true;
            return {};
        }
        if (::fchmod(fd_, old_.mode) != 0) return lastError();
    } else if (newFileMode_ >= 0) {
        if (::fchmod(fd_, static_cast<mode_t>(newFileMode_)) != 0) return lastError();
    }
    return {};
}

void SafeFileWriter::write(std::string_view bytes) {
    if (!opened_ || error_ || bytes.empty()) return;
    if (inPlace_) {
        pending_.append(bytes);
        return;
    }
    if (!writeAll(fd_, bytes.data(), bytes.size())) {
        error_ = lastError();
        return;
    }
    written_ += static_cast<std::int64_t>(bytes.size());
}

WriteError SafeFileWriter::commit(FileIdentity* written) {
    if (!opened_) return systemError(EBADF);
    WriteError result = error_ ? error_ : (inPlace_ ? commitInPlace(written) : commitByRename(written));
    discard();
    if (!result) removeLeftTemporaries(target_);
    return result;
}

WriteError SafeFileWriter::commitByRename(FileIdentity* written) {
    // Flushed to the disk before it may replace anything: a full disk or a failing device shows
    // here at the latest, while the old file is still untouched.
    if (g_calls.fsync(fd_) != 0) return lastError();
    struct stat made {};
    if (::fstat(fd_, &made) != 0) return lastError();
    if (made.st_size != written_) {
        return said("Only " + std::to_string(made.st_size) + " of " + std::to_string(written_) + " bytes were written.");
    }
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) return lastError();
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) return lastError();
    temporary_.clear();
    syncFolderOf(target_);

    // What now stands at the path must be the file just written, whole.
    struct stat now {};
    if (::stat(target_.c_str(), &now) != 0) return lastError();
    if (now.st_ino != made.st_ino || now.st_dev != made.st_dev || now.st_size != written_) {
        return said("The file on disk is not the one written.");
    }
    if (written) *written = identityOf(now, target_);
    return {};
}

WriteError SafeFileWriter::commitInPlace(FileIdentity* written) {
    const int fd = ::open(target_.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return lastError();
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return lastError();
    if (!S_ISREG(st.st_mode)) return said("It is not a regular file.");

    std::string oldBytes;
    if (!readAll(fd, st.st_size, &oldBytes)) return lastError();
    // The old text kept beside the file until the new one is whole; where the folder may not be
    // written, it is kept in memory, which covers every failure but a crash.
    std::string backup;
    const int backupFd = createBeside(target_, kBackupSuffix, 0600, &backup);
    if (backupFd >= 0) {
        const bool kept = writeAll(backupFd, oldBytes.data(), oldBytes.size()) && g_calls.fsync(backupFd) == 0;
        ::close(backupFd);
        if (!kept) {
            ::unlink(backup.c_str());
            backup.clear();
        }
    }
    auto dropBackup = [&backup] {
        if (!backup.empty()) ::unlink(backup.c_str());
    };

    const auto newSize = static_cast<off_t>(pending_.size());
    // The room is taken before a byte changes, so that a full disk refuses the write up front.
    if (newSize > st.st_size && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, newSize) != 0 &&
        (errno == ENOSPC || errno == EDQUOT)) {
        const WriteError error = lastError();
        dropBackup();
        return error;
    }
    auto put = [fd](const std::string& bytes) {
        return ::lseek(fd, 0, SEEK_SET) == 0 && writeAll(fd, bytes.data(), bytes.size()) &&
               ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && g_calls.fsync(fd) == 0;
    };
    if (!put(pending_)) {
        const WriteError error = lastError();
        if (put(oldBytes)) {
            dropBackup();
            return error;
        }
        if (backup.empty()) return said(error.text() + " The file could not be put back as it was.");
        return said(error.text() + " The old text is kept in " + backup + ".");
    }
    struct stat now {};
    if (::fstat(fd, &now) != 0) return lastError();
    dropBackup();
    if (written) *written = identityOf(now, target_);
    return {};
}

void SafeFileWriter::discard() {
    if (signalCleanup_) g_haveSignalTemporary = 0;
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    pending_.clear();
    written_ = 0;
    opened_ = false;
}

WriteError writeWholeFile(const std::string& path, std::string_view bytes, FileIdentity* written, int newFileMode) {
    SafeFileWriter writer(path, newFileMode);
    if (WriteError error = writer.open()) return error;
    writer.write(bytes);
    return writer.commit(written);
}

}  // namespace tamberlo
