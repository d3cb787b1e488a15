// GlyphString: converted text for the legacy OR-TTSarala font.
// Each glyph code 00-FF is held as the Windows-1252 character of that code, which is what a
// text pane shows and what the font draws. Input characters copied through keep their own
// Unicode value, so a character that has no Windows-1252 code is never lost.
#pragma once

#include <string>

namespace tamberlo {

using GlyphString = std::u16string;

// The code E7 that closes a consonant without a vowel, and the placeholder 23 in vowel signs.
inline constexpr char16_t kHasanta = u'\u00E7';
inline constexpr char16_t kPlaceholder = u'#';

}  // namespace tamberlo
