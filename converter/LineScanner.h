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
    enum : std::uint8_t { Sign = 1, Consonant = 2, Vowel = 4, Phala = 8 };
    std::array<std::uint8_t, 128> ascii{};
    // Extra consonant letters outside ASCII (used by renderings with letters of their own).
    std::u16string extraConsonants;
    // When set, a character of no class ends a cluster (which closes as at the end of the line)
    // and is then copied; when clear, it joins the cluster, as the legacy rendering reads it.
    bool othersEndClusters = false;
    // When set, this unit and the one after it are copied as one character.
    char16_t escape = 0;

    std::uint8_t of(char16_t c) const {
        if (c < 128) return ascii[c];
        return extraConsonants.find(c) != std::u16string::npos ? Consonant : 0;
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

// The number of units of the character of no class at text[i]: two for a surrogate pair or an
// escaped unit, else one.
template <class Char>
std::size_t otherCharacterLength(const ScanClasses& classes, std::basic_string_view<Char> text,
                                 std::size_t i) {
    if (i + 1 >= text.size()) return 1;
    const auto c = static_cast<char16_t>(text[i]);
    if (c >= 0xD800 && c <= 0xDBFF) {
        const auto d = static_cast<char16_t>(text[i + 1]);
        return d >= 0xDC00 && d <= 0xDFFF ? 2 : 1;
    }
    return classes.escape != 0 && c == classes.escape ? 2 : 1;
}

// Whether the character at text[i] ends a cluster being gathered before it.
template <class Char>
bool endsCluster(const ScanClasses& classes, std::basic_string_view<Char> text, std::size_t i) {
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

// Sink: sign(c), copy(c), syllable(cluster, vowel), finalCluster(cluster).
// The text is UTF-16, or bytes when every character is ASCII.
template <class Char, class Sink>
void scanLine(const ScanClasses& classes, const KeyIndex& keys, std::basic_string_view<Char> text,
              Sink& sink, const HelpFn* help) {
    const std::size_t n = text.size();
    Cluster cl;
    std::size_t i = 0;
    while (i < n) {
        const char16_t c = static_cast<char16_t>(text[i]);
        const std::uint8_t cc = classes.of(c);
        if (cc & ScanClasses::Sign) {
            sink.sign(c);
            ++i;
            continue;
        }
        if (!(cc & ScanClasses::Consonant)) {
            const std::size_t length = otherCharacterLength(classes, text, i);
            for (std::size_t k = 0; k < length; ++k) sink.copy(static_cast<char16_t>(text[i + k]));
            i += length;
            continue;
        }
        cl.letters.assign(1, c);
        cl.key = PackedKey();
        cl.key.push(c);
        cl.phalas.clear();
        cl.reph = false;
        // The end of the line counts as a vowel letter: gathering stops there too.
        while (i + 1 < n && !(classes.of(static_cast<char16_t>(text[i + 1])) & ScanClasses::Vowel) &&
               !endsCluster(classes, text, i + 1)) {
            const char16_t x = static_cast<char16_t>(text[i + 1]);
            if (cl.letters.size() == 1 && cl.letters[0] == u'r') {
                cl.reph = true;
                cl.letters.assign(1, x);
                cl.key = PackedKey();
                cl.key.push(x);
                if (help) (*help)(cl.letters);
            } else {
                const PackedKey grown = cl.key.with(x);
                // A subjoined "t" has no form of its own: it joins the cluster as a letter.
                if (keys.find(grown) >= 0 || !(classes.of(x) & ScanClasses::Phala) || x == u't') {
                    cl.letters.push_back(x);
                    cl.key = grown;
                    if (help) (*help)(cl.letters);
                } else {
                    cl.phalas.push_back(x);
                }
            }
            ++i;
        }
        if (i + 1 < n && (classes.of(static_cast<char16_t>(text[i + 1])) & ScanClasses::Vowel)) {
            sink.syllable(cl, static_cast<char16_t>(text[i + 1]));
            i += 2;
        } else {
            if (help) (*help)(cl.letters);
            sink.finalCluster(cl);
            ++i;
        }
    }
}

}  // namespace tamberlo
