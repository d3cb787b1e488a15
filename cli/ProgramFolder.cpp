#include "ProgramFolder.h"

#include <filesystem>
#include <system_error>

namespace tamberlo::cli {

std::string programFolder() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : self.parent_path().string();
}

}  // namespace tamberlo::cli
