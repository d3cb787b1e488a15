// Decoded text converted line by line into output bytes, with the characters that
// could not be written found back in the input by line and column.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "OutputEncoding.h"

namespace tamberlo::cli {

// One input line (no LF inside) to its rendering, e.g. clsOriya::romanToOdia.
using LineConverter = std::function<std::u16string(std::u16string_view)>;

struct UnwritableCharacter {
    std::size_t line = 0;    // 1-based
    std::size_t column = 0;  // 1-based, in code points of the input line; 0 when not found
    char32_t codePoint = 0;

    bool operator==(const UnwritableCharacter&) const = default;
};

struct ConvertedText {
    std::string bytes;
    std::vector<UnwritableCharacter> unwritable;
};

ConvertedText convertText(std::u16string_view text, const LineConverter& convert, OutputForm form);

// One line (text without its break) converted and appended to `out`, followed by its break.
// Returns how many characters had no code; the first `locateAtMost` of them are found in the
// input and appended to `found`.
std::size_t convertLine(std::u16string_view text, std::string_view lineBreak, std::size_t lineNumber,
                        const LineConverter& convert, OutputForm form, std::string& out,
                        std::vector<UnwritableCharacter>& found, std::size_t locateAtMost);

// The same for a line already converted (`converted` is `text`'s rendering), so that a caller
// converting into a buffer of its own writes without a copy.
std::size_t writeConvertedLine(std::u16string_view text, std::u16string_view converted,
                               std::string_view lineBreak, std::size_t lineNumber, OutputForm form,
                               std::string& out, std::vector<UnwritableCharacter>& found,
                               std::size_t locateAtMost);

// "FILE:LINE:COLUMN: character U+XXXX has no code in the legacy font"
std::string describeUnwritable(std::string_view fileName, const UnwritableCharacter& c);

}  // namespace tamberlo::cli
