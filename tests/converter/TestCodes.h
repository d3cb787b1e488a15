// Glyph strings written as upper-case hex codes ("4C E7"), so that failures read like the
// glyph table; Unicode text as code points ("U+0B15 U+0B4D"), as Odia marks do not print alone.
#pragma once

#include <cstdio>
#include <string>

#include "GlyphString.h"
#include "Windows1252.h"

inline std::string hexCodes(const tamberlo::GlyphString& glyphs) {
    std::string out;
    for (char16_t c : glyphs) {
        const int code = tamberlo::charToCp1252(c);
        char buf[8];
        std::snprintf(buf, sizeof buf, code >= 0 ? "%02X" : "U+%04X", code >= 0 ? code : c);
        if (!out.empty()) out += ' ';
        out += buf;
    }
    return out;
}

inline std::u16string u16(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

inline std::string narrow(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) out += c < 128 ? static_cast<char>(c) : '?';
    return out;
}

inline std::string codePoints(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
        if (!out.empty()) out += ' ';
        out += buf;
    }
    return out;
}

// Input lines as ASCII, with other characters as \uXXXX, so that failures show copied Odia.
inline std::string escaped(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) {
        if (c >= 32 && c < 127) {
            out += static_cast<char>(c);
            continue;
        }
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
        out += buf;
    }
    return out;
}
