// The bulk paths of reading and writing text: ASCII bytes found and widened to UTF-16, and
// UTF-16 units narrowed to the Windows-1252 bytes they are. Nearly every byte read is ASCII and
// nearly every glyph code written is its own Windows-1252 byte, so these are taken sixteen
// bytes (eight units) at a time where the processor has SSE2, one at a time elsewhere, and the
// slow paths only where a run ends.
#pragma once

#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tamberlo {

// How many of the first `size` bytes are ASCII (below 80) before the first one that is not.
inline std::size_t asciiPrefix(const char* data, std::size_t size) {
    std::size_t i = 0;
#if defined(__SSE2__)
    if (size >= 16) {
        for (; i + 16 <= size; i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
            if (const int high = _mm_movemask_epi8(v)) return i + static_cast<std::size_t>(__builtin_ctz(high));
        }
        if (i == size) return size;
        // The last bytes as one block that overlaps the ASCII ones before them.
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + size - 16));
        const int high = _mm_movemask_epi8(v);
        return high ? size - 16 + static_cast<std::size_t>(__builtin_ctz(high)) : size;
    }
#endif
    for (; i < size; ++i) {
        if (static_cast<unsigned char>(data[i]) >= 0x80) return i;
    }
    return size;
}

// Widens the ASCII start of `bytes` (as asciiPrefix finds it) into `out` in one pass and
// returns its length; nothing after it is written.
inline std::size_t widenAsciiPrefix(const char* bytes, std::size_t size, char16_t* out) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    if (size >= 16) {
        for (; i + 16 <= size; i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
            if (_mm_movemask_epi8(v)) break;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(v, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(v, zero));
        }
        if (i + 16 > size && i < size) {
            // The last 16 again, overlapping units already written with the same values.
            const std::size_t at = size - 16;
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
            if (!_mm_movemask_epi8(v)) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_unpacklo_epi8(v, zero));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at + 8), _mm_unpackhi_epi8(v, zero));
                return size;
            }
        }
    } else if (size >= 8) {
        const __m128i first = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes));
        const __m128i last = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes + size - 8));
        if (!_mm_movemask_epi8(_mm_or_si128(first, last))) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(first, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + size - 8), _mm_unpacklo_epi8(last, zero));
            return size;
        }
    }
#endif
    for (; i < size; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x80) break;
        out[i] = b;
    }
    return i;
}

#if defined(__SSE2__)
// Eight units as bytes (any unit above FF as FF), and a mask with two bits for each unit that
// is not its own Windows-1252 code: a high byte other than 0, or 80-9F (value >> 5 == 4).
inline int narrowEight(const char16_t* units, char* out) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units));
    const __m128i zero = _mm_setzero_si128();
    const __m128i bad = _mm_or_si128(_mm_cmpeq_epi16(_mm_srli_epi16(v, 5), _mm_set1_epi16(4)),
                                     _mm_cmpgt_epi16(_mm_srli_epi16(v, 8), zero));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(v, zero));
    return _mm_movemask_epi8(bad);
}
#endif

// Writes the bytes of the leading units that are their own Windows-1252 code (below 80, or
// A0-FF) and returns how many there are. Bytes beyond that count may be written too (within
// `size`), to be overwritten by the caller.
inline std::size_t narrowOwnCodes(const char16_t* units, std::size_t size, char* out) {
    std::size_t i = 0;
#if defined(__SSE2__)
    if (size >= 8) {
        for (; i + 8 <= size; i += 8) {
            if (const int bad = narrowEight(units + i, out + i)) {
                return i + static_cast<std::size_t>(__builtin_ctz(bad)) / 2;
            }
        }
        if (i == size) return size;
        // The last eight, overlapping units already written with the same bytes.
        const std::size_t at = size - 8;
        const int bad = narrowEight(units + at, out + at);
        return bad ? at + static_cast<std::size_t>(__builtin_ctz(bad)) / 2 : size;
    }
#endif
    for (; i < size; ++i) {
        const char16_t c = units[i];
        if (c >= 0x100 || (c >= 0x80 && c < 0xA0)) return i;
        out[i] = static_cast<char>(c);
    }
    return size;
}

}  // namespace tamberlo
