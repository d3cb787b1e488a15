// Glyph strings written as upper-case hex codes ("4C E7"), so that failures read like the
// glyph table.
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
