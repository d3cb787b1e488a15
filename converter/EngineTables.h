// The engine's tables as bytes: what the build-time generator (generate/GenerateEngineTables.cpp)
// writes from the tables the engine's builders make, and what clsOriya::init loads at each
// start instead of building them again. A table type lists its members once, in a
// hidden friend `tableFields(self, archive)`, for both directions.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace tamberlo {

// The tables generated at build time; empty in the generator itself, which builds them.
std::span<const unsigned char> generatedEngineTables();

// The parts of the tables, each loaded when first needed.
enum class TableSection : std::size_t {
    Engine,            // clsOriya after init
    LegacyEvents,      // the legacy rendering's PairEventTable
    UnicodeEvents,     // the Unicode rendering's
    LegacyAutomata,    // the compiled normalisation of each rendering (see Normaliser)
    UnicodeAutomata,
    Count
};

namespace tables {

// The Self of a type's tableFields: the type, or the type const.
template <class Self, class T>
concept TableOf = std::is_same_v<std::remove_const_t<Self>, T>;

// Plain values whose bytes are the whole of their value (no padding), copied as they are.
template <class T>
concept Raw = std::is_trivially_copyable_v<T> && std::has_unique_object_representations_v<T>;

// A large array of a table: built in a vector of its own, or, when loaded, read where it lies
// in the generated tables (which last as long as the program), so that a start copies none of
// it and touches only the pages a conversion reads.
template <Raw T>
class TableArray {
public:
    TableArray() = default;
    TableArray(const TableArray& other) { *this = other; }
    TableArray& operator=(const TableArray& other) {
        if (this == &other) return *this;
        own_ = other.own_;
        const bool owned = other.data_ == other.own_.data();
        data_ = owned ? own_.data() : other.data_;
        size_ = other.size_;
        return *this;
    }
    TableArray(TableArray&&) noexcept = default;  // a vector's elements stay where they are
    TableArray& operator=(TableArray&&) noexcept = default;

    // The array to build; seal() makes what it holds the array read.
    std::vector<T>& building() { return own_; }
    void seal() {
        data_ = own_.data();
        size_ = own_.size();
    }
    // Reads `size` elements at `data`, which outlive this array.
    void view(const T* data, std::size_t size) {
        own_.clear();
        data_ = data;
        size_ = size;
    }

    const T* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }

private:
    std::vector<T> own_;
    const T* data_ = nullptr;
    std::size_t size_ = 0;
};

class Writer {
public:
    template <class... T>
    void operator()(const T&... values) {
        (put(values), ...);
    }
    std::vector<unsigned char>& bytes() { return bytes_; }

private:
    void raw(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        bytes_.insert(bytes_.end(), b, b + n);
    }
    void size(std::size_t n) {
        const std::uint64_t v = n;
        raw(&v, sizeof v);
    }
    void put(bool v) {
        const unsigned char b = v ? 1 : 0;
        raw(&b, 1);
    }
    template <class T>
        requires(Raw<T> || std::is_enum_v<T>)
    void put(const T& v) {
        raw(&v, sizeof v);
    }
    template <class T>
        requires(!Raw<T> && !std::is_enum_v<T> && !std::is_same_v<T, bool>)
    void put(const T& v) {
        tableFields(v, *this);
    }
    template <class C>
    void put(const std::basic_string<C>& s) {
        size(s.size());
        raw(s.data(), s.size() * sizeof(C));
    }
    template <class T, class A>
    void put(const std::vector<T, A>& v) {
        size(v.size());
        if constexpr (Raw<T>) {
            raw(v.data(), v.size() * sizeof(T));
        } else {
            for (const T& x : v) put(x);
        }
    }
    template <class T, std::size_t N>
    void put(const std::array<T, N>& a) {
        for (const T& x : a) put(x);
    }
    // Aligned for its elements from the start of the section, which is aligned for any.
    template <class T>
    void put(const TableArray<T>& v) {
        size(v.size());
        bytes_.resize((bytes_.size() + alignof(T) - 1) / alignof(T) * alignof(T), 0);
        raw(v.data(), v.size() * sizeof(T));
    }
    template <class T, std::size_t N>
    void put(const T (&a)[N]) {
        for (const T& x : a) put(x);
    }

    std::vector<unsigned char> bytes_;
};

class Reader {
public:
    explicit Reader(std::span<const unsigned char> bytes)
        : begin_(bytes.data()), at_(bytes.data()), end_(bytes.data() + bytes.size()) {}
    template <class... T>
    void operator()(T&... values) {
        (get(values), ...);
    }

private:
    void raw(void* p, std::size_t n) {
        if (static_cast<std::size_t>(end_ - at_) < n) throw std::runtime_error("the engine's tables end early");
        if (n != 0) std::memcpy(p, at_, n);
        at_ += n;
    }
    std::size_t size() {
        std::uint64_t v = 0;
        raw(&v, sizeof v);
        return static_cast<std::size_t>(v);
    }
    void get(bool& v) {
        unsigned char b = 0;
        raw(&b, 1);
        v = b != 0;
    }
    template <class T>
        requires(Raw<T> || std::is_enum_v<T>)
    void get(T& v) {
        raw(&v, sizeof v);
    }
    template <class T>
        requires(!Raw<T> && !std::is_enum_v<T> && !std::is_same_v<T, bool>)
    void get(T& v) {
        tableFields(v, *this);
    }
    template <class C>
    void get(std::basic_string<C>& s) {
        s.resize(size());
        raw(s.data(), s.size() * sizeof(C));
    }
    template <class T, class A>
    void get(std::vector<T, A>& v) {
        v.resize(size());
        if constexpr (Raw<T>) {
            raw(v.data(), v.size() * sizeof(T));
        } else {
            for (T& x : v) get(x);
        }
    }
    template <class T, std::size_t N>
    void get(std::array<T, N>& a) {
        for (T& x : a) get(x);
    }
    template <class T>
    void get(TableArray<T>& v) {
        const std::size_t n = size();
        const auto offset = static_cast<std::size_t>(at_ - begin_);
        at_ = begin_ + (offset + alignof(T) - 1) / alignof(T) * alignof(T);
        if (reinterpret_cast<std::uintptr_t>(at_) % alignof(T) != 0 || at_ > end_ ||
            static_cast<std::size_t>(end_ - at_) / sizeof(T) < n) {
            throw std::runtime_error("the engine's tables are damaged");
        }
        v.view(reinterpret_cast<const T*>(at_), n);
        at_ += n * sizeof(T);
    }
    template <class T, std::size_t N>
    void get(T (&a)[N]) {
        for (T& x : a) get(x);
    }

    const unsigned char* begin_;
    const unsigned char* at_;
    const unsigned char* end_;
};

// The sections one after another, each at a multiple of 16 bytes, after a header of where
// each starts and ends.
std::vector<unsigned char> joinSections(const std::array<std::vector<unsigned char>, std::size_t(TableSection::Count)>& sections);
// One section of joined tables.
std::span<const unsigned char> section(std::span<const unsigned char> tables, TableSection which);

}  // namespace tables
}  // namespace tamberlo
