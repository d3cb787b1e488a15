// Writing converted text fast: the renderers' short runs of units (glyph codes, Unicode forms)
// kept in one padded buffer, and a writer that copies them through a pointer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "EngineTables.h"

namespace tamberlo {

// A run kept in UnitRuns: where it starts there and how many units it has.
struct UnitRun {
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
};

// Runs of units kept one after another, with kBlock spare units after the last, so that any
// run can be read as one block of kBlock units whatever its length.
class UnitRuns {
public:
    static constexpr std::size_t kBlock = 8;

    UnitRun add(std::u16string_view units) {
        std::vector<char16_t>& all = units_.building();
        if (!all.empty()) all.erase(all.end() - kBlock, all.end());
        const UnitRun run{static_cast<std::uint32_t>(all.size()), static_cast<std::uint32_t>(units.size())};
        all.insert(all.end(), units.begin(), units.end());
        all.insert(all.end(), kBlock, u'\0');
        units_.seal();
        return run;
    }
    void clear() {
        units_.building().clear();
        units_.seal();
    }
    const char16_t* units(UnitRun run) const { return units_.data() + run.offset; }
    const char16_t* data() const { return units_.data(); }
    std::u16string_view view(UnitRun run) const { return {units(run), run.size}; }

private:
    tables::TableArray<char16_t> units_;

    template <class Self, class Archive>
        requires tables::TableOf<Self, UnitRuns>
    friend void tableFields(Self& self, Archive& a) {
        a(self.units_);
    }
};

// Writes units after what a string holds, through a pointer: the string is kept longer than
// what was written (the room for what comes next) and cut to size by finish(). The writing is
// inlined always: it is the inner loop of every rendering.
class UnitWriter {
public:
    UnitWriter(std::u16string& out, std::size_t expected) : out_(out), size_(out.size()) {
        extend(out_, size_ + std::max(expected, 2 * UnitRuns::kBlock));
        data_ = out_.data();
        capacity_ = out_.size();
    }
    UnitWriter(const UnitWriter&) = delete;
    UnitWriter& operator=(const UnitWriter&) = delete;

    [[gnu::always_inline]] void put(char16_t c) {
        room(1);
        data_[size_++] = c;
    }
    void put(std::u16string_view units) {
        if (units.empty()) return;  // an empty view may have no data to copy from
        room(units.size());
        std::memcpy(data_ + size_, units.data(), units.size() * sizeof(char16_t));
        size_ += units.size();
    }
    // A run of `runs`: a short one is copied as a whole block, past its end.
    [[gnu::always_inline]] void put(const UnitRuns& runs, UnitRun run) {
        if (run.size <= UnitRuns::kBlock) {
            room(UnitRuns::kBlock);
            std::memcpy(data_ + size_, runs.units(run), UnitRuns::kBlock * sizeof(char16_t));
        } else {
            room(run.size);
            std::memcpy(data_ + size_, runs.units(run), run.size * sizeof(char16_t));
        }
        size_ += run.size;
    }

    std::size_t size() const { return size_; }
    // The units written (the string's own before them included).
    char16_t* data() { return data_; }
    const char16_t* data() const { return data_; }
    // Forgets the last unit written.
    void pop() { --size_; }
    // Writing through a pointer of one's own: where the next unit goes, the end of the room,
    // and, once written up to p, taking it as written. reserve() makes room for n more units
    // (which may move them all).
    char16_t* cursor() { return data_ + size_; }
    char16_t* limit() { return data_ + capacity_; }
    void moveTo(char16_t* p) { size_ = static_cast<std::size_t>(p - data_); }
    void reserve(std::size_t n) { room(n); }
    // Cuts the string to what was written, and gives it.
    std::u16string& finish() {
        out_.resize(size_);
        return out_;
    }

    // Makes the string n units long, leaving the units past its length as they are: they are
    // written before they are read.
    static void extend(std::u16string& s, std::size_t n) {
#if defined(__cpp_lib_string_resize_and_overwrite)
        s.resize_and_overwrite(n, [](char16_t*, std::size_t size) { return size; });
#else
        s.resize(n);
#endif
    }

private:
    [[gnu::always_inline]] void room(std::size_t more) {
        if (size_ + more > capacity_) grow(more);
    }
    // Out of line, so that the writing stays small enough to inline.
    void grow(std::size_t more);

    std::u16string& out_;
    char16_t* data_;
    std::size_t capacity_;
    std::size_t size_;
};

}  // namespace tamberlo
