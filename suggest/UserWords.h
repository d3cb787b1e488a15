// The user's own words: Odia words the user accepted or added, which suggestions rank first
// and the spell check knows. Kept as plain UTF-8 text, one word a line, that the user may edit;
// the caller reads and writes the file (atomically) and hands the text in and out.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "LooseKeys.h"

namespace tamberlo::suggest {

class UserWords {
public:
    UserWords() = default;

    // The words of a list's text. Lines that hold no Odia word (blank, "#" notes, anything else)
    // are kept as they are, so that writing the list back loses nothing; `unusable` counts the
    // lines other than blank ones and notes that were not words.
    static UserWords fromText(std::string_view utf8, std::size_t* unusable = nullptr);
    // The list's text: its lines in order, each ending in LF.
    std::string text() const;

    // Adds a word (normalised as the lexicon's words are). False when it is no Odia word or is
    // already there.
    bool add(std::u16string_view odia);
    bool remove(std::u16string_view odia);
    bool contains(std::u16string_view odia) const;

    // The words, in the list's order.
    std::vector<std::u16string> words() const;
    // The words with a loose key.
    std::vector<std::u16string_view> withKey(KeyStrength strength, std::string_view key) const;

private:
    struct Line {
        std::string text;     // as read, for a line that is no word
        std::u16string word;  // the normalised word, or empty
    };
    void index();

    std::vector<Line> lines_;
    std::map<std::u16string, std::size_t, std::less<>> byWord_;
    std::multimap<std::string, std::size_t, std::less<>> keys_[3];  // by KeyStrength
};

}  // namespace tamberlo::suggest
