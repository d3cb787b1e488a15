// Where the --to html and --to pdf conversions hand their UTF-8 lines: the page writer
// (PageOutput), which lives in the program with the Qt parts.
#pragma once

#include <string>
#include <string_view>

namespace tamberlo::cli {

class PageSink {
public:
    virtual ~PageSink() = default;
    // Converted UTF-8 text, lines ended by LF or CR LF; a line may arrive in pieces. Gives the
    // bytes to write now.
    virtual std::string take(std::string_view utf8) = 0;
    // The rest of the page. False when the pages could not be made.
    virtual bool finish(std::string& out) = 0;
};

}  // namespace tamberlo::cli
