// The normalisation of a line before the scan: an ordered list of literal rewrites that turn
// digraphs and input conventions into single letters and give word-final consonants their
// inherent vowel.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tamberlo {

struct NormalisationStep {
    enum Condition { Always, LineHasBar };  // LineHasBar: only when the line then holds a '|'
    std::u16string_view find;
    std::u16string_view replace;
    Condition when;
};

inline constexpr std::size_t kNormalisationStepCount = 96;
extern const std::array<NormalisationStep, kNormalisationStepCount> kNormalisationSteps;

// Applies a list of steps in order: each step replaces every occurrence of its find text, left
// to right, without overlaps and without rescanning what it wrote. Steps that cannot match the
// line are skipped cheaply, and runs of "letter + separator -> letter + a + separator" steps
// are done in one pass (equivalent, since no such step can create or destroy another's match).
class Normaliser {
public:
    explicit Normaliser(std::span<const NormalisationStep> steps);

    void apply(std::u16string& line) const;

    // The steps applied one by one, with no shortcuts: the reference for the fast path.
    static void applyLiterally(std::span<const NormalisationStep> steps, std::u16string& line);

private:
    struct CharSet {
        std::uint64_t bits[2] = {0, 0};
        void add(char16_t c) { if (c < 128) bits[c >> 6] |= std::uint64_t{1} << (c & 63); }
        bool has(char16_t c) const { return c < 128 && (bits[c >> 6] >> (c & 63) & 1); }
        bool covers(const CharSet& o) const {
            return (o.bits[0] & ~bits[0]) == 0 && (o.bits[1] & ~bits[1]) == 0;
        }
        void merge(const CharSet& o) { bits[0] |= o.bits[0]; bits[1] |= o.bits[1]; }
    };
    // A Bloom filter of the adjacent character pairs in the line: most multi-character steps
    // are ruled out without a search.
    struct PairFilter {
        std::uint64_t bits[16] = {};
        static unsigned slot(unsigned a, unsigned b) {
            return (static_cast<unsigned>(a) * 0x9E3779B1u ^ static_cast<unsigned>(b) * 0x85EBCA77u) >> 22;
        }
        template <class Char>
        void add(Char a, Char b) {
            const unsigned s = slot(a, b);
            bits[s >> 6] |= std::uint64_t{1} << (s & 63);
        }
        // Adds the pairs of line[from, to), clamped to the line.
        template <class View>
        void addRange(View line, std::size_t from, std::size_t to) {
            if (to > line.size()) to = line.size();
            for (std::size_t i = from; i + 1 < to; ++i) add(line[i], line[i + 1]);
        }
        bool mayHold(const std::vector<unsigned>& slotIndexes) const {
            for (unsigned s : slotIndexes) {
                if (!(bits[s >> 6] >> (s & 63) & 1)) return false;
            }
            return true;
        }
    };
    struct Op {
        bool appendVowel = false;  // the grouped "letter + sep" form
        NormalisationStep::Condition when = NormalisationStep::Always;
        std::u16string_view find, replace;  // plain replacement
        std::vector<unsigned> pairSlots;     // the filter slots of find's adjacent pairs
        CharSet needs;                      // every character of find
        CharSet adds;                       // every character of replace
        CharSet letters;                    // grouped form: the letters
        char16_t separator = 0;             // grouped form: the separator
    };
    std::vector<Op> ops_;
};

}  // namespace tamberlo
