#include "LooseKeys.h"

#include <array>

namespace tamberlo::suggest {

namespace {

constexpr char16_t kVirama = u'\u0B4D';
constexpr char16_t kNukta = u'\u0B3C';
constexpr char16_t kZwnj = u'\u200C';
constexpr char16_t kZwj = u'\u200D';

// One part of a word: how most people type it, and the ways people type it folded into the
// key's letters (c for ଚ and ଛ, s for the three sibilants, f for ph, b for v and w, ...).
struct Part {
    std::string_view ear;
    std::array<std::string_view, 4> keys{};
};

bool isConsonant(char16_t c) {
    return (c >= u'\u0B15' && c <= u'\u0B39') || c == u'\u0B5C' || c == u'\u0B5D' || c == u'\u0B5F' ||
           c == u'\u0B71';
}

// A consonant on its own (not a phala); {} for a code point that is no consonant.
Part consonantPart(char16_t c) {
    switch (c) {
    case u'କ': return {"k", {"k"}};
    case u'ଖ': return {"kh", {"kh"}};
    case u'ଗ': return {"g", {"g"}};
    case u'ଘ': return {"gh", {"gh"}};
    case u'ଙ': return {"n", {"n"}};
    case u'ଚ': return {"ch", {"c"}};
    case u'ଛ': return {"chh", {"c"}};
    case u'ଜ': return {"j", {"j"}};
    case u'ଝ': return {"jh", {"jh"}};
    case u'ଞ': return {"n", {"n"}};
    case u'ଟ': return {"t", {"t"}};
    case u'ଠ': return {"th", {"th"}};
    case u'ଡ': return {"d", {"d"}};
    case u'ଢ': return {"dh", {"dh"}};
    case u'ଣ': return {"n", {"n"}};
    case u'ତ': return {"t", {"t"}};
    case u'ଥ': return {"th", {"th"}};
    case u'ଦ': return {"d", {"d"}};
    case u'ଧ': return {"dh", {"dh"}};
    case u'ନ': return {"n", {"n"}};
    case u'ପ': return {"p", {"p"}};
    case u'ଫ': return {"ph", {"f"}};
    case u'ବ': return {"b", {"b"}};
    case u'ଭ': return {"bh", {"bh"}};
    case u'ମ': return {"m", {"m"}};
    case u'ଯ': return {"j", {"j", "y"}};
    case u'ର': return {"r", {"r"}};
    case u'ଲ': return {"l", {"l"}};
    case u'ଳ': return {"l", {"l"}};
    case u'ଵ': return {"b", {"b"}};
    case u'ଶ': return {"sh", {"s"}};
    case u'ଷ': return {"sh", {"s"}};
    case u'ସ': return {"s", {"s"}};
    case u'ହ': return {"h", {"h"}};
    case u'\u0B5C': return {"d", {"d", "r"}};
    case u'\u0B5D': return {"dh", {"dh", "rh", "r"}};
    case u'ୟ': return {"y", {"y"}};
    case u'ୱ': return {"w", {"b"}};
    default: return {};
    }
}

// A vowel, as a sign or a letter of its own; {} for anything else.
Part vowelPart(char16_t c) {
    switch (c) {
    case u'ଅ': return {"a", {"a"}};
    case u'ଆ': case u'ା': return {"a", {"a"}};
    case u'ଇ': case u'ି': return {"i", {"i"}};
    case u'ଈ': case u'ୀ': return {"i", {"i"}};
    case u'ଉ': case u'ୁ': return {"u", {"u"}};
    case u'ଊ': case u'ୂ': return {"u", {"u"}};
    case u'ଋ': case u'ୃ': return {"ru", {"ru", "ri"}};
    case u'ଏ': case u'େ': return {"e", {"e"}};
    case u'ଐ': case u'ୈ': return {"ai", {"ai", "oi"}};
    case u'ଓ': case u'ୋ': return {"o", {"o"}};
    case u'ଔ': case u'ୌ': return {"au", {"au"}};
    case u'ଂ': return {"n", {"n", "m"}};
    case u'ଁ': return {"n", {"n", ""}};
    case u'ଃ': return {"h", {"h", ""}};
    default: return {};
    }
}

bool isDependentSign(char16_t c) {
    return (c >= u'\u0B3E' && c <= u'\u0B4C') || c == u'\u0B56' || c == u'\u0B57' || c == u'\u0B62' ||
           c == u'\u0B63';
}

// The parts of an Odia word in order. Characters that are no Odia letters are left out.
std::vector<Part> partsOf(std::u16string_view w) {
    std::vector<Part> parts;
    const auto at = [&w](std::size_t i) { return i < w.size() ? w[i] : u'\0'; };
    std::size_t i = 0;
    bool afterVirama = false;  // the last consonant took a virama: this one is a phala
    while (i < w.size()) {
        char16_t c = w[i];
        if (!isConsonant(c)) {
            const Part v = vowelPart(c);
            if (!v.ear.empty()) parts.push_back(v);
            afterVirama = false;
            ++i;
            continue;
        }
        // A consonant, its nukta, and the two conjuncts people spell as units.
        Part p;
        if (c == u'କ' && at(i + 1) == kVirama && at(i + 2) == u'ଷ') {
            p = {"ksh", {"ks", "kh", "khy", "ksy"}};
            i += 3;
        } else if (c == u'ଜ' && at(i + 1) == kVirama && at(i + 2) == u'ଞ') {
            p = {"gy", {"gy", "gn", "jn"}};
            i += 3;
        } else {
            if (at(i + 1) == kNukta) {
                if (c == u'ଡ') c = u'\u0B5C';
                if (c == u'ଢ') c = u'\u0B5D';
                if (c == u'ଯ') c = u'ୟ';
                ++i;
            }
            p = consonantPart(c);
            if (afterVirama && (c == u'ଯ' || c == u'ୟ')) p = {"y", {"y"}};
            if (afterVirama && (c == u'ୱ' || c == u'ଵ')) p = {"w", {"b"}};
            ++i;
        }
        parts.push_back(p);
        while (at(i) == kZwj || at(i) == kZwnj) ++i;
        if (at(i) == kVirama) {
            ++i;
            while (at(i) == kZwj || at(i) == kZwnj) ++i;
            afterVirama = true;
            continue;
        }
        afterVirama = false;
        if (!isDependentSign(at(i))) parts.push_back({"a", {"a"}});  // the inherent vowel
    }
    return parts;
}

bool isVowelLetter(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

bool takesAspiration(char c) {
    return c == 'k' || c == 'g' || c == 'c' || c == 'j' || c == 't' || c == 'd' || c == 'p' || c == 'b';
}

// One Roman folding rule: what is typed, and the key's letters for it.
struct RomanRule {
    std::string_view typed;
    std::string_view key;
};
// Longest first where one typed form starts another.
constexpr RomanRule kRomanRules[] = {
    {"chh", "c"}, {"ch", "c"}, {"sh", "s"}, {"ph", "f"}, {"aa", "a"}, {"ii", "i"}, {"ee", "i"},
    {"uu", "u"},  {"oo", "u"}, {"ou", "au"}, {"x", "ks"}, {"v", "b"}, {"w", "b"},  {"z", "j"},
    {"q", "k"},
};

}  // namespace

std::string finishKey(std::string k, KeyStrength strength, bool whole) {
    // A glide y between i and a vowel comes and goes with the writer (priya, odiya).
    std::string out;
    out.reserve(k.size());
    for (std::size_t i = 0; i < k.size(); ++i) {
        if (k[i] == 'y' && i > 0 && k[i - 1] == 'i' && i + 1 < k.size() && isVowelLetter(k[i + 1])) continue;
        out.push_back(k[i]);
    }
    if (strength != KeyStrength::Close) {
        std::string wide;
        wide.reserve(out.size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            if (out[i] == 'h' && i > 0 && takesAspiration(out[i - 1])) continue;
            if (!wide.empty() && wide.back() == out[i]) continue;
            wide.push_back(out[i]);
        }
        out = std::move(wide);
    }
    if (strength == KeyStrength::Skeleton) {
        std::string bare;
        for (std::size_t i = 0; i < out.size(); ++i) {
            if (out[i] != 'a' || i == 0) bare.push_back(out[i]);
        }
        return bare;
    }
    if (whole && out.size() > 1 && out.back() == 'a') out.pop_back();
    return out;
}

std::vector<std::string> odiaKeys(std::u16string_view odia, KeyStrength strength) {
    std::vector<std::string> keys{std::string()};
    for (const Part& p : partsOf(odia)) {
        // An unused way is a null view; "" (ଁ left out) is a way.
        std::size_t options = 1;
        while (options < p.keys.size() && p.keys[options].data() != nullptr) ++options;
        // Past the limit, only the first way of writing each further part.
        if (keys.size() * options > kMaxKeys) options = 1;
        std::vector<std::string> next;
        next.reserve(keys.size() * options);
        for (const std::string& k : keys) {
            for (std::size_t o = 0; o < options; ++o) next.push_back(k + std::string(p.keys[o]));
        }
        keys = std::move(next);
    }
    std::vector<std::string> finished;
    for (std::string& k : keys) {
        std::string f = finishKey(std::move(k), strength);
        bool seen = false;
        for (const std::string& e : finished) seen = seen || e == f;
        if (!seen && !f.empty()) finished.push_back(std::move(f));
    }
    return finished;
}

std::string odiaLetters(std::u16string_view odia) {
    std::string letters;
    for (const Part& p : partsOf(odia)) letters += p.keys[0];
    return letters;
}

std::string earSpelling(std::u16string_view odia) {
    std::string ear;
    for (const Part& p : partsOf(odia)) ear += p.ear;
    return ear;
}

std::string lowerRomanLetters(std::u16string_view roman) {
    std::string lower;
    lower.reserve(roman.size());
    for (char16_t c : roman) {
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        if (c >= u'a' && c <= u'z') lower.push_back(static_cast<char>(c));
    }
    return lower;
}

std::string romanLetters(std::u16string_view roman) {
    const std::string lower = lowerRomanLetters(roman);
    std::string letters;
    letters.reserve(lower.size() + 2);
    std::size_t i = 0;
    while (i < lower.size()) {
        bool matched = false;
        for (const RomanRule& r : kRomanRules) {
            if (std::string_view(lower).substr(i).starts_with(r.typed)) {
                letters += r.key;
                i += r.typed.size();
                matched = true;
                break;
            }
        }
        if (!matched) letters.push_back(lower[i++]);
    }
    return letters;
}

std::string romanKey(std::u16string_view roman, KeyStrength strength, bool whole) {
    return finishKey(romanLetters(roman), strength, whole);
}

}  // namespace tamberlo::suggest
