// Unicode Odia back into the Roman input of the scheme, so that existing Odia text can be edited:
// romanToUnicode of the result gives the same Odia again (compared after NFC, with virama + ଯ
// and virama + ୟ counted as the same) wherever the scheme can write it. Spellings come from the
// engine's own glyph table and normalisation steps, and every word is checked with the forward
// conversion. What the scheme cannot write (Odia digits, Latin text, punctuation, rare Odia
// signs) is copied through as it stands, so no text is lost.
#pragma once

#include <string>
#include <string_view>

namespace tamberlo {

class clsOriya;

// Checks against `engine` (initialised; its Odia digits setting counts).
std::u16string unicodeToRoman(const clsOriya& engine, std::u16string_view odia);
// For text that goes on into the legacy font: Roman whose legacy codes read back (through
// legacyToUnicode) as the same Odia. What the font cannot draw (ଡ଼, ଢ଼, a phala at the end of a
// line, ...) is copied as it stands, so that writing the codes reports it instead of drawing
// another letter.
std::u16string unicodeToRomanForLegacy(const clsOriya& engine, std::u16string_view odia);
// Checks against an engine of its own with the default settings.
std::u16string unicodeToRoman(std::u16string_view odia);

// Odia text in the form the round trip is compared in: NFC, and virama + ୟ as virama + ଯ.
std::u16string comparableOdia(std::u16string_view text);

}  // namespace tamberlo
