// The normalisation of a line before the scan: an ordered list of literal rewrites that turn
// digraphs and input conventions into single letters and give word-final consonants their
// inherent vowel.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "EngineTables.h"
#include "NormalisationAutomaton.h"

namespace tamberlo {

struct NormalisationStep {
    enum Condition { Always, LineHasBar };  // LineHasBar: only when the line then holds a '|'
    std::u16string_view find;
    std::u16string_view replace;
    Condition when;
};

inline constexpr std::size_t kNormalisationStepCount = 120;
extern const std::array<NormalisationStep, kNormalisationStepCount> kNormalisationSteps;

// Applies a list of steps in order: each step replaces every occurrence of its find text, left
// to right, without overlaps and without rescanning what it wrote.
//
// Done fast, with the same result: one pass over the line finds the steps that can fire (by
// the character pair a find text starts with), and only those are applied, in order; a step
// that fires adds the later steps its replacement text could complete, and a step whose find
// text cannot survive it drops the later steps whose find text holds it. Steps that follow
// one another in that order and cannot interact (no find text can overlap another's, no
// replacement can make a later find text) are applied together, in one pass over the line.
// An ASCII line is read once, as bytes, by the steps compiled into one automaton (see
// NormalisationAutomaton.h); any other line, or any line where the steps cannot be compiled,
// goes the way above (apply). Both must equal the steps applied one by one (applyLiterally,
// and the plain reference in reference/ReferenceConversion.h).
class Normaliser {
public:
    struct Options {
        // Read ASCII lines with the compiled automaton (else in passes, as other lines).
        bool automaton = true;
    };
    // All options give the same result.
    explicit Normaliser(std::span<const NormalisationStep> steps) : Normaliser(steps, Options()) {}
    Normaliser(std::span<const NormalisationStep> steps, Options options) { build(steps, options); }
    // A normaliser to build or load (see EngineTables.h) before use.
    Normaliser() = default;
    void build(std::span<const NormalisationStep> steps, Options options);
    Normaliser(const Normaliser&) = delete;
    Normaliser& operator=(const Normaliser&) = delete;

    // After its tableFields were read: the steps it was built from (kept as given) and the
    // section of its compiled automata (automataTables()), loaded when first needed.
    void loaded(std::span<const NormalisationStep> steps, std::span<const unsigned char> automata);
    // The compiled automata as bytes, for the engine's tables.
    std::vector<unsigned char> automataTables() const;

    void apply(std::u16string& line) const;
    // Whether ASCII lines are read by the compiled automaton.
    bool compiled() const { return compile(); }

    // An ASCII line normalised as bytes, or nothing when the line holds other characters (then
    // use apply). A byte above 7F in the result stands for the character wide(byte), which a
    // step wrote. A zero byte follows the view, which stays valid until the next call on this
    // thread.
    std::optional<std::string_view> applyToAscii(std::u16string_view line) const;
    char16_t wide(unsigned char byte) const { return byte < 0x80 ? byte : wideChars_[byte - 0x80]; }
    // The characters of bytes 80, 81, ...
    std::u16string_view wideChars() const { return {wideChars_.data(), wideChars_.size()}; }

    // The steps applied one by one, with no shortcuts: the reference for the fast path.
    static void applyLiterally(std::span<const NormalisationStep> steps, std::u16string& line);

    struct StepMask {
        std::uint64_t bits[2] = {0, 0};
        void set(std::size_t i) { bits[i >> 6] |= std::uint64_t{1} << (i & 63); }
        StepMask& operator|=(const StepMask& o) {
            bits[0] |= o.bits[0];
            bits[1] |= o.bits[1];
            return *this;
        }
    };

    template <class Char>
    struct Buffer;

private:
    struct Step {
        std::u16string find, replace;
        std::string findBytes, replaceBytes;  // characters above 7F as their bytes
        NormalisationStep::Condition when;
        // The replacement followed by zeros to whole 16-byte blocks, so that it is copied in
        // blocks.
        std::vector<char16_t> replaceWideBlocks;
    };
    static constexpr unsigned kMaxGroup = 16;  // steps applied in one pass at most
    template <class Char>
    void run(Buffer<Char>& line, Buffer<Char>& scratch, StepMask mask) const;
    template <class Char>
    unsigned applyGroup(const std::uint8_t* group, unsigned count, Buffer<Char>& line,
                        Buffer<Char>& scratch) const;
    template <class Char>
    StepMask stepsIn(const Char* text, std::size_t n) const;

    std::vector<Step> steps_;
    tables::TableArray<std::uint8_t> pairClass_;      // 128 x 128 ASCII pairs to an index in pairMasks_
    std::vector<StepMask> pairMasks_;       // the steps whose find text starts with a pair
    std::vector<std::uint64_t> pairLows_, pairHighs_;  // the same masks as two plain words
    std::vector<StepMask> completes_;       // per step: the later steps its replacement may complete
    std::vector<StepMask> addsOnFire_;      // per step: the later steps to look for once it fired
    std::vector<StepMask> conflicts_;       // per step: the later steps it cannot share a pass with
    std::vector<StepMask> kills_;           // per step: the later steps that cannot match after it
    std::vector<StepMask> stops_;           // per step: the later steps that end a pass it is in
    StepMask killers_;                      // the steps with kills
    std::size_t growth_ = 1;                // a line grows by this factor at most in one pass
    bool barFromInput_ = false;             // no step before the first conditional one reads or writes '|'
    StepMask alwaysMask_;                   // steps whose find text starts outside ASCII
    StepMask barSteps_;
    std::size_t firstBarStep_ = SIZE_MAX;
    std::vector<char16_t> wideChars_;       // the characters of bytes 80, 81, ...
    // The steps compiled, for ASCII lines without a bar and with one (the same when no step
    // depends on it); none when the steps need too many states or the bar is not known from
    // the line as it comes. Compiled when first needed, which keeps it out of start-up (a
    // window that opens empty never needs it); gives whether there is one.
    bool compile() const;
    bool wantAutomaton_ = false;
    mutable std::once_flag compileOnce_;
    mutable std::atomic<bool> compiled_{false};  // compile() was done: the fast way to tell
    mutable std::shared_ptr<const NormalisationAutomaton> plain_, withBar_;
    std::vector<NormalisationStep> literal_;  // the steps as given
    std::span<const unsigned char> automataTables_;  // when loaded: the automata, as bytes

    template <class Self, class Archive>
        requires tables::TableOf<Self, Step>
    friend void tableFields(Self& s, Archive& a) {
        a(s.find, s.replace, s.findBytes, s.replaceBytes, s.when, s.replaceWideBlocks);
    }
    // All but what loaded() sets.
    template <class Self, class Archive>
        requires tables::TableOf<Self, Normaliser>
    friend void tableFields(Self& n, Archive& a) {
        a(n.steps_, n.pairClass_, n.pairMasks_, n.pairLows_, n.pairHighs_, n.completes_,
          n.addsOnFire_, n.conflicts_, n.kills_, n.stops_, n.killers_, n.growth_, n.barFromInput_, n.alwaysMask_,
          n.barSteps_, n.firstBarStep_, n.wideChars_, n.wantAutomaton_);
    }
};

}  // namespace tamberlo
