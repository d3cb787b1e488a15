// An output file that appears whole or not at all: written to a temporary file in the same
// folder and renamed over the target only on commit, so a failed run never leaves the
// target half-written or emptied.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace tamberlo::cli {

class AtomicOutputFile {
public:
    explicit AtomicOutputFile(std::filesystem::path target);
    AtomicOutputFile(const AtomicOutputFile&) = delete;
    AtomicOutputFile& operator=(const AtomicOutputFile&) = delete;
    ~AtomicOutputFile();  // discards unless committed

    // Creates the temporary file. Fails early when the target cannot be written: a folder, a
    // read-only file (one without any write permission is refused even to the administrator),
    // or a folder where no file can be made. A symbolic link is followed to the file it names,
    // which is created if it does not exist yet.
    std::error_code open();

    // Keeps the first write error for commit to report.
    void write(std::string_view bytes);

    // Closes the temporary file and renames it over the target, keeping the target's
    // permissions. On any error the target is left untouched and the temporary removed.
    std::error_code commit();

    // Removes the temporary file; the target is left untouched.
    void discard();

    const std::filesystem::path& temporaryPath() const { return temporary_; }
    const std::filesystem::path& targetPath() const { return target_; }

private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::FILE* file_ = nullptr;
    std::error_code writeError_;
};

// The path a write to `path` reaches: symbolic links followed, also a dangling one, to the
// name that is not a link. ELOOP after 40 links, as the system counts.
std::error_code followLinks(std::filesystem::path& path);

}  // namespace tamberlo::cli
