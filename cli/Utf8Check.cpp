/*
 * Validates UTF-8 incrementally: needed_, low_ and high_ carry a sequence split across chunks, so
 * the stream may be fed in any pieces and finish checks the end. A lead byte sets how many
 * continuation bytes follow and narrows the range of the first.
 */
#include "Utf8Check.h"

#include <cstdint>
#include <cstring>

namespace tamberlo::cli {

bool Utf8Check::feed(std::string_view bytes) {
    if (!valid_) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        if (needed_ == 0) {
            // ASCII runs go eight bytes at a time.
            while (end - p >= 8) {
                std::uint64_t word;
                std::memcpy(&word, p, 8);
                // Any byte with its top bit set stops the fast path; the byte-by-byte code below
                // then handles it.
                if (word & 0x8080808080808080u) break;
                p += 8;
            }
            if (p == end) break;
            const unsigned char b = *p++;
            if (b < 0x80) continue;
            low_ = 0x80;
            high_ = 0xBF;
            // C0 and C1 would give only overlong forms and F5..FF exceed U+10FFFF, so they fall to
            // the invalid branch with stray continuation bytes.
            if (b >= 0xC2 && b <= 0xDF) {
                needed_ = 1;
            } else if (b >= 0xE0 && b <= 0xEF) {
                needed_ = 2;
                if (b == 0xE0) low_ = 0xA0;          // overlong
                if (b == 0xED) high_ = 0x9F;         // surrogates
            } else if (b >= 0xF0 && b <= 0xF4) {
                needed_ = 3;
                if (b == 0xF0) low_ = 0x90;          // overlong
                if (b == 0xF4) high_ = 0x8F;         // above U+10FFFF
            } else {
                valid_ = false;
                return false;
            }
        } else {
            const unsigned char b = *p++;
            if (b < low_ || b > high_) {
                valid_ = false;
                return false;
            }
            // Only the first continuation byte has a narrowed range; later ones accept 80..BF.
            low_ = 0x80;
            high_ = 0xBF;
            --needed_;
        }
    }
    return true;
}

}  // namespace tamberlo::cli
