// The letters of the Roman input scheme by the part they play in the scan (see LineScan.h):
// the one list the engine's character classes are made from, and the plain reference and the
// tests read.
#pragma once

#include <string_view>

namespace tamberlo {

// Letters that stand on their own: vowel letters and signs (a vowel letter after a consonant
// cluster is its vowel sign instead).
inline constexpr std::u16string_view kSignLetters = u"aAiIuUeEoORMHC|#w*";
inline constexpr std::u16string_view kConsonantLetters = u"kKgGcjJtdnTDNpPbBmshyrlLxYzS~";
inline constexpr std::u16string_view kVowelLetters = u"aAiIuUeEoOR";
// Letters that, after a consonant, can be its subjoined form.
inline constexpr std::u16string_view kPhalaLetters = u"wyrntlmbB";
// "_" keeps the letters on either side apart and writes nothing.
inline constexpr char16_t kJoinerLetter = u'_';

}  // namespace tamberlo
