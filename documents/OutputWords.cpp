/*
 * Pairs each Odia word of a converted line with the Roman input word that writes it and with its
 * place in the output pane's line. The three texts are cut at spaces, and stretches are matched by
 * index, so pairing is tried only when the stretch counts agree. The Odia words come from
 * odiaWords run on each Unicode stretch. outputWordAt searches the result in order.
 */
#include "OutputWords.h"

#include "EngineText.h"
#include "SpellCheck.h"

namespace {

// The stretches of a line between spaces, empty ones included.
std::vector<LineSpan> betweenSpaces(QStringView line) {
    std::vector<LineSpan> parts;
    int start = 0;
    // Runs one past the end so the stretch after the last space is kept too. "a b" gives {0,1} and
    // {2,3}, "a  b" adds an empty {2,2}, and an empty line gives {0,0}; a line always has one
    // stretch more than it has spaces.
    for (int i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == u' ') {
            parts.push_back({start, i});
            start = i + 1;
        }
    }
    return parts;
}

LineSpan offset(LineSpan span, int by) { return {span.start + by, span.end + by}; }

}  // namespace

std::vector<OutputWord> outputWords(QStringView roman, QStringView unicode, QStringView shown, bool shownIsUnicode) {
    std::vector<OutputWord> words;
    // The output line's leading space.
    const int lead = shown.startsWith(u' ') ? 1 : 0;
    const QStringView shownLine = shown.mid(lead);
    const std::vector<LineSpan> unicodeParts = betweenSpaces(unicode);
    const std::vector<LineSpan> romanParts = betweenSpaces(roman);
    const std::vector<LineSpan> shownParts = shownIsUnicode ? std::vector<LineSpan>() : betweenSpaces(shownLine);
    const bool romanMatches = romanParts.size() == unicodeParts.size();
    // In the Unicode view the shown line must equal the conversion exactly; in the legacy view
    // only the stretch counts must agree.
    const bool shownMatches = shownIsUnicode ? shownLine == unicode : shownParts.size() == unicodeParts.size();

    for (std::size_t p = 0; p < unicodeParts.size(); ++p) {
        const LineSpan part = unicodeParts[p];
        const QStringView text = unicode.mid(part.start, part.length());
        const auto odia = tamberlo::suggest::odiaWords(
            toU16View(text));
        // Stretches without Odia words yield nothing.
        if (odia.empty()) continue;
        std::vector<LineSpan> romanInPart;
        if (romanMatches) {
            const LineSpan r = romanParts[p];
            for (const LineSpan& w : romanWords(roman.mid(r.start, r.length()))) romanInPart.push_back(offset(w, r.start));
            // Words that cannot be paired one to one are left unpaired.
            if (romanInPart.size() != odia.size()) romanInPart.clear();
        }
        // In the legacy view: the part's glyph codes without what stands before its first Odia
        // word and after its last (punctuation, digits), where the codes have the same.
        LineSpan legacy;
        if (!shownIsUnicode && shownMatches) {
            legacy = shownParts[p];
            const QStringView codes = shownLine.mid(legacy.start, legacy.length());
            const QStringView before = text.left(static_cast<qsizetype>(odia.front().start));
            const QStringView after = text.mid(static_cast<qsizetype>(odia.back().start + odia.back().length));
            // Trims only when the codes are longer than the two ends and begin and end with them;
            // otherwise the whole stretch is kept. Example: codes "(xyz)." with before "(" and
            // after ")." narrow the span by 1 at the front and 2 at the back.
            if (codes.size() > before.size() + after.size() && codes.startsWith(before) && codes.endsWith(after)) {
                legacy = {legacy.start + static_cast<int>(before.size()), legacy.end - static_cast<int>(after.size())};
            }
            // Shifts back into shown-line positions, which count the leading space that shownLine
            // left out.
            legacy = offset(legacy, lead);
        }
        for (std::size_t i = 0; i < odia.size(); ++i) {
            const LineSpan inPart{static_cast<int>(odia[i].start), static_cast<int>(odia[i].start + odia[i].length)};
            OutputWord w;
            w.odia = text.mid(inPart.start, inPart.length()).toString();
            if (!romanInPart.empty()) w.roman = romanInPart[i];
            // In the Unicode view each word gets its own span, shifted by its stretch's start and
            // the lead; in the legacy view every word of a stretch gets the same span.
            if (shownMatches) w.shown = shownIsUnicode ? offset(inPart, part.start + lead) : legacy;
            words.push_back(std::move(w));
        }
    }
    return words;
}

const OutputWord* outputWordAt(const std::vector<OutputWord>& words, int position) {
    for (const OutputWord& w : words) {
        // Both ends are inclusive, so a caret just after a word finds it. The first match wins,
        // which for a shared legacy span is the stretch's first word.
        if (!w.shown.isEmpty() && position >= w.shown.start && position <= w.shown.end) return &w;
    }
    return nullptr;
}
