// The spell check: whether an Odia word is known (in the lexicon or among the user's words, as
// it stands, with one or two common endings, with its wa-phala written either way, or as two
// listed words written as one), and the unknown words of a line of Odia text.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace tamberlo::suggest {

class Lexicon;
class UserWords;

// A word of a line: where it starts and how many UTF-16 units it takes.
struct WordSpan {
    std::size_t start = 0;
    std::size_t length = 0;
    bool operator==(const WordSpan&) const = default;
};

// The Odia words of a line: runs of Odia letters and signs (with ZWJ and ZWNJ), without the
// Odia digits and other signs.
std::vector<WordSpan> odiaWords(std::u16string_view line);

class SpellChecker {
public:
    // Both must outlive the checker; `userWords` may be null.
    SpellChecker(const Lexicon& lexicon, const UserWords* userWords = nullptr);

    // Whether a word is known. Text that is no Odia word counts as known (nothing to flag).
    bool isKnown(std::u16string_view word) const;
    // The words of a line that are not known, in order.
    std::vector<WordSpan> unknownWords(std::u16string_view line) const;

private:
    bool listed(std::u16string_view w) const;
    bool listedWithEndings(std::u16string_view w, int endingsLeft) const;
    bool listedAsCompound(std::u16string_view w) const;

    const Lexicon& lexicon_;
    const UserWords* userWords_;
    bool compounds_ = true;

public:
    // Whether two listed words written as one count as known (on by default).
    void setCompounds(bool on) { compounds_ = on; }
};

}  // namespace tamberlo::suggest
