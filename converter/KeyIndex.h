// Fast exact lookup of glyph-table keys. Keys are short ASCII strings, so a key of up to
// eight characters packs into one integer; the first of equal keys wins, as in a linear scan.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "EngineTables.h"

namespace tamberlo {

// A key being built character by character. Invalid once it cannot equal any table key
// (a non-ASCII character or more than eight characters).
class PackedKey {
public:
    PackedKey() = default;
    explicit PackedKey(std::u16string_view key) {
        for (char16_t c : key) push(c);
    }
    void push(char16_t c) {
        if (c >= 128 || len_ >= 8) {
            valid_ = false;
            ++len_;
            return;
        }
        bits_ |= std::uint64_t{c} << (7 * len_);
        ++len_;
    }
    PackedKey with(char16_t c) const {
        PackedKey k = *this;
        k.push(c);
        return k;
    }
    bool valid() const { return valid_; }
    int length() const { return len_; }
    std::uint64_t code() const { return bits_ | (std::uint64_t{static_cast<unsigned>(len_)} << 56); }

private:
    std::uint64_t bits_ = 0;
    int len_ = 0;
    bool valid_ = true;
};

class KeyIndex {
public:
    // Rows are indexed by position in keys; the first of equal keys is kept. Every key must
    // pack (ASCII, at most eight characters): false, and an index that finds nothing, if not.
    bool build(const std::vector<std::u16string>& keys);

    // The row of the key, or -1.
    int find(const PackedKey& key) const {
        if (!key.valid()) return -1;
        if (key.length() <= 2) return short_[shortSlot(key)];
        const std::uint64_t code = key.code();
        std::size_t h = hash(code);
        while (true) {
            const Entry& e = long_[h];
            if (e.row < 0) return -1;
            if (e.code == code) return e.row;
            h = (h + 1) & (kLongSlots - 1);
        }
    }
    int find(std::u16string_view key) const { return find(PackedKey(key)); }

private:
    static constexpr std::size_t kLongSlots = 512;
    struct Entry {
        std::uint64_t code = 0;
        int row = -1;
        template <class Self, class Archive>
            requires tables::TableOf<Self, Entry>
        friend void tableFields(Self& self, Archive& a) {
            a(self.code, self.row);
        }
    };
    // Keys of up to two characters index a direct table: two-character keys by their 14 bits,
    // then the 128 one-character keys, then the empty key.
    static constexpr std::size_t kShortSlots = 0x4000 + 0x80 + 1;
    static std::size_t shortSlot(const PackedKey& key) {
        const auto low = static_cast<std::size_t>(key.code() & 0x3FFF);
        if (key.length() == 2) return low;
        if (key.length() == 1) return 0x4000 + low;
        return 0x4080;
    }
    static std::size_t hash(std::uint64_t code) {
        return static_cast<std::size_t>((code * 0x9E3779B97F4A7C15ull) >> 55) & (kLongSlots - 1);
    }
    tables::TableArray<int> short_;
    std::vector<Entry> long_;

    template <class Self, class Archive>
        requires tables::TableOf<Self, KeyIndex>
    friend void tableFields(Self& self, Archive& a) {
        a(self.short_, self.long_);
    }
};

}  // namespace tamberlo
