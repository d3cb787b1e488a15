#include "RomanWords.h"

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

LineSpan romanWordEndingAt(QStringView line, int end) {
    for (const LineSpan& w : romanWords(line)) {
        if (w.end == end) return w;
        if (w.start >= end) break;
    }
    return {};
}

LineSpan romanWordAt(QStringView line, int position) {
    for (const LineSpan& w : romanWords(line)) {
        if (position >= w.start && position <= w.end) return w;
        if (w.start > position) break;
    }
    return {};
}
