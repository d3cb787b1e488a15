#include "InputMarks.h"

#include <algorithm>
#include <iterator>

#include "MarkerCharacters.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Whether markInput may act on the character.
constexpr unsigned mayMark(char16_t c) {
    return (c == u',') | (c == u'.') | (c == u';') | (c == u'?') | (c == u'!') | (c == u')') |
           (c == u'\u201D') | (c == u'\u2019') | (c == u':') | (c == kWordEndMarker) |
           (static_cast<char16_t>(c - kFirstMarker) <= kLastMarker - kFirstMarker);
}
static_assert((u',' | 2) == u'.');  // tested as one
static_assert([] {
    for (char16_t p : kWordEndPunctuation) {
        if (!mayMark(p)) return false;
    }
    return true;
}());

// Whether markInput changes the line at a character it may act on: a marker, a colon, or
// punctuation that a letter does not follow (which may end a word). Punctuation right before
// a letter is left as it stands.
bool changesAt(std::u16string_view line, std::size_t i) {
    return !isWordEndPunctuation(line[i]) || i + 1 == line.size() || !isAsciiLetter(line[i + 1]);
}

#if defined(__SSE2__)
// lineMarks of a line in ASCII, sixteen characters at a time as bytes, without a branch per
// character (a branch on punctuation is mispredicted at almost every word): kBrace and
// kMarking, or kNotAscii when the line holds a character outside ASCII.
enum : unsigned { kBrace = 1, kMarking = 2, kNotAscii = 4 };
unsigned asciiLineMarks(std::u16string_view line) {
    auto all16 = [](char16_t c) { return _mm_set1_epi16(static_cast<short>(c)); };
    auto all8 = [](char c) { return _mm_set1_epi8(c); };
    __m128i wide = _mm_setzero_si128();
    __m128i braces = _mm_setzero_si128();
    __m128i marks = _mm_setzero_si128();
    // Sixteen characters from p, and the one after each (p[1] to p[16]).
    auto block = [&](const char16_t* p) {
        auto load = [](const char16_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); };
        const __m128i lo = load(p);
        const __m128i hi = load(p + 8);
        wide = _mm_or_si128(wide, _mm_or_si128(lo, hi));
        const __m128i x = _mm_packus_epi16(lo, hi);
        const __m128i next = _mm_packus_epi16(load(p + 1), load(p + 9));
        auto is = [&](char c) { return _mm_cmpeq_epi8(x, all8(c)); };
        braces = _mm_or_si128(braces, _mm_or_si128(is('{'), is('}')));
        // "," and "." are one bit apart.
        const __m128i punctuation =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(_mm_andnot_si128(all8(2), x), all8(',')), is(';')),
                         _mm_or_si128(_mm_or_si128(is('?'), is('!')), is(')')));
        // An ASCII letter: (c | 0x20) - 'a' below 26. A character outside ASCII packs to 0 or
        // 0xFF, neither of which passes.
        const __m128i folded = _mm_sub_epi8(_mm_or_si128(next, all8(0x20)), all8('a'));
        const __m128i letterNext = _mm_cmpeq_epi8(_mm_min_epu8(folded, all8(25)), folded);
        marks = _mm_or_si128(marks, _mm_or_si128(_mm_andnot_si128(letterNext, punctuation),
                                                 _mm_or_si128(is(':'), is(static_cast<char>(kWordEndMarker)))));
    };
    const char16_t* data = line.data();
    const std::size_t n = line.size();
    bool lastMarks = false;
    if (n >= 17) {
        std::size_t i = 0;
        for (; i + 17 <= n; i += 16) block(data + i);
        // The rest as the block before the last character, again in part; the last character
        // on its own, as it has no character after it.
        if (i + 1 < n) block(data + n - 17);
        const char16_t last = data[n - 1];
        braces = _mm_or_si128(braces, _mm_set1_epi16((last == u'{' || last == u'}') ? -1 : 0));
        wide = _mm_or_si128(wide, all16(last));
        lastMarks = mayMark(last);
    } else {
        // A short line, with spaces after its end: a space is no letter, as the end is none.
        char16_t padded[32];
        std::fill(std::begin(padded), std::end(padded), u' ');
        std::copy(data, data + n, padded);
        block(padded);
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(wide, all16(0xFF80)), _mm_setzero_si128())) != 0xFFFF) {
        return kNotAscii;
    }
    return (_mm_movemask_epi8(braces) != 0 ? kBrace : 0u) |
           (lastMarks || _mm_movemask_epi8(marks) != 0 ? kMarking : 0u);
}
#endif

}  // namespace

LineMarks lineMarks(std::u16string_view line) {
#if defined(__SSE2__)
    const unsigned ascii = asciiLineMarks(line);
    if (!(ascii & kNotAscii)) return {(ascii & kBrace) != 0, (ascii & kMarking) != 0};
#endif
    LineMarks marks;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char16_t c = line[i];
        marks.brace = marks.brace || c == u'{' || c == u'}';
        marks.marking = marks.marking || (mayMark(c) && changesAt(line, i));
    }
    return marks;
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
