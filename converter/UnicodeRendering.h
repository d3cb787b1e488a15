// The Unicode rendering of the scan: Odia in logical order, NFC, drawn from the glyph table's
// Unicode column. A syllable is written as its reph (ର୍), its consonants, its phalas (virama +
// consonant) in the order met, then its vowel sign.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "KeyIndex.h"
#include "LineScan.h"
#include "OdiaNormalForm.h"
#include "SyllableTable.h"
#include "UnitWriter.h"

namespace tamberlo {

// The forms the rendering looks up, resolved once from the table and kept as runs that the
// writer copies as whole blocks.
class UnicodeForms {
public:
    // `forms` holds each row's Unicode form, indexed as `index` finds the rows; the classes
    // tell the consonant and vowel letters. Both must outlive this object.
    void build(const KeyIndex& index, const std::vector<std::u16string>& forms,
               const ScanClasses& classes);
    // The same forms loaded (see EngineTables.h): they point into `index` and `forms` again,
    // which must outlive this object.
    void link(const KeyIndex& index, const std::vector<std::u16string>& forms);

    // The form of the row keyed by a cluster's letters, or nullptr when there is none.
    const std::u16string* row(const PackedKey& key) const;
    // The row of a key, or -1.
    int rowOf(const PackedKey& key) const { return index_->find(key); }
    // The letter starting at text[i] (one character, or two for ch, Th, sh, GY, ...): its form,
    // empty when it has none, and its length.
    std::u16string_view letterAt(std::u16string_view text, std::size_t i, std::size_t& length) const;

    std::u16string_view letter(char16_t c) const { return runs_.view(letters_[c]); }  // ASCII only
    std::u16string_view vowelSign(char16_t c) const { return runs_.view(vowelSigns_[c]); }
    std::u16string_view phala(char16_t c) const { return runs_.view(phalas_[c]); }
    bool isVowel(char16_t c) const { return vowels_[c]; }
    std::u16string_view reph() const { return runs_.view(reph_); }

    // The same forms as runs of runs(), for the writer.
    const UnitRuns& runs() const { return runs_; }
    UnitRun formRun(int row) const { return rowForms_[static_cast<std::size_t>(row)]; }
    UnitRun letterRun(char16_t c) const { return letters_[c]; }
    UnitRun vowelSignRun(char16_t c) const { return vowelSigns_[c]; }
    UnitRun phalaRun(char16_t c) const { return phalas_[c]; }
    UnitRun rephRun() const { return reph_; }

    // The syllables of a cluster with a row, no phala and no reph, and a vowel letter, as the
    // rendering writes them (set by build(), from the rendering itself).
    const SyllableTable& syllables() const { return syllables_; }

private:
    struct TwoCharLetter {
        char16_t first = 0, second = 0;
        std::u16string_view form;
    };
    const KeyIndex* index_ = nullptr;
    const std::vector<std::u16string>* forms_ = nullptr;
    UnitRuns runs_;
    std::vector<UnitRun> rowForms_;
    std::array<UnitRun, 128> letters_{};
    std::array<UnitRun, 128> vowelSigns_{};
    std::array<UnitRun, 128> phalas_{};
    std::array<bool, 128> vowels_{};
    std::array<TwoCharLetter, 9> twoCharLetters_{};
    UnitRun reph_;
    SyllableTable syllables_;

    // What link() does not set again.
    template <class Self, class Archive>
        requires tables::TableOf<Self, UnicodeForms>
    friend void tableFields(Self& self, Archive& a) {
        a(self.runs_, self.rowForms_, self.letters_, self.vowelSigns_, self.phalas_, self.vowels_, self.reph_,
          self.syllables_);
    }
};

// The renderer the scan drives (see scanLine) over a line marked by markInput. It writes
// after what `out` holds, through a pointer: until finish() `out` holds room past what was
// written (`expected` units to begin with). Call finish() once the line is scanned. With
// odiaDigits, copied digits 0-9 are written as ୦-୯.
class UnicodeSink {
public:
    UnicodeSink(const UnicodeForms& forms, std::u16string& out, bool odiaDigits = false,
                std::size_t expected = 0)
        : forms_(forms), runs_(forms.runs()), out_(out, expected), odiaDigits_(odiaDigits) {}

