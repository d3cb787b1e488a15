// A list of literal rewrites (each replacing every occurrence of its find text, left to right,
// without overlaps, then the next one on what it left) compiled into one deterministic
// automaton that reads a line once, character by character, and writes the text all the steps
// together would have made.
//
// Each step on its own reads the line left to right keeping only the start of its find text it
// has seen so far (at most the find text's length less one); the steps in a row are a pipeline
// of such readers, each reading what the one before it wrote. The automaton's state is what
// every reader of the pipeline holds, and each of its moves is the pipeline worked through once
// for a character, in init. A character that no find text holds takes every reader back to its
// start: its move writes what the readers held and then the character. At the end of the line
// the readers give up what they hold, in their order.
//
// What it writes must equal the steps applied one by one (Normaliser::applyLiterally, and the
// plain reference in reference/ReferenceConversion.h).
//
// The automaton reads bytes below 80 only; the texts of the steps may hold any byte (the
// Normaliser's bytes from 80 up stand for the characters steps write).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "EngineTables.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tamberlo {

class NormalisationAutomaton {
public:
    struct Rewrite {
        std::string find, replace;  // bytes; an empty find text finds nothing
    };

    // Compiles the rewrites, in order. Gives false, and stays empty, when they need more
    // states than a compact table holds (then apply them the other way).
    bool build(const std::vector<Rewrite>& rewrites);
    bool empty() const { return moves_.empty(); }

    // The automaton of these rewrites, compiled once for all that use the same list at the same
    // time (every document window uses the same two lists); empty when build() gave false.
    static std::shared_ptr<const NormalisationAutomaton> compiled(const std::vector<Rewrite>& rewrites);

    // The most bytes a line of n characters becomes, plus room for whole-block copies and for
    // the second half of the line (see run).
    std::size_t room(std::size_t n) const { return n * mostPerCharacter_ + 2 * (mostAtEnd_ + 2 * kBlock); }

    // Rewrites n units, each below 80, into out, which has room(n) bytes; gives the length.
    //
    // Each move waits for the one before it, which leaves most of the processor idle: a long
    // line is read as two halves at once, split after a character that takes every state to
    // the start (a space, with the real steps), so that the first half ends where the second
    // starts afresh.
    template <class Unit>
    std::size_t run(const Unit* in, std::size_t n, char* out) const {
        // The tables as plain pointers, which the compiler keeps in registers though the
        // writing could reach anything.
        const Tables tables{moves_.data(), texts_.data()};
        const std::size_t split = n >= kSplitFrom ? splitPoint(in, n) : 0;
        if (split == 0) return finish(out, walk(tables, in, n, out, Walked{}));
        // Both halves at once while both last, then the rest of the longer one.
        char* out2 = out + split * mostPerCharacter_ + kBlock;
        const std::size_t both = std::min(split, n - split);
        Walked first, second;
        for (std::size_t i = 0; i < both; ++i) {
            step(tables, in[i], out, first);
            step(tables, in[split + i], out2, second);
        }
        first = walk(tables, in + both, split - both, out, first);  // ends at the start: writes nothing
        const std::size_t length =
            finish(out2, walk(tables, in + split + both, n - split - both, out2, second));
        moveShort(out + first.written, out2, length);
        return first.written + length;
    }

