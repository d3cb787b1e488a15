// The scan of a normalised line: consonant letters gather into clusters with their subjoined
// forms (phalas) and reph, a cluster ends at a vowel letter (its vowel sign) or at the end of
// the line, sign letters stand on their own, everything else is copied. The scan decides; a
// renderer (the Sink) writes the result, so every rendering shares the same decisions.
// A character is a code point: a surrogate pair is never split, never joins a cluster and is
// copied whole.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "KeyIndex.h"

namespace tamberlo {

// Character classes, tested exactly (case matters).
struct ScanClasses {
    // Joiner: "_", which keeps the letters on either side apart: inside a cluster a letter that
    // joins no row and writes nothing, elsewhere nothing at all.
    enum : std::uint8_t { Sign = 1, Consonant = 2, Vowel = 4, Phala = 8, Joiner = 16 };
    std::array<std::uint8_t, 128> ascii{};
    // Extra consonant letters outside ASCII (used by renderings with letters of their own).
    std::u16string extraConsonants;
    // When set, a character of no class ends a cluster (which closes as at the end of the line)
    // and is then copied; when clear, it joins the cluster, as the legacy rendering reads it,
    // except after the explicit virama "#", which has closed the cluster already.
    bool othersEndClusters = false;
    // When set, this unit and the one after it are copied as one character.
    char16_t escape = 0;

    std::uint8_t of(char16_t c) const {
        if (c < 128) return ascii[c];
        return extraConsonants.find(c) != std::u16string::npos ? Consonant : 0;
    }

    template <class Self, class Archive>
        requires tables::TableOf<Self, ScanClasses>
    friend void tableFields(Self& self, Archive& a) {
        a(self.ascii, self.extraConsonants, self.othersEndClusters, self.escape);
    }
};

// One consonant cluster as the scan gathered it.
struct Cluster {
    std::u16string letters;  // the cluster's characters, in Roman letters
    PackedKey key;           // the same, packed for table lookups
    std::u16string phalas;   // phala letters, in the order met
    bool reph = false;
};

using HelpFn = std::function<void(const std::u16string&)>;

// A few units gathered without allocating: in place up to N units, in a string beyond (the
// legacy rendering reads a run of characters of no class as one cluster, however long).
template <std::size_t N>
class ShortUnits {
public:
    void assign(char16_t c) {
        units_[0] = c;
        size_ = 1;
    }
    void clear() { size_ = 0; }
    void push_back(char16_t c) {
        if (size_ < N) {
            units_[size_++] = c;
            return;
        }
        if (size_ == N) longer_.assign(units_.data(), N);
        longer_.push_back(c);
        ++size_;
    }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    char16_t operator[](std::size_t i) const { return i < N ? units_[i] : longer_[i]; }
    std::u16string_view view() const {
        return size_ <= N ? std::u16string_view(units_.data(), size_) : std::u16string_view(longer_);
    }

private:
    std::array<char16_t, N> units_{};
    std::size_t size_ = 0;
    std::u16string longer_;
};

// A cluster as the scan hands it to a renderer: like Cluster, without strings, and with the
// glyph table row of its key (-1 when it has none), so that no renderer looks it up again.
struct ScannedCluster {
    ShortUnits<12> letters;
    PackedKey key;
    ShortUnits<6> phalas;
    bool reph = false;
    int row = -1;