    [[gnu::always_inline]] void sign(char16_t c) {
        // "w" on its own is the consonant ୱ, and a vowel letter right after it is its vowel sign.
        const bool vowelOnW = afterW_ && forms_.isVowel(c);
        afterW_ = c == u'w';
        // As in the legacy rendering, a sign letter takes the place of a virama before it,
        // unless the virama was typed in Odia.
        if (out_.size() > 0 && last() == kOdiaVirama && out_.size() != copiedViramaEnd_) out_.pop();
        put(vowelOnW ? forms_.vowelSignRun(c) : forms_.letterRun(c));
    }
    [[gnu::always_inline]] void copy(char16_t c) {
        afterW_ = false;
        if (c < 0x80 && !literalNext_) {
            // ASCII is never Odia, and an Odia digit takes no part in the normal form.
            if (odiaDigits_ && c >= u'0' && c <= u'9') c = static_cast<char16_t>(u'\u0B66' + (c - u'0'));
            out_.put(c);
            return;
        }
        copyOther(c);
    }
    // For PairEventTable::scan: the writer the table's events are copied into, and whether the
    // next event depends on the last in ways the table does not know.
    UnitWriter& writer() { return out_; }
    bool needsContext() const { return afterW_ || literalNext_; }
    // Whether a virama the writer ends with may be taken by a sign letter (not a typed one).
    bool viramaTaken() const { return out_.size() != copiedViramaEnd_; }
    // The characters whose event this rendering writes by what came before it or by a setting
    // ("w" on its own and a vowel letter after it, the digits): never taken from a table.
    static bool dependsOnContext(char16_t c) { return c == u'w' || (c >= u'0' && c <= u'9'); }
    [[gnu::always_inline]] void letterSyllable(char16_t consonant, char16_t vowel) {
        const UnitRun syllable = forms_.syllables().findLetter(consonant, vowel);
        if (!SyllableTable::holds(syllable)) {
            wholeLetterSyllable(consonant, vowel);
            return;
        }
        afterW_ = false;
        put(syllable);
    }
    [[gnu::always_inline]] void syllable(const ScannedCluster& cl, char16_t vowel) {
        if (!cl.reph && cl.phalas.empty()) {
            const UnitRun syllable = forms_.syllables().find(cl.row, vowel);
            if (SyllableTable::holds(syllable)) {
                afterW_ = false;
                put(syllable);
                return;
            }
        }
        wholeSyllable(cl.letters.view(), cl.row, cl.phalas.view(), cl.reph, vowel);
    }
    void finalCluster(const ScannedCluster& cl) {
        wholeFinalCluster(cl.letters.view(), cl.row, cl.phalas.view(), cl.reph);
    }
    // The same for a cluster gathered elsewhere (its row is looked up by its key).
    void syllable(const Cluster& cl, char16_t vowel) {
        wholeSyllable(cl.letters, forms_.rowOf(cl.key), cl.phalas, cl.reph, vowel);
    }
    void finalCluster(const Cluster& cl) {
        wholeFinalCluster(cl.letters, forms_.rowOf(cl.key), cl.phalas, cl.reph);
    }
    void finish();

private:
    friend class UnicodeForms;  // which has the rendering write its syllable table

    [[gnu::always_inline]] void put(UnitRun run) { out_.put(runs_, run); }
    char16_t last() const { return out_.data()[out_.size() - 1]; }
    void copyOther(char16_t c);
    void wholeLetterSyllable(char16_t consonant, char16_t vowel);
    void wholeSyllable(std::u16string_view letters, int row, std::u16string_view phalas, bool reph,
                       char16_t vowel);
    void wholeFinalCluster(std::u16string_view letters, int row, std::u16string_view phalas,
                           bool reph);
    // Writes a cluster's reph, consonants and phalas; gives where the syllable starts.
    std::size_t appendCluster(std::u16string_view letters, int row, std::u16string_view phalas,
                              bool reph);
    void appendDecomposition(std::size_t start, std::u16string_view letters);
    void join(std::size_t start, UnitRun form);
    void join(std::size_t start, std::u16string_view form);
    bool endsInConsonant(std::size_t start) const;

    const UnicodeForms& forms_;
    const UnitRuns& runs_;
    UnitWriter out_;
    bool odiaDigits_ = false;
    bool afterW_ = false;      // the last event wrote a "w" on its own
    bool literalNext_ = false;  // the last copy was kLiteralMarker: the next unit is input
    std::size_t copiedViramaEnd_ = 0;  // the length after the last virama copied from the input
};

}  // namespace tamberlo