    std::size_t stateCount() const { return moves_.size() / 128; }

private:
    static constexpr std::size_t kBlock = 16;
    static constexpr unsigned kLengthMask = 0xFF;
    static constexpr unsigned kOffsetShift = 8;
    // A move: what it writes (in place when it has at most kInPlace bytes, else at an offset
    // of texts_), its length (bits 0-7 of `written`, the offset above them) and the first move
    // of the next state (in bytes from the first).
    static constexpr std::size_t kInPlace = 8;
    static constexpr std::size_t kSplitFrom = 32;  // lines shorter than this are read whole
    struct Move {
        char text[kInPlace];
        std::uint32_t written;
        std::uint32_t next;
    };
    struct Tables {
        const Move* moves;
        const char* texts;
    };
    struct Walked {
        std::size_t written = 0;
        std::size_t row = 0;  // the state's first move, in bytes from the first
    };
    // One move: writes its text after what was written.
    template <class Unit>
    [[gnu::always_inline]] static void step(Tables tables, Unit c, char* out, Walked& at) {
        // The row is a byte offset, so that the address is one addition away from it.
        const Move& m = *reinterpret_cast<const Move*>(reinterpret_cast<const char*>(tables.moves) + at.row +
                                                       static_cast<std::size_t>(c) * sizeof(Move));
        const unsigned length = m.written & kLengthMask;
        std::memcpy(out + at.written, m.text, kInPlace);
        if (length > kInPlace) [[unlikely]] {
            copyLong(out + at.written, tables.texts + (m.written >> kOffsetShift), length);
        }
        at.written += length;
        at.row = m.next;
    }
    template <class Unit>
    static Walked walk(Tables tables, const Unit* in, std::size_t n, char* out, Walked at) {
        for (std::size_t i = 0; i < n; ++i) step(tables, in[i], out, at);
        return at;
    }
    // Writes what the state walked to writes at the end of the line; gives the whole length.
    std::size_t finish(char* out, Walked at) const {
        const std::uint32_t end = ends_[at.row / (128 * sizeof(Move))];
        const unsigned length = end & kLengthMask;
        const char* text = texts_.data() + (end >> kOffsetShift);
        copyBlock(out + at.written, text);
        if (length > kBlock) copyLong(out + at.written, text, length);
        return at.written + length;
    }
    // Where the second half of a line starts: after the last splitting character in the first
    // half, if one is in its second quarter; else 0.
    template <class Unit>
    std::size_t splitPoint(const Unit* in, std::size_t n) const {
        if (splitAfter_ < 0) return 0;
#if defined(__SSE2__)
        if constexpr (sizeof(Unit) == 2) {
            // Eight characters at a time, from the middle back (lines here are 32 long at least).
            const __m128i wanted = _mm_set1_epi16(static_cast<short>(splitAfter_));
            for (std::size_t end = n / 2; end > n / 4; end -= 8) {
                const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + end - 8));
                const unsigned found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(block, wanted)));
                if (found != 0) {
                    const std::size_t after = end - 8 + (31 - static_cast<std::size_t>(__builtin_clz(found))) / 2 + 1;
                    return after > n / 4 ? after : 0;
                }
            }
            return 0;
        }
#endif
        for (std::size_t i = n / 2; i > n / 4; --i) {
            if (static_cast<int>(in[i - 1]) == splitAfter_) return i;
        }
        return 0;
    }
    // Moves the second half's text (up to kBlock * 4 bytes, readable whole) after the first:
    // all read before any is written, so that the two may overlap.
    static void moveShort(char* to, const char* from, std::size_t n) {
        if (n > 4 * kBlock) {
            std::memmove(to, from, n);
            return;
        }
        char block[4 * kBlock];
        std::memcpy(block, from, sizeof block);
        std::memcpy(to, block, sizeof block);
    }

    static void copyBlock(char* to, const char* from) { std::memcpy(to, from, kBlock); }
    [[gnu::noinline]] static void copyLong(char* to, const char* from, std::size_t n) {
        std::memcpy(to, from, n);
    }

    tables::TableArray<Move> moves_;          // by state, then character
    int splitAfter_ = -1;                     // a character that takes every state to the start
    tables::TableArray<std::uint32_t> ends_;  // per state: what it writes at the end of the line
    tables::TableArray<char> texts_;          // what moves write, padded for whole-block copies
    std::size_t mostPerCharacter_ = 1;
    std::size_t mostAtEnd_ = 0;

    template <class Self, class Archive>
        requires tables::TableOf<Self, NormalisationAutomaton>
    friend void tableFields(Self& self, Archive& a) {
        a(self.moves_, self.splitAfter_, self.ends_, self.texts_, self.mostPerCharacter_, self.mostAtEnd_);
    }
};

}  // namespace tamberlo
