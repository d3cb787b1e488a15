// Legacy codes into Unicode with the codes that stand for two letters (see LegacyReadings.h)
// read as a word list says: of the readings of a word, the one that makes a word of the list.
// Where no reading or more than one does, the plain reading stays and the word is listed as
// unsure, so that a user can check it. Without a judge every word with such a code is unsure
// and the text is legacyToUnicode's.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tamberlo {

class clsOriya;

// Whether a Unicode Odia word (NFC, letters and signs only) is a word of the language.
using WordJudge = std::function<bool(std::u16string_view word)>;

struct UnsureWord {
    std::size_t offset = 0;  // the word's codes in the text read
    std::size_t length = 0;
    std::u16string chosen;   // the reading taken
    std::size_t wordReadings = 0;  // readings the judge took for words: 0 none, 2 or more several
    bool judged = false;           // false when there was no judge, or too many readings to try

    bool operator==(const UnsureWord&) const = default;
};

struct JudgedReading {
    std::u16string text;
    std::vector<std::size_t> alternates;  // offsets of the codes read the second way, sorted
    std::size_t ambiguousWords = 0;       // words that held a code with two readings
    std::vector<UnsureWord> unsure;
};

// A word holding more ambiguous codes than this keeps its plain reading, unjudged.
inline constexpr std::size_t kMostAmbiguousCodesJudged = 8;

JudgedReading legacyToUnicodeJudged(const clsOriya& engine, std::u16string_view legacyCodes,
                                    const WordJudge& judge);

// The Odia words of a text: its runs of Odia letters and signs (digits and punctuation part them).
std::vector<std::u16string_view> odiaWords(std::u16string_view text);

}  // namespace tamberlo
