// The scan of a normalised line: consonant letters gather into clusters with their subjoined
// forms (phalas) and reph, a cluster ends at a vowel letter (its vowel sign) or at the end of
// the line, sign letters stand on their own, everything else is copied. The scan decides; a
// renderer (the Sink) writes the result, so every rendering shares the same decisions.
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
            sink.copy(c);
            ++i;
            continue;
        }
        cl.letters.assign(1, c);
        cl.key = PackedKey();
        cl.key.push(c);
        cl.phalas.clear();
        cl.reph = false;
        // The end of the line counts as a vowel letter: gathering stops there too.
        while (i + 1 < n && !(classes.of(static_cast<char16_t>(text[i + 1])) & ScanClasses::Vowel)) {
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
        if (i + 1 < n) {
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
