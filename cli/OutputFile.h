// Where the conversion goes: standard output, or the file named by -o. A regular file (or a
// new one) is written atomically by SafeFileWriter, which removes its temporary file when a signal
// ends the run; a pipe, a terminal or another device
// is opened and written into directly, as a shell's redirection would.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "SafeFileWriter.h"

namespace tamberlo::cli {

class OutputFile {
public:
    explicit OutputFile(std::optional<std::string> path);  // none: standard output
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    std::error_code open();

    // Keeps the first error for finish to report.
    void write(std::string_view bytes);

    // Keeps the output when `keep` is true, else discards it where that is possible (an
    // atomic file is left as it was; bytes written into a pipe or device stay written).
    // Returns the first error of the whole output.
    std::error_code finish(bool keep);

    // "standard output" or the path as given, for messages.
    std::string name() const { return path_ ? *path_ : std::string("standard output"); }
    bool isAtomic() const { return atomic_.has_value(); }

private:
    std::optional<std::string> path_;
    std::optional<SafeFileWriter> atomic_;
    int fd_ = -1;  // standard output or a device, written directly
    bool ownsFd_ = false;
    std::error_code error_;
};

}  // namespace tamberlo::cli
