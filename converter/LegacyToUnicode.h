// Text in the legacy OR-TTSarala font's codes back into Unicode Odia: the reverse of the glyph
// table. The codes are read as the scan wrote them (a prebase sign before its consonant, phalas
// and the reph after the syllable, signs made of two codes) and rendered by the engine's own
// Unicode rendering, so that for a Roman line r whose legacy codes say one thing,
// legacyToUnicode(romanToOdia(r)) == romanToUnicode(r).
//
// The codes are converted as they stand: a leading space (as the editor's output lines carry)
// stays a space; strip it first where it is not wanted. Codes that are not part of a glyph are
// copied through unchanged, so nothing is dropped; where one code means two things (D0: ା after
// a consonant, । elsewhere; a code several conjuncts share) the first row of the table wins.
#pragma once

#include <string>
#include <string_view>

namespace tamberlo {

class clsOriya;

// `legacyCodes`: each code as its Windows-1252 character (a GlyphString). With an engine
// (initialised), its Odia digits setting counts; without, a default engine of its own is used.
std::u16string legacyToUnicode(const clsOriya& engine, std::u16string_view legacyCodes);
std::u16string legacyToUnicode(std::u16string_view legacyCodes);

}  // namespace tamberlo
