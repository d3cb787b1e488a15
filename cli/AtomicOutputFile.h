// An output file that appears whole or not at all, written as the editor writes its files: to a
// temporary file beside the target that has the target's owner, group and permissions from the
// start (0666 less the umask for a new file), reaches the disk and is renamed over the target
// only on commit; where a rename would change the target's owner or its other hard links, the
// target is written in place with its old bytes kept until the new ones are whole. A failed or
// interrupted run never leaves the target half-written, and its temporary file goes with it (a
// killed run's, at the next write into that folder).
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

#include "SafeFileWriter.h"

namespace tamberlo::cli {

class AtomicOutputFile {
public:
    explicit AtomicOutputFile(std::filesystem::path target);
    AtomicOutputFile(const AtomicOutputFile&) = delete;
    AtomicOutputFile& operator=(const AtomicOutputFile&) = delete;
    ~AtomicOutputFile();  // discards unless committed

    // Prepares the write. Fails early when the target cannot be written: a folder, a file the
    // user may not write (one without any write permission is refused even to the
    // administrator), or a folder where no file can be made. A symbolic link is followed to the
    // file it names, which is created if it does not exist yet.
    std::error_code open();

    // Keeps the first write error for commit to report.
    void write(std::string_view bytes);

    // Puts the bytes in place. On any error the target is left untouched.
    std::error_code commit();

    // Removes the temporary file; the target is left untouched.
    void discard();

    std::filesystem::path temporaryPath() const { return writer_.temporary(); }
    std::filesystem::path targetPath() const { return writer_.target(); }

private:
    SafeFileWriter writer_;
    bool opened_ = false;
};

// The path a write to `path` reaches: symbolic links followed, also a dangling one, to the
// name that is not a link. ELOOP after 40 links, as the system counts.
std::error_code followLinks(std::filesystem::path& path);

}  // namespace tamberlo::cli
