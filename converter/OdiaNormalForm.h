// Unicode Normalization Form C for Odia: canonical decomposition and composition over the Odia
// block. Characters of other scripts are left as they stand.
#pragma once

#include <string>

namespace tamberlo {

inline constexpr char16_t kOdiaVirama = u'\u0B4D';
inline constexpr char16_t kOdiaNukta = u'\u0B3C';

// Splits the two-part vowel signs (ୈ ୋ ୌ) and the nukta letters (ଡ଼ ଢ଼), and puts a nukta
// before a virama (their combining classes are 7 and 9).
void decomposeOdia(std::u16string& text);

// Joins େ with a directly following ୖ, ା or ୗ. ଡ଼ and ଢ଼ stay split: they are composition
// exclusions.
void composeOdia(std::u16string& text);

// A dependent vowel sign, composed or in parts.
bool isOdiaVowelSign(char16_t c);

}  // namespace tamberlo
