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
// The automaton reads bytes below 80 only; the texts of the steps may hold any byte (the
// Normaliser's bytes from 80 up stand for the characters steps write).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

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

    // The most bytes a line of n characters becomes, plus room for whole-block copies.
    std::size_t room(std::size_t n) const { return n * mostPerCharacter_ + mostAtEnd_ + 2 * kBlock; }

    // Rewrites n units, each below 80, into out, which has room(n) bytes; gives the length.
    template <class Unit>
    std::size_t run(const Unit* in, std::size_t n, char* out) const {
        const Move* moves = moves_.data();
        const char* texts = texts_.data();
        std::uint32_t row = 0;  // the start state's moves
        std::size_t w = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const Move m = moves[row + static_cast<unsigned>(in[i])];
            const char* text = texts + (m.out >> kOffsetShift);
            const unsigned length = m.out & kLengthMask;
            copyBlock(out + w, text);
            if (length > kBlock) [[unlikely]] copyLong(out + w, text, length);
            w += length;
            row = m.next;
        }
        const std::uint32_t end = ends_[row / 128];
        const unsigned length = end & kLengthMask;
        copyBlock(out + w, texts + (end >> kOffsetShift));
        if (length > kBlock) copyLong(out + w, texts + (end >> kOffsetShift), length);
        return w + length;
    }

    std::size_t stateCount() const { return moves_.size() / 128; }

private:
    static constexpr std::size_t kBlock = 16;
    static constexpr unsigned kLengthMask = 0xFF;
    static constexpr unsigned kOffsetShift = 8;
    // A move: the first move of the next state, and what it writes as the offset of its text
    // (from bit 8) and its length (bits 0-7).
    struct Move {
        std::uint32_t next;
        std::uint32_t out;
    };

    static void copyBlock(char* to, const char* from) { std::memcpy(to, from, kBlock); }
    [[gnu::noinline]] static void copyLong(char* to, const char* from, std::size_t n) {
        std::memcpy(to, from, n);
    }

    std::vector<Move> moves_;          // by state, then character
    std::vector<std::uint32_t> ends_;  // per state: what it writes at the end of the line
    std::vector<char> texts_;          // what moves write, padded for whole-block copies
    std::size_t mostPerCharacter_ = 1;
    std::size_t mostAtEnd_ = 0;
};

}  // namespace tamberlo
