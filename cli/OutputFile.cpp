/*
 * Sends output to standard output, to an existing pipe, terminal or other device opened in place,
 * or else through a SafeFileWriter. Direct writes loop until every byte is out and keep only the
 * first error for finish, which commits or discards the atomic file or closes a descriptor it
 * opened.
 */
#include "OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tamberlo::cli {

namespace {

// errno can be 0 after a failing call, so EIO is used then and the returned code never tests as
// success.
std::error_code systemError(int error) { return {error ? error : EIO, std::generic_category()}; }

}  // namespace

OutputFile::OutputFile(std::optional<std::string> path) : path_(std::move(path)) {}

OutputFile::~OutputFile() {
    if (ownsFd_ && fd_ >= 0) ::close(fd_);
}

std::error_code OutputFile::open() {
    if (!path_) {
        fd_ = STDOUT_FILENO;
        return {};
    }
    // The file a write reaches: links followed, also a dangling one.
    const std::string target = writeTargetOf(*path_);
    if (target.empty()) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    struct stat st;
    // A failing stat (a new file), a regular file or a folder go to the atomic writer; O_TRUNC
    // without O_CREAT opens only a path that already exists.
    if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        fd_ = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd_ < 0) return systemError(errno);
        ownsFd_ = true;
        return {};
    }
    atomic_.emplace(target);
    atomic_->removeTemporaryOnSignal();
    return atomic_->open().asCode();
}

void OutputFile::write(std::string_view bytes) {
    if (atomic_) {
        atomic_->write(bytes);
        return;
    }
    while (!error_ && !bytes.empty() && fd_ >= 0) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno != EINTR) error_ = systemError(errno);
            // EINTR retries the same bytes; any other failure sets error_, which ends the loop.
            continue;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::error_code OutputFile::finish(bool keep) {
    if (atomic_) {
        if (!keep) {
            atomic_->discard();
            return {};
        }
        return atomic_->commit().asCode();
    }
    if (ownsFd_ && fd_ >= 0) {
        // close can report a deferred write failure, kept only when no earlier error was.
        if (::close(fd_) != 0 && !error_) error_ = systemError(errno);
        fd_ = -1;
        ownsFd_ = false;
    }
    return error_;
}

}  // namespace tamberlo::cli
