/*
 * Judges Odia words against the lexicon and the optional user words. isKnown normalises the word,
 * then tries it as listed, with up to two common endings removed, with each virama + ବ rewritten
 * as ୱ, and finally as two listed words joined. unknownWords splits a line with odiaWords and
 * keeps the spans that isKnown rejects.
 */
#include "SpellCheck.h"

#include "Endings.h"
#include "Lexicon.h"
#include "LexiconBuilder.h"
#include "UserWords.h"

namespace tamberlo::suggest {

namespace {

bool isWordCharacter(char16_t c) {
    return (c >= u'\u0B01' && c <= u'\u0B63') || c == u'\u0B71' || c == u'\u0B35' || c == u'\u200C' ||
           c == u'\u200D';
}

// A stem shorter than this (in UTF-16 units) is too likely to make a wrong word known.
constexpr std::size_t kShortestStem = 2;
// The same for each part of a compound of two listed words.
constexpr std::size_t kShortestPart = 3;

bool beginsWithLetter(std::u16string_view w) {
    const char16_t c = w.front();
    return (c >= u'\u0B05' && c <= u'\u0B39') || c == u'\u0B5F' || c == u'\u0B71';
}

}  // namespace

std::vector<WordSpan> odiaWords(std::u16string_view line) {
    std::vector<WordSpan> words;
    std::size_t i = 0;
    while (i < line.size()) {
        // A joiner cannot start a word.
        if (!isWordCharacter(line[i]) || line[i] == u'\u200C' || line[i] == u'\u200D') {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < line.size() && isWordCharacter(line[i])) ++i;
        std::size_t end = i;
        while (end > start && (line[end - 1] == u'\u200C' || line[end - 1] == u'\u200D')) --end;
        words.push_back({start, end - start});
    }
    return words;
}

SpellChecker::SpellChecker(const Lexicon& lexicon, const UserWords* userWords)
    : lexicon_(lexicon), userWords_(userWords) {}

bool SpellChecker::listed(std::u16string_view w) const {
    return lexicon_.contains(w) || (userWords_ && userWords_->contains(w));
}

bool SpellChecker::listedWithEndings(std::u16string_view w, int endingsLeft) const {
    if (listed(w)) return true;
    if (endingsLeft == 0) return false;
    for (const Ending& e : commonEndings()) {
        // The stem must keep at least two units after the ending is removed.
        if (w.size() < e.odia.size() + kShortestStem || !w.ends_with(e.odia)) continue;
        const std::u16string_view stem = w.substr(0, w.size() - e.odia.size());
        // Each level of recursion spends one ending, so a budget of 2 removes at most two.
        if (joins(stem, e) && listedWithEndings(stem, endingsLeft - 1)) return true;
    }
    return false;
}

bool SpellChecker::listedAsCompound(std::u16string_view w) const {
    // Both parts must have at least three units; a 6-unit word is tried only with a split at 3.
    // The first part must be listed as it stands, while the second may carry one ending.
    for (std::size_t at = kShortestPart; at + kShortestPart <= w.size(); ++at) {
        const std::u16string_view second = w.substr(at);
        if (beginsWithLetter(second) && listed(w.substr(0, at)) && listedWithEndings(second, 1)) return true;
    }
    return false;
}

bool SpellChecker::isKnown(std::u16string_view word) const {
    std::u16string w = normaliseOdiaWord(word);
    // An empty normalised form means the text is no Odia word, so it counts as known.
    if (w.empty() || listedWithEndings(w, 2)) return true;
    // The wa-phala is written with ୱ or with ବ.
    bool changed = false;
    for (std::size_t i = 1; i < w.size(); ++i) {
        if (w[i] == u'ବ' && w[i - 1] == u'\u0B4D') {
            w[i] = u'\u0B71';
            changed = true;
        }
    }
    if (changed && listedWithEndings(w, 2)) return true;
    return compounds_ && listedAsCompound(w);
}

std::vector<WordSpan> SpellChecker::unknownWords(std::u16string_view line) const {
    std::vector<WordSpan> unknown;
    for (const WordSpan& span : odiaWords(line)) {
        if (!isKnown(line.substr(span.start, span.length))) unknown.push_back(span);
    }
    return unknown;
}

}  // namespace tamberlo::suggest
