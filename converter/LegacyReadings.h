// The legacy codes that stand for two letters, and reading codes with either reading chosen
// code by code. The font draws ଡ଼ with the glyph of କ୍ଷ (code 6C), and ଢ଼ as the code of ଣ followed
// by its vowel as a letter; the plain reading takes କ୍ଷ and ଣ, as the glyph table says.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tamberlo {

class clsOriya;

struct AmbiguousCode {
    enum Kind {
        KssaOrFlapDa,  // କ୍ଷ, or ଡ଼
        NnaOrFlapDha,  // ଣ and a vowel letter, or ଢ଼ with that vowel's sign
    };
    std::size_t offset;  // of the code in the codes read
    Kind kind;

    bool operator==(const AmbiguousCode&) const = default;
};

// The codes read as legacyToUnicode reads them, except that the ambiguous codes at the offsets
// in `alternates` (sorted) take their second reading. Every ambiguous code met is appended to
// `met` when it is given.
std::u16string readLegacyCodes(const clsOriya& engine, std::u16string_view legacyCodes,
                               std::span<const std::size_t> alternates,
                               std::vector<AmbiguousCode>* met = nullptr);

}  // namespace tamberlo
