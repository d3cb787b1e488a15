// The text of one paragraph's runs converted together, so that a syllable whose parts sit in
// two runs (a prebase vowel sign before a formatting change, a reph after one) is read as one:
// the runs' texts are joined, converted, and given back run by run, each syllable to the run
// that holds its consonant.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "LegacyWordChoice.h"

namespace tamberlo {
class clsOriya;
}

enum class ConversionDirection { LegacyToUnicode, UnicodeToLegacy };

// A piece of a run's text after the conversion: converted (to be set in the target font) or
// left as it was (Latin text in a Unicode run converted to legacy codes).
struct TextSegment {
    std::u16string text;
    bool converted = false;
};

struct StretchOutcome {
    std::vector<std::vector<TextSegment>> runs;  // one list per run given
    std::size_t words = 0;                       // converted words
    std::size_t ambiguousWords = 0;
    std::vector<tamberlo::UnsureWord> unsure;     // offsets into the joined text
    struct Place {
        std::size_t offset = 0;  // into the joined text
        std::u16string word;     // the codes or characters there
        std::u16string reading;  // what was written
    };
    std::vector<Place> malformed;  // signs with no letter to carry them
    // UnicodeToLegacy: the first character without a code in the legacy font.
    bool unwritable = false;
    char32_t unwritableCharacter = 0;
    std::size_t unwritableOffset = 0;
};

class StretchConversion {
public:
    StretchConversion(const tamberlo::clsOriya& engine, ConversionDirection direction,
                      tamberlo::WordJudge judge);

    // `runs`: the texts of consecutive runs of one paragraph that belong together.
    StretchOutcome convert(const std::vector<std::u16string>& runs) const;

    // Unicode text: whether it holds Odia to convert to legacy codes.
    static bool holdsOdia(std::u16string_view text);

private:
    struct Range {
        std::size_t from, to;
    };
    void convertRange(std::u16string_view text, Range range, const std::vector<std::size_t>& runEnds,
                      std::vector<std::vector<TextSegment>>& out, StretchOutcome& outcome) const;

    const tamberlo::clsOriya& engine_;
    ConversionDirection direction_;
    tamberlo::WordJudge judge_;
};
