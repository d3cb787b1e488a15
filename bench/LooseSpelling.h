// Odia words typed by ear, as people who never learnt the scheme type them: long and short
// vowels alike, ନ/ଣ, ଲ/ଳ, ଶ/ଷ/ସ, ତ/ଟ, ଦ/ଡ merged, ଡ଼ as d or r, କ୍ଷ as ksh, kh, khy or x, ଜ୍ଞ as
// gy or gn, the nasal signs as n or m or left out, a final inherent a kept or dropped. Each
// choice is drawn with the weight of how often people make it, so a word gets different
// spellings from different seeds.
#pragma once

#include <random>
#include <string>
#include <string_view>

namespace tamberlo::bench {

std::string looseSpelling(std::u16string_view odia, std::mt19937& random);

}  // namespace tamberlo::bench
