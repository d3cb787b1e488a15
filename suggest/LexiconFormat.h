// The layout of the compiled lexicon file, shared by the builder and the loader. Everything is
// little-endian 32-bit words, so that the file is used as it lies in memory once checked:
//   header (8 magic bytes, then the counts and a checksum of the rest),
//   the words, sorted by their Odia (so the spell check is a binary search),
//   the close keys, the wide keys and the skeletons (LooseKeys.h), each sorted by key text and
//   then by frequency rank,
//   the Odia pool (UTF-16 units, padded to 4 bytes) and the ASCII pool (Roman spellings, keys).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tamberlo::suggest {

inline constexpr std::string_view kLexiconMagic = "TMBLEX03";

struct LexiconHeader {
    char magic[8];
    std::uint32_t wordCount;
    std::uint32_t keyCount[3];  // close, wide, skeleton
    std::uint32_t odiaUnits;
    std::uint32_t asciiBytes;
    std::uint32_t checksum;  // FNV-1a over every byte after the header
};
static_assert(sizeof(LexiconHeader) == 36);

struct WordRecord {
    std::uint32_t odiaOffset;  // in UTF-16 units of the Odia pool
    std::uint32_t romanOffset;  // in bytes of the ASCII pool
    std::uint32_t lengths;  // Odia units in the low 16 bits, Roman bytes in the high 16
    std::uint32_t rank;     // 1 for the most frequent word; 0 when its frequency is unknown
};
static_assert(sizeof(WordRecord) == 16);

struct KeyRecord {
    std::uint32_t keyOffset;  // in bytes of the ASCII pool
    std::uint32_t lengthAndWord;  // key bytes in the low 8 bits, the word's index above them
    std::uint32_t keyLength() const { return lengthAndWord & 0xFF; }
    std::uint32_t word() const { return lengthAndWord >> 8; }
};
static_assert(sizeof(KeyRecord) == 8);

inline constexpr std::uint32_t kMaxKeyLength = 0xFF;
inline constexpr std::uint32_t kMaxWords = 1u << 24;

inline std::uint32_t fnv1a(const unsigned char* data, std::size_t size) {
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) {
        h ^= data[i];
        h *= 16777619u;
    }
    return h;
}

}  // namespace tamberlo::suggest
