/*
 * Keeps a folder set by setProgramFolder in a function-local static; when none is set, reads the
 * running program's path from /proc/self/exe and returns its folder, or "." when that fails.
 */
#include "ProgramFolder.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace tamberlo::cli {

namespace {

std::string& chosenFolder() {
    static std::string folder;
    return folder;
}

}  // namespace

void setProgramFolder(std::string folder) { chosenFolder() = std::move(folder); }

std::string programFolder() {
    if (!chosenFolder().empty()) return chosenFolder();
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : self.parent_path().string();
}

}  // namespace tamberlo::cli
