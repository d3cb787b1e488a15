// The keyboard map: what every key sequence of the phonetic scheme gives, read from a
// converter's own glyph table, letter lists and normalisation steps, so that it always says
// what the engine does. Every entry's Odia and legacy codes are the engine's conversion of
// the entry's keys. No Qt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "GlyphString.h"

namespace tamberlo {

class clsOriya;

enum class KeyMapGroup {
    Conventions,  // case, the inherent "a" before a space, separators
    Vowels,       // each vowel on its own, and its sign after a consonant
    Consonants,
    Conjuncts,      // clusters with a table row of their own
    PhalasAndReph,  // subjoined forms and the reph
    Signs,          // letters written on their own: ଂ ଃ ଁ । ୍ ଓଁ
    Spellings,      // typed spellings the normalisation reads as other letters
    Digits,
};
inline constexpr KeyMapGroup kKeyMapGroups[] = {
    KeyMapGroup::Conventions, KeyMapGroup::Vowels,    KeyMapGroup::Consonants,
    KeyMapGroup::Conjuncts,   KeyMapGroup::PhalasAndReph, KeyMapGroup::Signs,
    KeyMapGroup::Spellings,   KeyMapGroup::Digits,
};
std::u16string_view groupTitle(KeyMapGroup group);

struct KeyMapEntry {
    KeyMapGroup group = KeyMapGroup::Conventions;
    std::u16string keys;                   // what to type
    std::vector<std::u16string> alsoKeys;  // other spellings that give the same
    std::u16string odia;                   // romanToUnicode(keys)
    GlyphString legacy;                    // romanToOdia(keys)
    std::u16string exampleKeys;            // e.g. a vowel after a consonant
    std::u16string exampleOdia;            // romanToUnicode(exampleKeys)
    std::u16string note;
    std::vector<std::u16string> tableKeys;  // the glyph-table keys this entry shows
};

// The map of an initialised converter, grouped in the order of kKeyMapGroups.
std::vector<KeyMapEntry> buildKeyMap(const clsOriya& converter);

// Glyph codes as hexadecimal pairs: "4C E7 69".
std::u16string legacyHex(const GlyphString& glyphs);

}  // namespace tamberlo
