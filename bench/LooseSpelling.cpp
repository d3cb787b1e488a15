/*
 * Spells an Odia word in Roman letters as a casual typist might. The UTF-16 word is walked left to
 * right: consonants, two conjuncts, vowel signs and nasal marks map to Roman strings, and each
 * ambiguous choice is drawn from weighted options with the caller's generator. A flag carries from
 * a consonant followed by virama to the next consonant, so ଯ/ୟ and ୱ/ଵ there become y or w. One
 * seeded generator gives a repeatable stream of spellings.
 */
#include "LooseSpelling.h"

#include <initializer_list>
#include <utility>

namespace tamberlo::bench {

namespace {

constexpr char16_t kVirama = u'\u0B4D';
constexpr char16_t kNukta = u'\u0B3C';

using Choices = std::initializer_list<std::pair<std::string_view, int>>;

// Weighted choice: the draw falls in 0 to total-1 and each option's weight is subtracted in turn.
// For {{"r", 6}, {"d", 4}}, draws 0–5 give "r" and 6–9 give "d". The weights must sum to at least
// 1.
std::string_view pick(Choices choices, std::mt19937& random) {
    int total = 0;
    for (const auto& c : choices) total += c.second;
    int at = std::uniform_int_distribution<int>(0, total - 1)(random);
    for (const auto& c : choices) {
        if (at < c.second) return c.first;
        at -= c.second;
    }
    return choices.begin()->first;
}

bool isConsonant(char16_t c) {
    // U+0B15 to U+0B39, plus U+0B5F and U+0B71.
    return (c >= u'\u0B15' && c <= u'\u0B39') || c == u'\u0B5F' || c == u'\u0B71';
}

bool isLabial(char16_t c) { return c == u'ପ' || c == u'ଫ' || c == u'ବ' || c == u'ଭ' || c == u'ମ'; }

std::string_view consonant(char16_t c, bool nukta, bool phala, std::mt19937& r) {
    // Checked before the switch so that a nukta form or a consonant after virama overrides the
    // plain mapping.
    if (nukta && c == u'ଡ') return pick({{"r", 6}, {"d", 4}}, r);
    if (nukta && c == u'ଢ') return pick({{"rh", 5}, {"dh", 5}}, r);
    if (phala && (c == u'ଯ' || c == u'ୟ')) return "y";
    if (phala && (c == u'ୱ' || c == u'ଵ')) return pick({{"w", 6}, {"v", 2}, {"b", 2}}, r);
    switch (c) {
    case u'କ': return "k";
    case u'ଖ': return "kh";
    case u'ଗ': return "g";
    case u'ଘ': return "gh";
    case u'ଙ': return "n";
    case u'ଚ': return pick({{"ch", 85}, {"c", 15}}, r);
    case u'ଛ': return pick({{"chh", 5}, {"ch", 5}}, r);
    case u'ଜ': return "j";
    case u'ଝ': return "jh";
    case u'ଞ': return "n";
    case u'ଟ': case u'ତ': return "t";
    case u'ଠ': case u'ଥ': return "th";
    case u'ଡ': case u'ଦ': return "d";
    case u'ଢ': case u'ଧ': return "dh";
    case u'ଣ': case u'ନ': return "n";
    case u'ପ': return "p";
    case u'ଫ': return pick({{"ph", 7}, {"f", 3}}, r);
    case u'ବ': return pick({{"b", 8}, {"v", 2}}, r);
    case u'ଭ': return "bh";
    case u'ମ': return "m";
    case u'ଯ': return pick({{"j", 7}, {"y", 3}}, r);
    case u'ର': return "r";
    case u'ଲ': case u'ଳ': return "l";
    case u'ଶ': return pick({{"sh", 6}, {"s", 4}}, r);
    case u'ଷ': return pick({{"sh", 7}, {"s", 3}}, r);
    case u'ସ': return pick({{"s", 9}, {"sh", 1}}, r);
    case u'ହ': return "h";
    case u'ୟ': return "y";
    case u'ୱ': case u'ଵ': return pick({{"w", 6}, {"v", 2}, {"b", 2}}, r);
    // A consonant not listed adds nothing.
    default: return "";
    }
}

// A vowel sign or letter; `next` is the character after it (for the nasal before a labial).
std::string_view vowel(char16_t c, char16_t next, std::mt19937& r) {
    switch (c) {
    case u'ଅ': return "a";
    case u'ଆ': case u'ା': return pick({{"a", 75}, {"aa", 25}}, r);
    case u'ଇ': case u'ି': return "i";
    case u'ଈ': case u'ୀ': return pick({{"i", 75}, {"ee", 20}, {"ii", 5}}, r);
    case u'ଉ': case u'ୁ': return "u";
    case u'ଊ': case u'ୂ': return pick({{"u", 8}, {"oo", 2}}, r);
    case u'ଋ': case u'ୃ': return pick({{"ru", 5}, {"ri", 5}}, r);
    case u'ଏ': case u'େ': return "e";
    case u'ଐ': case u'ୈ': return pick({{"ai", 7}, {"oi", 3}}, r);
    case u'ଓ': case u'ୋ': return "o";
    case u'ଔ': case u'ୌ': return pick({{"au", 6}, {"ou", 4}}, r);
    // The anusvara before a labial is mostly m, elsewhere mostly n.
    case u'ଂ': return isLabial(next) ? pick({{"m", 8}, {"n", 2}}, r) : pick({{"n", 7}, {"m", 3}}, r);
    case u'ଁ': return pick({{"n", 5}, {"", 5}}, r);
    case u'ଃ': return pick({{"h", 5}, {"", 5}}, r);
    default: return "";
    }
}

// The dependent vowel signs U+0B3E to U+0B4C, excluding the virama inside that range.
bool isSign(char16_t c) { return c >= u'\u0B3E' && c <= u'\u0B4C' && c != kVirama; }

}  // namespace

std::string looseSpelling(std::u16string_view w, std::mt19937& r) {
    std::string out;
    const auto at = [&w](std::size_t i) { return i < w.size() ? w[i] : u'\0'; };
    bool phala = false;
    std::size_t i = 0;
    while (i < w.size()) {
        const char16_t c = w[i];
        // Independent vowels, signs, marks and any other character go through vowel(), which
        // yields "" for unknown ones; they also end a phala.
        if (!isConsonant(c)) {
            out += vowel(c, at(i + 1), r);
            phala = false;
            ++i;
            continue;
        }
        // The two conjuncts consume consonant, virama and consonant, three units, and are spelled
        // as a whole.
        if (c == u'କ' && at(i + 1) == kVirama && at(i + 2) == u'ଷ') {
            out += pick({{"ksh", 45}, {"kh", 25}, {"khy", 15}, {"x", 15}}, r);
            i += 3;
        } else if (c == u'ଜ' && at(i + 1) == kVirama && at(i + 2) == u'ଞ') {
            out += pick({{"gy", 75}, {"gn", 25}}, r);
            i += 3;
        } else {
            const bool nukta = at(i + 1) == kNukta;
            out += consonant(c, nukta, phala, r);
            // A nukta after the consonant is consumed with it.
            i += nukta ? 2 : 1;
        }
        // A virama means no inherent vowel, and it marks the next consonant as a phala.
        if (at(i) == kVirama) {
            phala = true;
            ++i;
            continue;
        }
        phala = false;
        // A following vowel sign replaces the inherent a; the next pass spells it through vowel().
        if (isSign(at(i))) continue;
        // The inherent vowel: always said inside a word, at its end kept or dropped.
        const bool nasalLast = (at(i) == u'ଂ' || at(i) == u'ଁ' || at(i) == u'ଃ') && i + 1 >= w.size();
        const bool last = i >= w.size() || nasalLast;
        // At the end the a is kept or dropped at even odds; inside the word it is always written.
        out += last ? pick({{"a", 5}, {"", 5}}, r) : "a";
    }
    return out;
}

}  // namespace tamberlo::bench
