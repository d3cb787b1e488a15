// Reading one input (a named file or standard input) whole, and decoding it by the
// program's one text policy.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace tamberlo::cli {

struct InputBytes {
    bool ok = false;
    std::string bytes;
    std::string error;  // "cannot open NAME: reason" or "cannot read NAME: reason"
};

InputBytes readInputFile(const std::string& name);
InputBytes readInputStream(std::FILE* stream, const std::string& name);

// Valid UTF-8 as UTF-8 without a leading byte order mark, anything else as Windows-1252.
std::u16string decodeInput(std::string_view bytes);

}  // namespace tamberlo::cli
