// The compiled lexicon in memory: Odia words (in the form of normaliseOdiaWord) with their exact
// Roman spellings and frequency ranks, found by loose key or by their Odia. Read-only once made; safe to share between
// threads.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "LexiconFormat.h"
#include "LooseKeys.h"

namespace tamberlo::suggest {

class Lexicon {
public:
    // Checks the bytes of a compiled lexicon through and through. On failure gives null and
    // says what is wrong in `error`.
    static std::unique_ptr<Lexicon> fromBytes(std::string_view bytes, std::string& error);

    std::uint32_t size() const { return header_.wordCount; }
    std::u16string_view odia(std::uint32_t word) const;
    std::string_view roman(std::uint32_t word) const;
    std::uint32_t rank(std::uint32_t word) const { return words_[word].rank; }

    // The words with this key, most frequent first.
    std::span<const KeyRecord> withKey(KeyStrength strength, std::string_view key) const;
    std::string_view keyOf(const KeyRecord& r) const {
        return std::string_view(ascii_).substr(r.keyOffset, r.keyLength());
    }

    // The word's index, or -1 when the lexicon does not hold it.
    std::int64_t find(std::u16string_view odia) const;
    bool contains(std::u16string_view odia) const { return find(odia) >= 0; }

    // Bytes held.
    std::size_t memoryBytes() const;

private:
    Lexicon() = default;
    bool check(std::string& error) const;

    LexiconHeader header_{};
    std::vector<WordRecord> words_;
    std::vector<KeyRecord> keys_[3];  // by KeyStrength
    std::u16string odiaPool_;
    std::string ascii_;
};

}  // namespace tamberlo::suggest
