// The scan's events that a character and the one after it decide on their own: a sign letter,
// a character copied, a consonant letter followed by a vowel letter, and two consonant letters
// that make a row of the glyph table followed by a vowel letter. Most of a line is made of
// these, and a rendering writes each the same way every time; so they are kept in a table by
// the pair of characters, with what the rendering writes for them, and written from there with
// the writer's cursor kept in a register. Everything else (phalas, reph, longer clusters, and
// what a rendering writes differently by what came before) goes the general way, through the
// rendering itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "LineScanner.h"
#include "UnitWriter.h"

namespace tamberlo {

class SimpleEvents {
public:
    // Fills the table for the classes. Each callable writes what the rendering writes for an
    // event into the string it is given and returns true, or returns false when the event must
    // go the general way: sign(c), copy(c), syllable(consonant, vowel), and rowSyllable(row,
    // vowel) for the cluster of that row; pairRow(first, second) gives the row of two letters,
    // or -1.
    template <class Sign, class Copy, class Syllable, class PairRow, class RowSyllable>
    void build(const ScanClasses& classes, Sign sign, Copy copy, Syllable syllable, PairRow pairRow,
               RowSyllable rowSyllable, char16_t virama) {
        events_.assign(128 * 128, 0);
        clusters_.clear();
        runs_.clear();
        virama_ = virama;
        std::fill_n(columns_, 128, kColumns - 1);
        unsigned vowels = 0;
        for (char16_t v = 0; v < 128; ++v) {
            if ((classes.ascii[v] & ScanClasses::Vowel) && vowels + 1 < kColumns) columns_[v] = static_cast<std::uint8_t>(vowels++);
        }
        std::u16string out;
        auto eventOf = [&](bool written, std::uint32_t kind) -> std::uint32_t {
            // A run is copied as one block: a longer one goes the general way.
            if (!written || out.size() > UnitRuns::kBlock) return 0;
            const UnitRun run = runs_.add(out);
            if (run.offset >= (1u << (32 - kOffsetShift))) return 0;
            return kValid | kind | (run.size << kSizeShift) | (run.offset << kOffsetShift);
        };
        for (char16_t c = 0; c < 128; ++c) {
            const std::uint8_t cc = classes.ascii[c];
            out.clear();
            if (cc & ScanClasses::Sign) {
                std::fill_n(events_.begin() + c * 128, 128, eventOf(sign(c, out), kSign));
            } else if (!(cc & ScanClasses::Consonant)) {
                std::fill_n(events_.begin() + c * 128, 128, eventOf(copy(c, out), 0));
            } else {
                for (char16_t v = 0; v < 128; ++v) {
                    if (!(classes.ascii[v] & ScanClasses::Vowel)) continue;
                    out.clear();
                    events_[c * 128 + v] = eventOf(syllable(c, v, out), kTwo);
                }
                // A cluster of two letters with a row of its own (which the second joins as a
                // letter, phala or not), when a vowel letter follows. After "r" a letter is
                // its reph's, and a character of no class is no letter.
                if (c == u'r') continue;
                for (char16_t second = 0; second < 128; ++second) {
                    const std::uint8_t sc = classes.ascii[second];
                    if (sc == 0 || (sc & ScanClasses::Vowel)) continue;
                    const int row = pairRow(c, second);
                    if (row < 0) continue;
                    std::vector<std::uint32_t> line(kColumns, 0);
                    bool any = false;
                    for (char16_t v = 0; v < 128; ++v) {
                        if (columns_[v] == kColumns - 1) continue;
                        out.clear();
                        line[columns_[v]] = eventOf(rowSyllable(row, v, out), 0);
                        any |= line[columns_[v]] != 0;
                    }
                    if (!any) continue;
                    const auto at = static_cast<std::uint32_t>(clusters_.size() / kColumns);
                    clusters_.insert(clusters_.end(), line.begin(), line.end());
                    events_[c * 128 + second] = kValid | kCluster | (at << kOffsetShift);
                }
            }
        }
    }

    // Scans a line whose units are bytes (`bytes`, followed by a zero) as scanLine does. The
    // sink gives its writer(), and tells by needsContext() whether, after an event that went
    // the general way, the next event depends on it in ways the table does not know.
    template <class Text, class Sink>
    void scan(const ScanClasses& classes, const KeyIndex& keys, const Text text,
              const unsigned char* bytes, Sink& sink) const {
        const std::size_t n = text.size();
        UnitWriter& out = sink.writer();
        const char16_t* const pool = runs_.data();
        const std::uint32_t* const events = events_.data();
        constexpr std::size_t kBlock = UnitRuns::kBlock;
        ScannedCluster cl;
        // The cursor, where a block still fits and where the string starts, taken again
        // whenever the writer may have moved them.
        char16_t* p = out.cursor();
        char16_t* limit = out.limit() - kBlock;
        const char16_t* first = out.data();
        std::size_t i = 0;
        while (i < n) {
            if (p > limit) [[unlikely]] {
                out.moveTo(p);
                out.reserve(kBlock);
                p = out.cursor();
                limit = out.limit() - kBlock;
                first = out.data();
            }
            const unsigned c = bytes[i], next = bytes[i + 1];
            const std::uint32_t e = (c | next) < 128 ? events[c * 128 + next] : 0;
            if (e != 0) [[likely]] {
                if (!(e & kCluster)) {
                    if ((e & kSign) && p > first && p[-1] == virama_) --p;
                    std::memcpy(p, pool + (e >> kOffsetShift), kBlock * sizeof(char16_t));
                    p += (e >> kSizeShift) & kSizeMask;
                    i += 1 + ((e >> 2) & 1);
                    continue;
                }
                // Two letters: their syllable with the vowel letter after them, if one is.
                const unsigned v = bytes[i + 2];
                const std::uint32_t r = v < 128 ? clusters_[(e >> kOffsetShift) * kColumns + columns_[v]] : 0;
                if (r != 0) {
                    std::memcpy(p, pool + (r >> kOffsetShift), kBlock * sizeof(char16_t));
                    p += (r >> kSizeShift) & kSizeMask;
                    i += 3;
                    continue;
                }
            }
            out.moveTo(p);
            do {
                i = scanEvent(classes, keys, text, i, sink, cl, nullptr);
            } while (i < n && sink.needsContext());
            p = out.cursor();
            limit = out.limit() - kBlock;
            first = out.data();
        }
        out.moveTo(p);
    }

private:
    // An event: 0 for the general way; else bit 0 set, bit 1 for a sign letter (which takes the
    // place of a virama right before it), bit 2 when it reads two characters, then the size of
    // its run and the run's offset in runs_.
    // With bit 7 set, the event is a cluster of two letters: the offset is then its line of
    // clusters_, where the vowel letter after it finds its event (0 for the general way).
    static constexpr std::uint32_t kValid = 1, kSign = 2, kTwo = 4, kCluster = 128;
    static constexpr unsigned kSizeShift = 3, kOffsetShift = 8;
    static constexpr std::uint32_t kSizeMask = 0xF;
    static constexpr std::uint8_t kColumns = 16;  // room for the vowel letters, and an empty one

    std::vector<std::uint32_t> events_ = std::vector<std::uint32_t>(128 * 128, 0);
    std::vector<std::uint32_t> clusters_;
    std::uint8_t columns_[128] = {};  // each vowel letter's column, else the empty last one
    UnitRuns runs_;
    char16_t virama_ = 0;
};

}  // namespace tamberlo
