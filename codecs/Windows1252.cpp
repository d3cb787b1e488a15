/*
 * Converts between Windows-1252 codes and UTF-16 units. Codes 80-9F go through the 32-entry
 * kHighControls table, and every other code is the character of the same value. The reverse
 * direction inverts that table once, on first use.
 */
#include "Windows1252.h"

#include <array>
#include <cstdint>

namespace tamberlo {

namespace {

// Codes 80-9F; the undefined ones hold the C1 control of the same value.
constexpr std::array<char16_t, 32> kHighControls = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

}  // namespace

char16_t cp1252ToChar(unsigned char code) {
    if (code >= 0x80 && code <= 0x9F) return kHighControls[code - 0x80];
    return static_cast<char16_t>(code);
}

int charToCp1252(char16_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return ch;
    // The characters of codes 80-9F, by their value: all lie below U+2200.
    static constexpr std::size_t kSpan = 0x2200;
    // Built on the first call that gets past the fast path. A 0 entry means the character has no
    // code, which works because every stored code is 80 or above; for example, entry U+2122 holds
    // 0x80 + 25 = 0x99.
    static const std::array<std::uint8_t, kSpan> codes = [] {
        std::array<std::uint8_t, kSpan> t{};
        for (std::size_t i = 0; i < kHighControls.size(); ++i) t[kHighControls[i]] = static_cast<std::uint8_t>(0x80 + i);
        return t;
    }();
    // U+0080 through U+009F have no code unless they are one of the five C1 controls held in the
    // table; they return -1.
    return ch < kSpan && codes[ch] != 0 ? codes[ch] : -1;
}

std::u16string fromCp1252(std::string_view bytes) {
    std::u16string out;
    out.resize(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out[i] = cp1252ToChar(static_cast<unsigned char>(bytes[i]));
    }
    return out;
}

bool toCp1252(std::u16string_view text, std::string& out, std::size_t* badIndex) {
    // On failure, out keeps the codes of the characters before the bad one.
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int code = charToCp1252(text[i]);
        if (code < 0) {
            if (badIndex) *badIndex = i;
            return false;
        }
        out.push_back(static_cast<char>(code));
    }
    return true;
}

std::u16string glyphsFromCodes(std::string_view codes) { return fromCp1252(codes); }

}  // namespace tamberlo
