#include "RomanWords.h"

#include <algorithm>

namespace {

bool isLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

// A vowel letter or the anusvara, after which the scheme copies a full stop as it stands.
bool endsSyllable(QChar c) {
    switch (c.unicode()) {
    case u'a': case u'e': case u'i': case u'o': case u'u':
    case u'A': case u'E': case u'I': case u'O': case u'U': case u'M':
        return true;
    default:
        return false;
    }
}

// The letters that a full stop before them makes into one of the scheme's letters.
bool followsMarkDot(QChar c) {
    switch (c.unicode()) {
    case u'n': case u'h': case u'N': case u'y': case u'D':
        return true;
    default:
        return false;
    }
}

// The full stop at `i` (inside a run of word characters) is punctuation, not part of a word.
bool isFullStop(QStringView line, qsizetype i) {
    if (line[i] != u'.') return false;
    const bool afterLetterOfItsOwn = i > 0 && isLetter(line[i - 1]) && !endsSyllable(line[i - 1]);
    const bool startsLetter = i + 1 < line.size() && followsMarkDot(line[i + 1]);
    return !afterLetterOfItsOwn && !startsLetter;
}

}  // namespace

bool isRomanWordCharacter(QChar c) {
    const char16_t u = c.unicode();
    return isLetter(c) || u == u'.' || u == u'~' || u == u'_' || u == u'^';
}

std::vector<LineSpan> romanWords(QStringView line) {
    std::vector<LineSpan> words;
    qsizetype i = 0;
    while (i < line.size()) {
        if (!isRomanWordCharacter(line[i]) || isFullStop(line, i)) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        bool letters = false;
        while (i < line.size() && isRomanWordCharacter(line[i]) && !isFullStop(line, i)) {
            letters = letters || isLetter(line[i]);
            ++i;
        }
        if (letters) words.push_back({static_cast<int>(start), static_cast<int>(i)});
    }
    return words;
}

namespace {

// The run of word characters around `position`, and where it starts in the line. A word never
// reaches over another character, and whether a full stop ends a word depends only on the
// characters beside it, which lie in the run or are no word characters; so the words of the run
// are the line's words there, found without reading the whole line on every keystroke.
struct Run {
    QStringView text;
    int start = 0;
};

Run runAround(QStringView line, int position) {
    qsizetype start = std::clamp<qsizetype>(position, 0, line.size());
    qsizetype stop = start;
    while (start > 0 && isRomanWordCharacter(line[start - 1])) --start;
    while (stop < line.size() && isRomanWordCharacter(line[stop])) ++stop;
    return {line.sliced(start, stop - start), static_cast<int>(start)};
}

}  // namespace

LineSpan romanWordEndingAt(QStringView line, int end) {
    const Run run = runAround(line, end);
    for (const LineSpan& w : romanWords(run.text)) {
        if (w.end + run.start == end) return {w.start + run.start, w.end + run.start};
    }
    return {};
}

LineSpan romanWordAt(QStringView line, int position) {
    const Run run = runAround(line, position);
    for (const LineSpan& w : romanWords(run.text)) {
        if (position >= w.start + run.start && position <= w.end + run.start) {
            return {w.start + run.start, w.end + run.start};
        }
    }
    return {};
}
