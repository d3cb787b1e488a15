/*
 * Maps positions between a document's Roman input and the Unicode Odia it converts to, so that a
 * search can run in the Odia and select the input that produced a match. The constructor converts
 * each CR LF line on its own and records where every line starts in both texts. A position becomes
 * a line by binary search over those starts, and an offset within the line through boundaries, the
 * places where a beginning of the input converts to a clean beginning of the line's Odia.
 */
#include "OdiaSearch.h"

#include <algorithm>

#include "EngineText.h"
#include "SearchActivePane.h"
#include "clsOriya.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString unicodeOf(const tamberlo::clsOriya& converter, const QString& roman) {
    return toQString(converter.romanToUnicode(toU16View(roman)));
}

}  // namespace

// The Unicode Odia block is U+0B00 to U+0B7F; one code unit inside it is enough.
bool isOdiaText(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x0B00 && c.unicode() <= 0x0B7F; });
}

OdiaTextMap::OdiaTextMap(const tamberlo::clsOriya& converter, const QString& roman)
    : converter_(converter), romanLines_(roman.split(kCrLf)) {
    int romanAt = 0;
    int odiaAt = 0;
    for (const QString& line : romanLines_) {
        const QString odia = unicodeOf(converter_, line);
        romanStarts_.push_back(romanAt);
        odiaStarts_.push_back(odiaAt);
        if (!odiaLines_.isEmpty()) odia_ += kCrLf;
        odia_ += odia;
        odiaLines_ << odia;
        // Each start is two past the line before for the CR LF that joins them: lines "ab" and "c"
        // start at 0 and 4.
        romanAt += static_cast<int>(line.size()) + 2;
        odiaAt += static_cast<int>(odia.size()) + 2;
    }
}

int OdiaTextMap::lineOfRoman(int position) const {
    const auto it = std::upper_bound(romanStarts_.begin(), romanStarts_.end(), position);
    return static_cast<int>(it - romanStarts_.begin()) - 1;
}

int OdiaTextMap::lineOfOdia(int position) const {
    const auto it = std::upper_bound(odiaStarts_.begin(), odiaStarts_.end(), position);
    return static_cast<int>(it - odiaStarts_.begin()) - 1;
}

std::vector<std::pair<int, int>> OdiaTextMap::boundaries(int line) const {
    // Each beginning of the line converted on its own: the engine's normalisation looks ahead,
    // so a beginning's Odia is the line's only where nothing after it changes what came before.
    const QString& roman = romanLines_[line];
    const QString& odia = odiaLines_[line];
    std::vector<std::pair<int, int>> places;
    for (int i = 0; i <= roman.size(); ++i) {
        // A cut between the halves of a surrogate pair is no boundary.
        if (i > 0 && i < roman.size() && roman[i - 1].isHighSurrogate()) continue;
        // The whole line needs no new conversion: its Odia is already in odiaLines_.
        const QString part = i == roman.size() ? odia : unicodeOf(converter_, roman.left(i));
        if (odia.startsWith(part)) places.emplace_back(i, static_cast<int>(part.size()));
    }
    return places;
}

int OdiaTextMap::odiaPosition(int romanPosition) const {
    const int line = lineOfRoman(romanPosition);
    // Clamped, so a position on the line's CR LF counts as the line's end.
    const int offset = std::min<int>(romanPosition - romanStarts_[line], static_cast<int>(romanLines_[line].size()));
    int odia = 0;
    for (const auto& [roman, converted] : boundaries(line)) {
        // The last boundary at or before the offset wins, so an offset inside a cluster maps to
        // where the Odia before the cluster ends.
        if (roman > offset) break;
        odia = converted;
    }
    return odiaStarts_[line] + odia;
}

TextSpan OdiaTextMap::romanSpan(TextSpan odiaSpan) const {
    const int firstLine = lineOfOdia(odiaSpan.start);
    const int lastLine = lineOfOdia(std::max(odiaSpan.start, odiaSpan.end() - 1));
    const int from = std::min<int>(odiaSpan.start - odiaStarts_[firstLine], static_cast<int>(odiaLines_[firstLine].size()));
    const int to = std::min<int>(odiaSpan.end() - odiaStarts_[lastLine], static_cast<int>(odiaLines_[lastLine].size()));
    int start = 0;
    for (const auto& [roman, converted] : boundaries(firstLine)) {
        // Start goes back to the last clean boundary at or before the span's beginning, taking in
        // the whole cluster that gives it.
        if (converted > from) break;
        start = roman;
    }
    int end = static_cast<int>(romanLines_[lastLine].size());
    for (const auto& [roman, converted] : boundaries(lastLine)) {
        // On one line the end may not fall before the start just found; if no boundary fits, the
        // line's end is used.
        if (converted >= to && roman >= (lastLine == firstLine ? start : 0)) {
            end = roman;
            break;
        }
    }
    const int romanStart = romanStarts_[firstLine] + start;
    return {romanStart, romanStarts_[lastLine] + end - romanStart};
}

std::vector<TextSpan> allMatches(const QString& haystack, const QString& needle, bool matchCase) {
    std::vector<TextSpan> matches;
    if (needle.isEmpty()) return matches;
    const QString h = matchCase ? haystack : upperCasePerCharacter(haystack);
    const QString n = matchCase ? needle : upperCasePerCharacter(needle);
    for (qsizetype at = h.indexOf(n); at >= 0; at = h.indexOf(n, at + n.size())) {
        matches.push_back({static_cast<int>(at), static_cast<int>(n.size())});
    }
    return matches;
}
