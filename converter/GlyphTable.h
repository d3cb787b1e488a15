// The legacy font's glyph table: each key (a letter, digraph, conjunct or named sign) with
// the glyph codes that draw it. A '#' (code 23) in a vowel sign marks where the consonant goes.
#pragma once

#include <array>
#include <string_view>

namespace tamberlo {

struct GlyphRow {
    std::u16string_view key;
    std::string_view codes;  // glyph codes as bytes
};

inline constexpr int kGlyphRowCount = 160;
extern const std::array<GlyphRow, kGlyphRowCount> kGlyphRows;

}  // namespace tamberlo
