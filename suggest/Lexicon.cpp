/*
 * Loads a word list from one block of bytes and answers lookups on it. fromBytes checks the
 * header, the exact size and a checksum. It then copies out the word records, three key tables, an
 * Odia UTF-16 pool and an ASCII pool. check then proves every offset and both orderings, and odia,
 * roman, withKey and find rely on that proof and check no bounds themselves.
 */
#include "Lexicon.h"

#include <algorithm>
#include <cstring>

namespace tamberlo::suggest {

namespace {

template <class T>
void copyOut(std::string_view bytes, std::size_t& at, std::size_t count, std::vector<T>& out) {
    out.resize(count);
    if (count) std::memcpy(out.data(), bytes.data() + at, count * sizeof(T));
    at += count * sizeof(T);
}

// Rounds a unit count up to even, because the file pads the Odia pool: 5 units take 6 (12 bytes),
// while 4 stay 4.
std::size_t paddedUnits(std::uint32_t units) { return (static_cast<std::size_t>(units) + 1) / 2 * 2; }

}  // namespace

std::unique_ptr<Lexicon> Lexicon::fromBytes(std::string_view bytes, std::string& error) {
    std::unique_ptr<Lexicon> lex(new Lexicon());
    LexiconHeader& h = lex->header_;
    if (bytes.size() < sizeof(LexiconHeader)) {
        error = "the file is too short to be a word list";
        return nullptr;
    }
    std::memcpy(&h, bytes.data(), sizeof h);
    if (std::string_view(h.magic, sizeof h.magic) != kLexiconMagic) {
        error = "the file is not a word list of this version of the program";
        return nullptr;
    }
    // The file must be exactly the header, the word records, the three key tables, the padded Odia
    // pool and the ASCII pool. Any extra or missing byte fails.
    const std::size_t expected = sizeof(LexiconHeader) + std::size_t{h.wordCount} * sizeof(WordRecord) +
                                 (std::size_t{h.keyCount[0]} + h.keyCount[1] + h.keyCount[2]) * sizeof(KeyRecord) +
                                 paddedUnits(h.odiaUnits) * 2 + h.asciiBytes;
    if (h.wordCount > kMaxWords || bytes.size() != expected) {
        error = "the file is damaged (its size does not match its contents)";
        return nullptr;
    }
    const auto* rest = reinterpret_cast<const unsigned char*>(bytes.data()) + sizeof(LexiconHeader);
    // The checksum covers every byte after the header and runs only once the size is known to be
    // right.
    if (fnv1a(rest, bytes.size() - sizeof(LexiconHeader)) != h.checksum) {
        error = "the file is damaged (its checksum does not match)";
        return nullptr;
    }
    std::size_t at = sizeof(LexiconHeader);
    copyOut(bytes, at, h.wordCount, lex->words_);
    for (int s = 0; s < 3; ++s) copyOut(bytes, at, h.keyCount[s], lex->keys_[s]);
    lex->odiaPool_.resize(h.odiaUnits);
    if (h.odiaUnits) std::memcpy(lex->odiaPool_.data(), bytes.data() + at, std::size_t{h.odiaUnits} * 2);
    at += paddedUnits(h.odiaUnits) * 2;
    lex->ascii_.assign(bytes.substr(at, h.asciiBytes));
    if (!lex->check(error)) return nullptr;
    return lex;
}

// A checksum catches damage, not a file written wrong: every offset is checked too, so that
// no lookup can read outside the data.
bool Lexicon::check(std::string& error) const {
    for (const WordRecord& w : words_) {
        // The Odia length sits in the low 16 bits and the Roman length in the high 16: 0x00050003
        // means 3 Odia units and 5 Roman bytes.
        const std::size_t odiaLength = w.lengths & 0xFFFF;
        const std::size_t romanLength = w.lengths >> 16;
        // Each bound compares the offset with the size, then the length with the room left, so the
        // sum never wraps. An empty Odia word is refused.
        if (odiaLength == 0 || w.odiaOffset > odiaPool_.size() || odiaLength > odiaPool_.size() - w.odiaOffset ||
            w.romanOffset > ascii_.size() || romanLength > ascii_.size() - w.romanOffset) {
            error = "the file is damaged (a word lies outside the data)";
            return false;
        }
    }
    // Words must be strictly ascending, which rules out duplicates and lets find halve the range.
    // odia() is in bounds here because the loop above checked every word.
    for (std::uint32_t i = 1; i < words_.size(); ++i) {
        if (!(odia(i - 1) < odia(i))) {
            error = "the file is damaged (its words are out of order)";
            return false;
        }
    }
    for (const auto* keys : {&keys_[0], &keys_[1], &keys_[2]}) {
        for (std::size_t i = 0; i < keys->size(); ++i) {
            const KeyRecord& r = (*keys)[i];
            if (r.word() >= words_.size() || r.keyOffset > ascii_.size() ||
                r.keyLength() > ascii_.size() - r.keyOffset) {
                error = "the file is damaged (a key lies outside the data)";
                return false;
            }
            // Keys need only be non-descending, so several words may share a key. The previous
            // record passed its bounds check one step earlier.
            if (i > 0 && keyOf((*keys)[i - 1]) > keyOf(r)) {
                error = "the file is damaged (its keys are out of order)";
                return false;
            }
        }
    }
    return true;
}

std::u16string_view Lexicon::odia(std::uint32_t word) const {
    const WordRecord& w = words_[word];
    return std::u16string_view(odiaPool_).substr(w.odiaOffset, w.lengths & 0xFFFF);
}

std::string_view Lexicon::roman(std::uint32_t word) const {
    const WordRecord& w = words_[word];
    return std::string_view(ascii_).substr(w.romanOffset, w.lengths >> 16);
}

std::span<const KeyRecord> Lexicon::withKey(KeyStrength strength, std::string_view key) const {
    const std::vector<KeyRecord>& keys = keys_[static_cast<int>(strength)];
    const auto [first, last] = std::equal_range(
        keys.begin(), keys.end(), key,
        [this](const auto& a, const auto& b) {
            if constexpr (std::is_same_v<std::decay_t<decltype(a)>, KeyRecord>) {
                return keyOf(a) < b;
            } else {
                return a < keyOf(b);
            }
        });
    return {first, last};
}

std::int64_t Lexicon::find(std::u16string_view text) const {
    std::uint32_t lo = 0;
    std::uint32_t hi = size();
    while (lo < hi) {
        // Finds the first word not below text. With words a and c, looking for b stops at c's
        // index, which differs, so -1.
        const std::uint32_t mid = lo + (hi - lo) / 2;
        if (odia(mid) < text) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return lo < size() && odia(lo) == text ? static_cast<std::int64_t>(lo) : -1;
}

std::size_t Lexicon::memoryBytes() const {
    // Counts capacity, so reserved but unused room is included.
    return words_.capacity() * sizeof(WordRecord) +
           (keys_[0].capacity() + keys_[1].capacity() + keys_[2].capacity()) * sizeof(KeyRecord) +
           odiaPool_.capacity() * 2 + ascii_.capacity();
}

}  // namespace tamberlo::suggest
