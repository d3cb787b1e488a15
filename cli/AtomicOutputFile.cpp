/*
 * Wraps SafeFileWriter so signal handling can find its temporary file: open records the
 * temporary's path in a fixed buffer, and an interrupt, termination or hangup then unlinks it
 * before the process dies. Commit and discard clear that record; the destructor discards.
 */
#include "AtomicOutputFile.h"

#include <climits>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace tamberlo::cli {

namespace {

// A failure without its own code is reported as io_error; success gives an empty code.
std::error_code codeOf(const WriteError& error) {
    if (!error) return {};
    return error.code ? error.code : std::make_error_code(std::errc::io_error);
}

// The temporary file being written, for a signal that ends the run to remove.
char g_temporary[PATH_MAX];
volatile std::sig_atomic_t g_haveTemporary = 0;

// Unlinks, restores the default action and raises again, so the run still ends by that signal.
extern "C" void removeTemporaryAndDie(int signal) {
    if (g_haveTemporary) ::unlink(g_temporary);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void rememberTemporary(const std::string& path) {
    // Cleared before copying so the handler never reads a half-copied path; an empty or overlong
    // path is not remembered.
    g_haveTemporary = 0;
    if (path.empty() || path.size() >= sizeof g_temporary) return;
    std::memcpy(g_temporary, path.c_str(), path.size() + 1);
    g_haveTemporary = 1;
    static const bool installed = [] {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            // A signal ignored at start stays ignored.
            if (std::signal(signal, SIG_IGN) != SIG_IGN) std::signal(signal, removeTemporaryAndDie);
        }
        return true;
    }();
    (void)installed;
}

}  // namespace

std::error_code followLinks(std::filesystem::path& path) {
    const std::string target = writeTargetOf(path.string());
    if (target.empty()) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    path = target;
    return {};
}

AtomicOutputFile::AtomicOutputFile(std::filesystem::path target) : writer_(target.string()) {}

AtomicOutputFile::~AtomicOutputFile() { discard(); }

std::error_code AtomicOutputFile::open() {
    const std::error_code error = codeOf(writer_.open());
    opened_ = !error;
    if (opened_) rememberTemporary(writer_.temporary());
    return error;
}

void AtomicOutputFile::write(std::string_view bytes) { writer_.write(bytes); }

std::error_code AtomicOutputFile::commit() {
    if (!opened_) return std::make_error_code(std::errc::bad_file_descriptor);
    opened_ = false;
    const std::error_code error = codeOf(writer_.commit());
    g_haveTemporary = 0;
    return error;
}

void AtomicOutputFile::discard() {
    g_haveTemporary = 0;
    writer_.discard();
    opened_ = false;
}

}  // namespace tamberlo::cli
