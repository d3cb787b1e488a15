// Loose keys: what a word sounds like with the distinctions people leave out when they type
// Odia by ear folded away (long and short vowels, ନ/ଣ, ଲ/ଳ, ଶ/ଷ/ସ, ତ/ଟ, ଦ/ଡ/ଡ଼, ...). A typed
// Roman word and the lexicon's Odia words are both reduced to such keys, and words whose keys
// meet are the candidates. Three strengths: the close key; the wide key, which also drops
// aspiration and doubled letters; and the skeleton, the wide key without its a's (for "sarkar",
// typed for ସରକାର).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tamberlo::suggest {

enum class KeyStrength { Close, Wide, Skeleton };
inline constexpr KeyStrength kKeyStrengths[] = {KeyStrength::Close, KeyStrength::Wide, KeyStrength::Skeleton};

// The keys of an Odia word (Unicode, NFC): one for each way people commonly write its
// ambiguous parts (କ୍ଷ as ksh, kh, khy or kshy; ଡ଼ as d or r; ଂ as n or m; ...), at most kMaxKeys.
inline constexpr std::size_t kMaxKeys = 16;
std::vector<std::string> odiaKeys(std::u16string_view odia, KeyStrength strength);

// The key of a typed Roman word. `whole` false keeps a final "a" (for the stem of a word
// whose ending follows).
std::string romanKey(std::u16string_view roman, KeyStrength strength, bool whole = true);

// The folded letters of an Odia word or its part without the finishing steps (a final "a"
// dropped, a glide y dropped): the first way of writing each part.
std::string odiaLetters(std::u16string_view odia);
// The same for typed Roman.
std::string romanLetters(std::u16string_view roman);
// The letters of typed Roman in lower case, without the scheme's marks and anything else.
std::string lowerRomanLetters(std::u16string_view roman);
// The finishing steps, for letters made of parts.
std::string finishKey(std::string letters, KeyStrength strength, bool whole = true);

// How most people would type the word by ear: the spelling closeness is measured against.
std::string earSpelling(std::u16string_view odia);

}  // namespace tamberlo::suggest
