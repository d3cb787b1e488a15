// Splitting text into lines that remember their own break, so that the output can give each
// line back the break it came with.
#pragma once

#include <string_view>
#include <vector>

namespace tamberlo::cli {

struct Line {
    std::u16string_view text;       // without its break; a lone CR stays part of the text
    std::u16string_view lineBreak;  // u"\n", u"\r\n", or empty for a last line without one
};

// Lines end at LF; a CR right before the LF belongs to the break. Empty text has no lines,
// and text ending in a break has no empty line after it.
std::vector<Line> splitLines(std::u16string_view text);

}  // namespace tamberlo::cli
