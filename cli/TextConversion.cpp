/*
 * Converts decoded text a line at a time into the requested output form and collects the
 * characters the legacy font cannot hold. convertText splits the text into lines, keeping each
 * line's own break, and passes each to convertLine, which runs the converter and hands off to
 * writeConvertedLine. That appends the bytes and the break, then findColumns maps up to
 * locateAtMost unwritable characters from their index in the converted string back to an input
 * column, walking those indices in ascending order.
 */
#include "TextConversion.h"

#include <cstdio>
#include <unordered_map>

#include "Lines.h"
#include "TextDecoding.h"

namespace tamberlo::cli {

namespace {

// The engine copies a character it cannot convert in input order, so the n-th copy of a
// code point in the output is its n-th occurrence in the input. Finds the 1-based column of
// that occurrence for each unwritable character of one line (the last occurrence if the
// engine dropped some, 0 if there is none), in one pass over each string.
void findColumns(std::u16string_view input, std::u16string_view converted,
                 const std::vector<std::size_t>& unwritable, std::size_t lineNumber,
                 std::vector<UnwritableCharacter>& found) {
    struct Wanted {
        std::size_t copiesInOutput = 0;
        std::vector<std::size_t> columnsInInput;
    };
    std::unordered_map<char32_t, Wanted> wanted;
    // operator[] adds one entry with zero counts for each distinct code point to look for.
    for (std::size_t index : unwritable) wanted[codePointAt(converted, index)];

    std::vector<std::size_t> ranks;
    auto next = unwritable.begin();
    // Ranks each unwritable index among the output copies of its code point: if the output holds X
    // at 2, 5 and 9 and only 5 and 9 are unwritable, their ranks are 1 and 2; the loop stops once
    // the last is ranked.
    for (std::size_t i = 0; i < converted.size() && next != unwritable.end();) {
        // units, set through the pointer, steps i past the whole character, so a surrogate pair is
        // read once.
        std::size_t units = 1;
        const auto it = wanted.find(codePointAt(converted, i, &units));
        if (it != wanted.end()) {
            if (i == *next) {
                ranks.push_back(it->second.copiesInOutput);
                ++next;
            }
            ++it->second.copiesInOutput;
        }
        i += units;
    }

    std::size_t column = 0;
    // Columns count code points, not UTF-16 units: a surrogate pair advances column by one.
    for (std::size_t i = 0; i < input.size();) {
        std::size_t units = 1;
        ++column;
        const auto it = wanted.find(codePointAt(input, i, &units));
        if (it != wanted.end()) it->second.columnsInInput.push_back(column);
        i += units;
    }

    for (std::size_t k = 0; k < unwritable.size(); ++k) {
        const char32_t cp = codePointAt(converted, unwritable[k]);
        const std::vector<std::size_t>& columns = wanted[cp].columnsInInput;
        // Rank r picks the r-th input occurrence: with ranks 1 and 2 and input columns 4 and 7,
        // both get 7, the second through the last-column fallback; no occurrence gives 0.
        const std::size_t at = columns.empty()             ? 0
                               : ranks[k] < columns.size() ? columns[ranks[k]]
                                                           : columns.back();
        found.push_back({lineNumber, at, cp});
    }
}

}  // namespace

std::size_t convertLine(std::u16string_view text, std::string_view lineBreak, std::size_t lineNumber,
                        const LineConverter& convert, OutputForm form, std::string& out,
                        std::vector<UnwritableCharacter>& found, std::size_t locateAtMost) {
    return writeConvertedLine(text, convert(text), lineBreak, lineNumber, form, out, found,
                              locateAtMost);
}

std::size_t writeConvertedLine(std::u16string_view text, std::u16string_view converted,
                               std::string_view lineBreak, std::size_t lineNumber, OutputForm form,
                               std::string& out, std::vector<UnwritableCharacter>& found,
                               std::size_t locateAtMost) {
    std::vector<std::size_t> unwritable;
    appendLine(converted, form, out, unwritable);
    // The break is written as it came, so LF and CR LF lines keep their own breaks.
    out += lineBreak;
    // Taken before the list is cut, so the return value counts every unwritable character even
    // when only some are located.
    const std::size_t count = unwritable.size();
    if (count > 0 && locateAtMost > 0) {
        if (unwritable.size() > locateAtMost) unwritable.resize(locateAtMost);
        findColumns(text, converted, unwritable, lineNumber, found);
    }
    return count;
}

ConvertedText convertText(std::u16string_view text, const LineConverter& convert, OutputForm form) {
    ConvertedText result;
    // One and a half bytes per input unit is only a first size; the string grows past it when
    // needed.
    result.bytes.reserve(text.size() + text.size() / 2);
    std::size_t lineNumber = 0;
    std::string lineBreak;
    for (const Line& line : splitLines(text)) {
        lineBreak.assign(line.lineBreak.begin(), line.lineBreak.end());
        // size_t(-1) as locateAtMost locates every unwritable character of every line.
        convertLine(line.text, lineBreak, ++lineNumber, convert, form, result.bytes, result.unwritable,
                    static_cast<std::size_t>(-1));
    }
    return result;
}

std::string describeUnwritable(std::string_view fileName, const UnwritableCharacter& c) {
    char where[48];
    // Column 0 means not found, so only the line is given, "a.txt:3: ..." instead of "a.txt:3:5:
    // ...".
    if (c.column > 0) {
        std::snprintf(where, sizeof where, ":%zu:%zu", c.line, c.column);
    } else {
        std::snprintf(where, sizeof where, ":%zu", c.line);
    }
    char what[64];
    // %04X pads to at least four hex digits and prints a code point above U+FFFF in full.
    std::snprintf(what, sizeof what, ": character U+%04X has no code in the legacy font",
                  static_cast<unsigned>(c.codePoint));
    std::string message(fileName);
    message += where;
    message += what;
    return message;
}

}  // namespace tamberlo::cli
