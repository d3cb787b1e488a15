// The Unicode rendering of the scan: Odia in logical order, NFC, drawn from the glyph table's
// Unicode column. A syllable is written as its reph (ର୍), its consonants, its phalas (virama +
// consonant) in the order met, then its vowel sign.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "KeyIndex.h"
#include "LineScanner.h"

namespace tamberlo {

// The forms the rendering looks up, resolved once from the table.
class UnicodeForms {
public:
    // `forms` holds each row's Unicode form, indexed as `index` finds the rows; the classes
    // tell the vowel letters. Both must outlive this object.
    void build(const KeyIndex& index, const std::vector<std::u16string>& forms,
               const ScanClasses& classes);

    // The form of the row keyed by a cluster's letters, or nullptr when there is none.
    const std::u16string* row(const PackedKey& key) const;
    // The letter starting at text[i] (one character, or two for ch, Th, sh, GY, ...): its form,
    // empty when it has none, and its length.
    std::u16string_view letterAt(std::u16string_view text, std::size_t i, std::size_t& length) const;

    std::u16string_view letter(char16_t c) const { return letters_[c]; }  // ASCII only
    std::u16string_view vowelSign(char16_t c) const { return vowelSigns_[c]; }
    std::u16string_view phala(char16_t c) const { return phalas_[c]; }
    bool isVowel(char16_t c) const { return vowels_[c]; }
    std::u16string_view reph() const { return reph_; }

private:
    struct TwoCharLetter {
        char16_t first = 0, second = 0;
        std::u16string_view form;
    };
    const KeyIndex* index_ = nullptr;
    const std::vector<std::u16string>* forms_ = nullptr;
    std::array<std::u16string_view, 128> letters_{};
    std::array<std::u16string_view, 128> vowelSigns_{};
    std::array<std::u16string_view, 128> phalas_{};
    std::array<bool, 128> vowels_{};
    std::array<TwoCharLetter, 9> twoCharLetters_{};
    std::u16string_view reph_;
};

// The renderer the scan drives (see scanLine) over a line marked by markUnicodeInput. Call
// finish() once the line is scanned. With odiaDigits, copied digits 0-9 are written as ୦-୯.
class UnicodeSink {
public:
    UnicodeSink(const UnicodeForms& forms, std::u16string& out, bool odiaDigits = false)
        : forms_(forms), out_(out), odiaDigits_(odiaDigits) {}

    void sign(char16_t c);
    void copy(char16_t c);
    void syllable(const Cluster& cl, char16_t vowel);
    void finalCluster(const Cluster& cl);
    void finish();

private:
    void appendConsonants(std::size_t start, const Cluster& cl);
    void appendDecomposition(std::size_t start, std::u16string_view letters);
    void join(std::size_t start, std::u16string_view form);
    bool endsInConsonant(std::size_t start) const;

    const UnicodeForms& forms_;
    std::u16string& out_;
    bool odiaDigits_ = false;
    bool afterW_ = false;      // the last event wrote a "w" on its own
    bool literalNext_ = false;  // the last copy was kLiteralMarker: the next unit is input
    bool copiedOdia_ = false;  // Odia characters were copied in, which finish() settles
};

}  // namespace tamberlo
