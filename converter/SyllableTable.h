// The syllables a rendering writes the same way every time: a cluster that has a row in the
// glyph table, with no phala and no reph, followed by a vowel letter. Most syllables are of this
// kind (one consonant letter and its vowel above all), so a rendering writes them all once, in
// init, through its own general way, and afterwards copies them from here. What it writes must
// equal the plain reference (reference/ReferenceConversion.h; DifferentialTest).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "KeyIndex.h"
#include "LineScan.h"
#include "UnitWriter.h"

namespace tamberlo {

class SyllableTable {
public:
    static constexpr std::size_t kColumns = 16;  // room for the vowel letters

    // Fills the table for the rows 0 .. rows-1 of `index`, the letters outside ASCII in `extra`
    // (clusters of one such letter, which have no row) and the vowel letters of `classes`:
    // write(letters, row, vowel, out) writes that syllable into `out` the general way (the table
    // is empty meanwhile; with a row, the letters are empty). The runs are added to `runs`.
    template <class Write>
    void build(const ScanClasses& classes, const KeyIndex& index, std::size_t rows,
               std::u16string_view extra, UnitRuns& runs, Write write) {
        *this = SyllableTable();
        std::array<std::uint8_t, 128> columns;
        columns.fill(kAbsentColumn);
        std::size_t vowels = 0;
        for (char16_t c = 0; c < 128; ++c) {
            if (!(classes.ascii[c] & ScanClasses::Vowel)) continue;
            if (vowels == kAbsentColumn) return;  // more vowel letters than columns: no table
            columns[c] = static_cast<std::uint8_t>(vowels++);
        }
        // Line 0 stands for "no row" and holds nothing, as does the last column; the rows
        // follow, then the extra letters.
        std::vector<UnitRun> syllables((rows + 1 + extra.size()) * kColumns, kAbsent);
        std::u16string out;
        for (std::size_t line = 1; line < rows + 1 + extra.size(); ++line) {
            const bool extraLetter = line > rows;
            const std::u16string_view letters =
                extraLetter ? extra.substr(line - rows - 1, 1) : std::u16string_view();
            for (char16_t v = 0; v < 128; ++v) {
                if (columns[v] == kAbsentColumn) continue;
                out.clear();
                write(letters, extraLetter ? -1 : static_cast<int>(line - 1), v, out);
                syllables[line * kColumns + columns[v]] = runs.add(out);
            }
        }
        for (char16_t c = 0; c < 128; ++c) {
            const int row = (classes.ascii[c] & ScanClasses::Consonant)
                                ? index.find(std::u16string_view(&c, 1))
                                : -1;
            letterLines_[c] = static_cast<std::uint32_t>(row >= 0 && std::size_t(row) < rows ? row + 1 : 0);
        }
        columns_ = columns;
        syllables_ = std::move(syllables);
        rows_ = rows;
        extra_ = extra;
    }

    // The syllable of the cluster with this row (below the rows built, or -1 for none)
    // followed by the vowel letter; a run that holds() tells not when the table lacks it.
    [[gnu::always_inline]] UnitRun find(int row, char16_t vowel) const {
        if (vowel >= 128 || static_cast<std::size_t>(row + 1) > rows_) return kAbsent;
        return syllables_[static_cast<std::size_t>(row + 1) * kColumns + columns_[vowel]];
    }
    // The same for the cluster of one consonant letter and a vowel letter.
    [[gnu::always_inline]] UnitRun findLetter(char16_t consonant, char16_t vowel) const {
        if ((consonant | vowel) >= 128) return findExtraLetter(consonant, vowel);
        return syllables_[letterLines_[consonant] * kColumns + columns_[vowel]];
    }
    static bool holds(UnitRun syllable) { return syllable.size != kAbsent.size; }

private:
    UnitRun findExtraLetter(char16_t consonant, char16_t vowel) const {
        const std::size_t k = extra_.find(consonant);
        if (vowel >= 128 || k == std::u16string::npos) return kAbsent;
        return syllables_[(rows_ + 1 + k) * kColumns + columns_[vowel]];
    }

    static constexpr std::uint8_t kAbsentColumn = kColumns - 1;
    static constexpr UnitRun kAbsent{0, UINT32_MAX};
    std::array<std::uint8_t, 128> columns_ = filled(kAbsentColumn);
    std::array<std::uint32_t, 128> letterLines_{};  // the line of each letter's row (0: none)
    std::vector<UnitRun> syllables_ = std::vector<UnitRun>(kColumns, kAbsent);  // line 0 at least
    std::size_t rows_ = 0;
    std::u16string extra_;

    template <class Self, class Archive>
        requires tables::TableOf<Self, SyllableTable>
    friend void tableFields(Self& self, Archive& a) {
        a(self.columns_, self.letterLines_, self.syllables_, self.rows_, self.extra_);
    }

    template <class T>
    static constexpr std::array<T, 128> filled(T value) {
        std::array<T, 128> a{};
        a.fill(value);
        return a;
    }
};

}  // namespace tamberlo