    Cluster toCluster() const {
        return Cluster{std::u16string(letters.view()), key, std::u16string(phalas.view()), reph};
    }
};

// The number of units of the character of no class at text[i]: two for a surrogate pair or an
// escaped unit, else one. The text is any indexable run of UTF-16 units.
template <class Text>
std::size_t otherCharacterLength(const ScanClasses& classes, const Text& text, std::size_t i) {
    if (i + 1 >= text.size()) return 1;
    const auto c = static_cast<char16_t>(text[i]);
    if (c >= 0xD800 && c <= 0xDBFF) {
        const auto d = static_cast<char16_t>(text[i + 1]);
        return d >= 0xDC00 && d <= 0xDFFF ? 2 : 1;
    }
    return classes.escape != 0 && c == classes.escape ? 2 : 1;
}

// Whether the character at text[i] ends a cluster being gathered before it.
template <class Text>
bool endsCluster(const ScanClasses& classes, const Text& text, std::size_t i) {
    const std::uint8_t cc = classes.of(static_cast<char16_t>(text[i]));
    if (cc != 0) return false;
    return classes.othersEndClusters || otherCharacterLength(classes, text, i) == 2;
}

// The Sink's events behind an interface, for callers that only watch them.
class ScanListener {
public:
    virtual ~ScanListener() = default;
    virtual void sign(char16_t c) = 0;
    virtual void copy(char16_t c) = 0;
    virtual void syllable(const Cluster& cl, char16_t vowel) = 0;
    virtual void finalCluster(const Cluster& cl) = 0;
};

// The class of text[i].
template <class Text>
std::uint8_t classAt(const ScanClasses& classes, const Text& text, std::size_t i) {
    return classes.of(static_cast<char16_t>(text[i]));
}

// Gathers the cluster that starts with the consonant letter at text[i] and hands it to the sink
// (see scanLine); gives the index after it.
template <class Text, class Sink>
std::size_t scanCluster(const ScanClasses& classes, const KeyIndex& keys, const Text text,
                        std::size_t i, Sink& sink, ScannedCluster& cl, const HelpFn* help) {
    constexpr int kRowUnknown = -2;
    const std::size_t n = text.size();
    // The ShowHelp event with the cluster's letters so far.
    auto showHelp = [&] {
        if (help) (*help)(std::u16string(cl.letters.view()));
    };
    const char16_t c = static_cast<char16_t>(text[i]);
    cl.letters.assign(c);
    cl.phalas.clear();
    PackedKey key;
    key.push(c);
    int row = kRowUnknown;
    bool reph = false;
    bool onlyR = c == u'r';  // the letters are "r" alone: a consonant after it makes it a reph
    // The end of the line counts as a vowel letter: gathering stops there too.
    bool vowelNext = false;
    bool afterVirama = false;  // the last letter taken (not a phala) is the explicit virama "#"
    while (i + 1 < n) {
        const char16_t x = static_cast<char16_t>(text[i + 1]);
        const std::uint8_t xc = classAt(classes, text, i + 1);
        if (xc & ScanClasses::Vowel) {
            vowelNext = true;
            break;
        }
        if (xc == 0 && (classes.othersEndClusters || afterVirama ||
                        otherCharacterLength(classes, text, i + 1) == 2)) {
            break;  // as endsCluster
        }
        if (onlyR) {
            reph = true;
            cl.letters.assign(x);
            key = PackedKey();
            key.push(x);
            row = kRowUnknown;
            onlyR = x == u'r';
            afterVirama = x == u'#';
            showHelp();
        } else {
            const PackedKey grown = key.with(x);
            // A subjoined "t" has no form of its own: it joins the cluster as a letter.
            // Only a phala letter needs the table to tell.
            int grownRow = kRowUnknown;
            // After "_" a phala letter stays a letter: "k_ya" is କ୍ଯ, "kya" କ୍ୟ.
            const bool afterJoiner = classes.of(cl.letters[cl.letters.size() - 1]) & ScanClasses::Joiner;
            if (!(xc & ScanClasses::Phala) || x == u't' || afterJoiner ||
                (grownRow = keys.find(grown)) >= 0) {
                cl.letters.push_back(x);
                key = grown;
                row = grownRow;
                afterVirama = x == u'#';
                showHelp();
            } else {
                cl.phalas.push_back(x);
            }
        }
        ++i;
    }
    cl.key = key;
    cl.reph = reph;
    cl.row = row != kRowUnknown ? row : keys.find(key);
    if (vowelNext) {
        sink.syllable(cl, static_cast<char16_t>(text[i + 1]));
        return i + 2;
    }
    showHelp();
    sink.finalCluster(cl);
    return i + 1;
}

// Sink: sign(c), copy(c), letterSyllable(consonant, vowel) (the most common syllable: one
// consonant letter and a vowel letter, no phala, no reph), syllable(cluster, vowel) and
// finalCluster(cluster) with a ScannedCluster.
// The text is a small view, taken by value: any indexable run of UTF-16 units with size() (a
// u16string_view, or a view that widens bytes); text[i] gives a char16_t.
//
// One event of the scan, at text[i] (cl is room to gather a cluster in); gives the index after it.
template <class Text, class Sink>
std::size_t scanEvent(const ScanClasses& classes, const KeyIndex& keys, const Text text,
                      std::size_t i, Sink& sink, ScannedCluster& cl, const HelpFn* help) {
    const std::size_t n = text.size();
    const char16_t c = static_cast<char16_t>(text[i]);
    const std::uint8_t cc = classAt(classes, text, i);
    if (cc & ScanClasses::Joiner) return i + 1;  // between letters of no cluster: nothing to keep apart
    if (cc & ScanClasses::Sign) {
        sink.sign(c);
        return i + 1;
    }
    if (!(cc & ScanClasses::Consonant)) {
        if (c < 128) {  // no surrogate, no escape
            sink.copy(c);
            return i + 1;
        }
        const std::size_t length = otherCharacterLength(classes, text, i);
        for (std::size_t k = 0; k < length; ++k) sink.copy(static_cast<char16_t>(text[i + k]));
        return i + length;
    }
    if (i + 1 < n && (classAt(classes, text, i + 1) & ScanClasses::Vowel)) {
        sink.letterSyllable(c, static_cast<char16_t>(text[i + 1]));
        return i + 2;
    }
    return scanCluster(classes, keys, text, i, sink, cl, help);
}

// The whole line, event after event.
template <class Text, class Sink>
void scanLine(const ScanClasses& classes, const KeyIndex& keys, const Text text, Sink& sink,
              const HelpFn* help) {
    const std::size_t n = text.size();
    ScannedCluster cl;
    std::size_t i = 0;
    while (i < n) i = scanEvent(classes, keys, text, i, sink, cl, help);
}

}  // namespace tamberlo
