/*
 * Cuts UTF-16 text at each LF into views of text and break that point into the input, which must
 * outlive them.
 */
#include "Lines.h"

namespace tamberlo::cli {

std::vector<Line> splitLines(std::u16string_view text) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lf = text.find(u'\n', start);
        if (lf == std::u16string_view::npos) {
            lines.push_back({text.substr(start), {}});
            break;
        }
        // lf > start keeps the test inside this line: "\r\n" alone gives empty text with the break
        // "\r\n".
        const std::size_t end = (lf > start && text[lf - 1] == u'\r') ? lf - 1 : lf;
        lines.push_back({text.substr(start, end - start), text.substr(end, lf + 1 - end)});
        start = lf + 1;
    }
    return lines;
}

}  // namespace tamberlo::cli
