#include "OutputEncoding.h"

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
    // Every character has its code, as nearly always: written straight in.
    const std::size_t start = out.size();
    out.resize(start + converted.size());
    char* bytes = out.data() + start;
    // First the common case of characters that are their own code (below 80 and A0-FF),
    // narrowed in one branch-free pass the compiler vectorises.
    unsigned other = 0;
    for (std::size_t k = 0; k < converted.size(); ++k) {
        const unsigned c = converted[k];
        bytes[k] = static_cast<char>(c);
        other |= static_cast<unsigned>(c >= 0x80) & static_cast<unsigned>(c - 0xA0 >= 0x60);
    }
    if (!other) return;
    std::size_t i = 0;
    for (; i < converted.size(); ++i) {
        const char16_t c = converted[i];
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            bytes[i] = static_cast<char>(c);
            continue;
        }
        const int code = charToCp1252(c);
        if (code < 0) break;
        bytes[i] = static_cast<char>(code);
    }
    if (i == converted.size()) return;
    out.resize(start + i);
    for (; i < converted.size();) {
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

// The same bytes as encodeUtf8, written straight into the end of out.
void appendUtf8(std::u16string_view converted, std::string& out) {
    const std::size_t start = out.size();
    out.resize(start + 3 * converted.size());  // at most three bytes per unit
    char* o = out.data() + start;
    for (std::size_t i = 0; i < converted.size();) {
        const char16_t unit = converted[i];
        if (unit < 0x80) {
            *o++ = static_cast<char>(unit);
            ++i;
            continue;
        }
        std::size_t units = 1;
        char32_t cp = codePointAt(converted, i, &units);
        i += units;
        if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;  // a lone surrogate has no UTF-8 form
        if (cp < 0x800) {
            *o++ = static_cast<char>(0xC0 | (cp >> 6));
            *o++ = static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            *o++ = static_cast<char>(0xE0 | (cp >> 12));
            *o++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *o++ = static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            *o++ = static_cast<char>(0xF0 | (cp >> 18));
            *o++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            *o++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *o++ = static_cast<char>(0x80 | (cp & 0x3F));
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
