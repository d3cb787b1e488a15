#include "InputMarks.h"

#include <array>

#include "FlapLetters.h"

namespace tamberlo {

namespace {

bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

constexpr bool isWordEndPunctuation(char16_t c) {
    for (char16_t p : kWordEndPunctuation) {
        if (c == p) return true;
    }
    return false;
}

bool isMarker(char16_t c) { return c == kWordEndMarker || (c >= kFirstMarker && c <= kLastMarker); }

// The ASCII characters markInput may act on; anything outside ASCII is looked at too.
constexpr std::array<bool, 128> kActsOn = [] {
    std::array<bool, 128> a{};
    for (char16_t c : kWordEndPunctuation) {
        if (c < 128) a[c] = true;
    }
    a[':'] = true;
    a[kWordEndMarker] = true;
    return a;
}();

}  // namespace

bool needsMarking(std::u16string_view line) {
    unsigned hits = 0;
    for (char16_t c : line) hits |= c >= 128 ? 1u : kActsOn[c];
    return hits != 0;
}

bool holdsBrace(std::u16string_view line) {
    unsigned hits = 0;
    for (char16_t c : line) hits |= (c == u'{') | (c == u'}');
    return hits != 0;
}

void markInput(std::u16string_view input, std::u16string& line) {
    line.clear();
    line.reserve(input.size() + input.size() / 8 + 1);
    const std::size_t n = input.size();
    // Whether the colon at i is the colon: nothing after it in the word.
    auto isColon = [&](std::size_t i) { return i + 1 == n || !isAsciiLetter(input[i + 1]); };
    auto endsWord = [&](std::size_t i) {
        return isWordEndPunctuation(input[i]) || (input[i] == u':' && isColon(i));
    };
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t c = input[i];
        if (c == kWordEndMarker) {
            // Typed, it stays: a character of its own that the renderings write back as it.
            line.push_back(kTypedWordEnd);
            continue;
        }
        if (isMarker(c)) {
            line.push_back(kLiteralMarker);
            line.push_back(c);
            continue;
        }
        if (endsWord(i) && i > 0 && !endsWord(i - 1)) {
            // A run of punctuation ends the word before it when a letter does not follow it.
            std::size_t end = i;
            while (end < n && endsWord(end)) ++end;
            const bool flap = c == u'.' && (input[i - 1] == u'D' ||
                                            (input[i - 1] == u'h' && i >= 2 && input[i - 2] == u'D'));
            if ((end == n || !isAsciiLetter(input[end])) && !flap) line.push_back(kWordEndMarker);
        }
        line.push_back(c == u':' && !isColon(i) ? u'H' : c);
    }
}

}  // namespace tamberlo
