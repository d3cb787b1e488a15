#include "OutputEncoding.h"

#include <array>
#include <cstring>

#include "AsciiRuns.h"
#include "TextDecoding.h"
#include "Windows1252.h"

namespace tamberlo::cli {

namespace {

// Appends space-separated upper-case hex tokens to the end of one output line.
class HexTokens {
public:
    explicit HexTokens(std::string& out) : out_(out), lineStart_(out.size()) {}

    void add(char32_t value, int minDigits) {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        char digits[8];
        int n = 0;
        do {
            digits[n++] = kDigits[value & 0xF];
            value >>= 4;
        } while (value != 0 || n < minDigits);
        if (out_.size() > lineStart_) out_.push_back(' ');
        while (n > 0) out_.push_back(digits[--n]);
    }

private:
    std::string& out_;
    std::size_t lineStart_;
};

void appendLegacyBytes(std::u16string_view converted, std::string& out,
                       std::vector<std::size_t>& unwritable) {
    // Every character has its code, as nearly always: written straight in. Most are their own
    // code (below 80 and A0-FF) and go in runs; the few others (the characters of 80-9F) are
    // looked up one by one.
    const std::size_t start = out.size();
    const std::size_t size = converted.size();
    out.resize(start + size);
    char* bytes = out.data() + start;
    std::size_t i = 0;
    for (;;) {
        i += narrowOwnCodes(converted.data() + i, size - i, bytes + i);
        if (i == size) return;
        const int code = charToCp1252(converted[i]);
        if (code < 0) break;
        bytes[i++] = static_cast<char>(code);
    }
    out.resize(start + i);
    for (; i < size;) {
        std::size_t units = 1;
        const int code = charToCp1252(converted[i]);
        if (code >= 0) {
            out.push_back(static_cast<char>(code));
        } else {
            codePointAt(converted, i, &units);
            unwritable.push_back(i);
        }
        i += units;
    }
}

// Two digits are always a glyph code, so a character without one takes at least three,
// even the few C1 controls below 100.
void appendLegacyHex(std::u16string_view converted, std::string& out) {
    HexTokens tokens(out);
    for (std::size_t i = 0; i < converted.size();) {
        std::size_t units = 1;
        const int code = charToCp1252(converted[i]);
        if (code >= 0) {
            tokens.add(static_cast<char32_t>(code), 2);
        } else {
            tokens.add(codePointAt(converted, i, &units), 3);
        }
        i += units;
    }
}

void appendCodePoints(std::u16string_view converted, std::string& out) {
    HexTokens tokens(out);
    for (std::size_t i = 0; i < converted.size();) {
        std::size_t units = 1;
        tokens.add(codePointAt(converted, i, &units), 4);
        i += units;
    }
}

// The UTF-8 bytes of the Odia block (U+0B00-0B7F), three for each and a fourth to make
// four, so that one copy of four bytes writes a letter.
constexpr std::size_t kOdiaBlock = 0x0B00;
constexpr auto kOdiaUtf8 = [] {
    std::array<std::array<char, 4>, 0x80> t{};
    for (std::size_t k = 0; k < t.size(); ++k) {
        const std::size_t c = kOdiaBlock + k;
        t[k] = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                static_cast<char>(0x80 | (c & 0x3F)), 0};
    }
    return t;
}();

// The same bytes as encodeUtf8, written straight into the end of out. Odia comes from the
// table above; only a surrogate needs the general look.
void appendUtf8(std::u16string_view converted, std::string& out) {
    const std::size_t start = out.size();
    // At most three bytes per unit, and one over for the last Odia letter's copy of four.
    out.resize(start + 3 * converted.size() + 1);
    char* o = out.data() + start;
    const std::size_t size = converted.size();
    for (std::size_t i = 0; i < size;) {
        const char16_t unit = converted[i];
        if (static_cast<std::size_t>(unit) - kOdiaBlock < kOdiaUtf8.size()) {
            std::memcpy(o, kOdiaUtf8[unit - kOdiaBlock].data(), 4);
            o += 3;
            ++i;
            continue;
        }
        if (unit < 0x80) {
            *o++ = static_cast<char>(unit);
            ++i;
            continue;
        }
        if (unit < 0x800) {
            o[0] = static_cast<char>(0xC0 | (unit >> 6));
            o[1] = static_cast<char>(0x80 | (unit & 0x3F));
            o += 2;
            ++i;
            continue;
        }
        char32_t cp = unit;
        if (unit >= 0xD800 && unit <= 0xDFFF) {
            std::size_t units = 1;
            cp = codePointAt(converted, i, &units);
            i += units;
            if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;  // a lone surrogate has no UTF-8 form
        } else {
            ++i;
        }
        if (cp < 0x10000) {
            o[0] = static_cast<char>(0xE0 | (cp >> 12));
            o[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            o[2] = static_cast<char>(0x80 | (cp & 0x3F));
            o += 3;
        } else {
            o[0] = static_cast<char>(0xF0 | (cp >> 18));
            o[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            o[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            o[3] = static_cast<char>(0x80 | (cp & 0x3F));
            o += 4;
        }
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
}

}  // namespace

void appendLine(std::u16string_view converted, OutputForm form, std::string& out,
                std::vector<std::size_t>& unwritable) {
    if (form.target == Target::Legacy) {
        if (form.hex) {
            appendLegacyHex(converted, out);
        } else {
            appendLegacyBytes(converted, out, unwritable);
        }
    } else {
        if (form.hex) {
            appendCodePoints(converted, out);
        } else {
            appendUtf8(converted, out);
        }
    }
}

}  // namespace tamberlo::cli
