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

}  // namespace

std::vector<WordSpan> odiaWords(std::u16string_view line) {
    std::vector<WordSpan> words;
    std::size_t i = 0;
    while (i < line.size()) {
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
        if (w.size() < e.odia.size() + kShortestStem || !w.ends_with(e.odia)) continue;
        const std::u16string_view stem = w.substr(0, w.size() - e.odia.size());
        if (joins(stem, e) && listedWithEndings(stem, endingsLeft - 1)) return true;
    }
    return false;
}

bool SpellChecker::isKnown(std::u16string_view word) const {
    const std::u16string w = normaliseOdiaWord(word);
    if (w.empty()) return true;
    return listedWithEndings(w, 2);
}

std::vector<WordSpan> SpellChecker::unknownWords(std::u16string_view line) const {
    std::vector<WordSpan> unknown;
    for (const WordSpan& span : odiaWords(line)) {
        if (!isKnown(line.substr(span.start, span.length))) unknown.push_back(span);
    }
    return unknown;
}

}  // namespace tamberlo::suggest
