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
    std::size_t i = 0;
    for (; i < converted.size(); ++i) {
        const char16_t c = converted[i];
        if (c < 0x80) {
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
            out += encodeUtf8(converted);
        }
    }
}

}  // namespace tamberlo::cli
