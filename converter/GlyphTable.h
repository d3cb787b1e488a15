// The glyph table: each key (a letter, digraph, conjunct or named sign) with the legacy font's
// glyph codes that draw it and the same thing in Unicode Odia. A '#' (code 23) in a vowel sign
// marks where the consonant goes; the Unicode forms are in logical order and need no marker.
#pragma once

#include <array>
#include <string_view>

namespace tamberlo {

struct GlyphRow {
    std::u16string_view key;
    std::string_view codes;      // glyph codes as bytes
    std::u16string_view unicode;  // Unicode Odia, NFC; phalas and the reph carry their virama
};

inline constexpr int kGlyphRowCount = 160;
extern const std::array<GlyphRow, kGlyphRowCount> kGlyphRows;

}  // namespace tamberlo
