// The one way every part of the program replaces a file: the new bytes appear whole or not at
// all, the file keeps its owner, group, mode, ACLs and extended attributes, and a user never
// writes a file the system would not let them write. Plain C++ on the system's calls, so that the
// editor and the command-line converter share it; paths are bytes, as the system keeps them.
//
// Where a new file can take the old one's place (the writer owns the file, it has no other hard
// links and the folder may be written), the bytes go to a hidden temporary file beside it,
// reach the disk and are checked, and only then is it renamed over the old one. Otherwise the
// file is written in place: its old bytes are first kept in a backup file beside it (or, where
// the folder may not be written, in memory), the space is reserved, and a write that fails on
// the way puts the old bytes back.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

namespace tamberlo {

// The identity of a file on disk and what it held when it was looked at.
struct FileIdentity {
    std::string realPath;  // every link and folder link resolved
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = -1;  // -1: no such file
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
};

// The file at `path` as it is now (links followed); size -1 when there is no such file.
FileIdentity identifyFile(const std::string& path);

// The file that writing `path` replaces: the end of its chain of links, each relative link read
// from the real folder that holds it, in that real folder (also when the file does not exist
// yet). Empty when the chain does not end.
std::string writeTargetOf(const std::string& path);

struct WriteError {
    std::error_code code;
    std::string message;  // when not empty, says more than the code
    explicit operator bool() const { return code || !message.empty(); }
    std::string text() const { return message.empty() ? code.message() : message; }
    // As a system error code: the code, or an input/output error where only a message says more.
    std::error_code asCode() const {
        if (!*this) return {};
        return code ? code : std::make_error_code(std::errc::io_error);
    }
};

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

class SafeFileWriter {
public:
    // newFileMode: the permissions of a file that does not exist yet; -1 for 0666 less the
    // umask, as for any new file. An existing file keeps its own.
    explicit SafeFileWriter(std::string path, int newFileMode = -1);
    ~SafeFileWriter();  // discards unless committed
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // For a program that writes one file at a time and may be ended by a signal (SIGINT, SIGTERM,
    // SIGHUP, where not ignored): the temporary file is then removed before the program ends, not
    // left for the next write into that folder. Call before open.
    void removeTemporaryOnSignal() { signalCleanup_ = true; }

    // Checks the target and prepares the write. Refused: a folder, a pipe or device, a file the
    // user may not write, and a file without any write permission (even to the administrator).
    WriteError open();
    // Keeps the first error for commit to report.
    void write(std::string_view bytes);
    // Puts the bytes in place. On failure the file holds its old bytes.
    WriteError commit(FileIdentity* written = nullptr);
    // Drops what was written; the target is untouched.
    void discard();

    const std::string& target() const { return target_; }
    // The hidden file the bytes are written to before they replace the target; empty when the
    // file is written in place.
    const std::string& temporary() const { return temporary_; }
    bool writesInPlace() const { return inPlace_; }

private:
    WriteError commitByRename(FileIdentity* written);
    WriteError commitInPlace(FileIdentity* written);
    WriteError prepareTemporary();

    std::string path_;
    int newFileMode_;
    std::string target_;
    bool exists_ = false;
    struct OldFile {
        uid_t uid = 0;
        gid_t gid = 0;
        mode_t mode = 0;
    } old_;
    bool inPlace_ = false;
    std::string temporary_;
    int fd_ = -1;
    std::int64_t written_ = 0;
    std::string pending_;  // in place: the new bytes, written at commit
    WriteError error_;
    bool opened_ = false;
    bool signalCleanup_ = false;
};

// Writes `bytes` to `path` through SafeFileWriter.
WriteError writeWholeFile(const std::string& path, std::string_view bytes, FileIdentity* written = nullptr,
                          int newFileMode = -1);

// Removes the hidden temporary and backup files that writes of `target` left behind when their
// program was killed; files a running write still holds are left alone.
void removeLeftTemporaries(const std::string& target);

}  // namespace tamberlo
