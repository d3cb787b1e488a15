// Searching a document for Odia: the text looked in is the Unicode Odia of the input, whatever the
// output pane shows, and a match is the span of Roman input that produces it.
#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace tamberlo {
class clsOriya;
}

// A search text with any Odia letter, sign or digit in it is looked for in the Odia.
bool isOdiaText(const QString& text);

// A span of text: 0-based start and length.
struct TextSpan {
    int start = 0;
    int length = 0;
    int end() const { return start + length; }
    bool operator==(const TextSpan&) const = default;
};

// The input (lines joined by CR LF) beside its Unicode Odia, joined the same way, with the way
// between positions of the two.
class OdiaTextMap {
public:
    OdiaTextMap(const tamberlo::clsOriya& converter, const QString& roman);

    // The Unicode Odia of the whole input, lines joined by CR LF.
    const QString& odia() const { return odia_; }

    // The place in the Odia of a place in the input: where the Odia of the text before it ends.
    int odiaPosition(int romanPosition) const;
    // The shortest span of input whose conversion gives at least the Odia of `odiaSpan`: from the
    // last place before the span where the input's Odia so far is a clean beginning of the
    // line's, to the first such place after it.
    TextSpan romanSpan(TextSpan odiaSpan) const;

    // The line of a position, and where each line starts.
    int lineOfRoman(int position) const;
    int lineOfOdia(int position) const;
    int romanLineStart(int line) const { return romanStarts_[static_cast<std::size_t>(line)]; }
    int odiaLineStart(int line) const { return odiaStarts_[static_cast<std::size_t>(line)]; }
    const QString& romanLine(int line) const { return romanLines_[line]; }

private:
    // In line `line`, the places where the Odia of the input before them is exactly the
    // beginning of the line's Odia, as (input offset, Odia offset), input offsets rising.
    std::vector<std::pair<int, int>> boundaries(int line) const;

    const tamberlo::clsOriya& converter_;
    QStringList romanLines_;
    QStringList odiaLines_;
    std::vector<int> romanStarts_;
    std::vector<int> odiaStarts_;
    QString odia_;
};

// The span of a converted line that the input span [from, to) of that line gives, found the same
// way for any rendering: `convert` takes a line's beginning to its conversion.
template <typename Convert>
TextSpan convertedSpan(const QString& line, const QString& converted, int from, int to, Convert convert) {
    auto reach = [&](int end) {
        if (end >= line.size()) return static_cast<int>(converted.size());
        const QString part = convert(line.left(end));
        int n = 0;
        while (n < part.size() && n < converted.size() && part[n] == converted[n]) ++n;
        return n;
    };
    const int start = reach(from);
    return {start, std::max(start, reach(to)) - start};
}

// Every match of `needle` in `haystack` from the beginning, none overlapping the one before.
std::vector<TextSpan> allMatches(const QString& haystack, const QString& needle, bool matchCase);
