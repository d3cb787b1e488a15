/*
 * Reads text bytes into UTF-16 and writes UTF-16 back out as UTF-8. decodeText tries strict UTF-8
 * first and, if any sequence fails, reads the whole input as Windows-1252 instead, so decoding
 * never fails. encodeUtf8 walks the text one code point at a time with codePointAt, which joins
 * surrogate pairs.
 */
#include "TextDecoding.h"

#include "Windows1252.h"

namespace tamberlo {

namespace {

// A code point from U+10000 is split into a surrogate pair; for example, U+1F600 less 0x10000 is
// 0xF600, giving 0xD800+0x3D = D83D and 0xDC00+0x200 = DE00.
void appendCodePoint(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

}  // namespace

std::optional<std::u16string> decodeUtf8(std::string_view bytes) {
    std::u16string out;
    // UTF-16 never needs more units than the UTF-8 input has bytes, so one unit per byte is
    // enough.
    out.reserve(bytes.size());
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        if (b0 < 0x80) {
            out.push_back(b0);
            ++i;
            continue;
        }
        int extra;
        char32_t cp;
        char32_t min;
        // The lead byte sets the count of continuation bytes and the lowest value that length may
        // encode; a stray continuation byte (80-BF) or a lead from F8 falls to the else branch and
        // fails.
        if ((b0 & 0xE0) == 0xC0) {
            extra = 1; cp = b0 & 0x1F; min = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            extra = 2; cp = b0 & 0x0F; min = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            extra = 3; cp = b0 & 0x07; min = 0x10000;
        } else {
            return std::nullopt;
        }
        // The last byte of the sequence is at i + extra, so a sequence cut short at the end of the
        // input is rejected.
        if (i + extra >= n) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(bytes[i + k]);
            if ((b & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (b & 0x3F);
        }
        // Rejects overlong forms (C0 80 gives 0, below 0x80), values past U+10FFFF, and encoded
        // surrogates such as ED A0 80.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        appendCodePoint(out, cp);
        i += extra + 1;
    }
    return out;
}

DecodedText decodeText(std::string_view bytes) {
    // A single bad sequence anywhere sends the whole input to Windows-1252, not just that part.
    if (auto utf8 = decodeUtf8(bytes)) return {std::move(*utf8), TextEncoding::Utf8};
    return {fromCp1252(bytes), TextEncoding::Windows1252};
}

char32_t codePointAt(std::u16string_view text, std::size_t i, std::size_t* units) {
    const char16_t c = text[i];
    // A high surrogate at the end of the text, or one not followed by a low surrogate, is returned
    // alone with a length of 1, as is a lone low surrogate.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) {
        const char16_t d = text[i + 1];
        if (d >= 0xDC00 && d <= 0xDFFF) {
            if (units) *units = 2;
            return 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (d - 0xDC00);
        }
    }
    if (units) *units = 1;
    return c;
}

std::string encodeUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t units = 1;
        char32_t cp = codePointAt(text, i, &units);
        i += units;
        if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;  // a lone surrogate has no UTF-8 form
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace tamberlo
