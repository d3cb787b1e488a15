// The scan's events that a character and the one or two after it decide on their own: a sign
// letter, a character copied, a consonant letter and its vowel letter, and two letters and
// their vowel letter (a cluster of two, a letter and its phala, a reph and its letter). Nearly
// all of a line is made of these, and a rendering writes each the same way every time; so they
// are kept in a table by the pair of characters, with what the rendering writes for them, and
// written from there with the writer's cursor kept in a register. Everything else (longer
// clusters, characters outside ASCII, and what a rendering writes differently by what came
// before) goes the general way, through the rendering itself. What it writes must equal the
// plain reference (reference/ReferenceConversion.h; DifferentialTest).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <algorithm>
#include <bit>
#include <string>
#include <string_view>
#include <vector>

#include "LineScan.h"
#include "UnitWriter.h"

namespace tamberlo {

class PairEventTable {
public:
    // Fills the table for the classes. convert(letters, out) writes what the rendering writes
    // for a few letters on their own, through the scan itself; general(c) tells a character
    // whose event the rendering writes differently by what came before it (and whose next
    // event may then depend on it), which goes the general way.
    // The bytes from 80 up stand for the characters of `wide` (see Normaliser::applyToAscii).
    template <class Convert, class General>
    void build(const ScanClasses& classes, Convert convert, General general, char16_t virama,
               std::u16string_view wide = {}) {
        const unsigned rows = 128 + static_cast<unsigned>(std::min<std::size_t>(wide.size(), 128));
        std::vector<std::uint32_t>& events = events_.building();
        std::vector<std::uint32_t>& clusters = clusters_.building();
        events.assign(256 * 256, 0);
        auto eventAt = [&](unsigned byte, unsigned next) -> std::uint32_t& { return events[pairIndex(byte, next)]; };
        auto fillRow = [&](unsigned byte, std::uint32_t event) {
            for (unsigned next = 0; next < 256; ++next) eventAt(byte, next) = event;
        };
        clusters.assign(kColumns, 0);  // line 0: nothing
        runs_.clear();
        virama_ = virama;
        std::fill_n(columns_, 256, kColumns - 1);
        unsigned vowels = 0;
        for (char16_t v = 0; v < 128; ++v) {
            if ((classes.ascii[v] & ScanClasses::Vowel) && vowels + 1 < kColumns) {
                columns_[v] = static_cast<std::uint8_t>(vowels++);
            }
        }
        std::u16string out;
        auto eventOf = [&](std::u16string_view letters, std::uint32_t kind) -> std::uint32_t {
            out.clear();
            convert(letters, out);
            // A run is copied as one block: a longer one goes the general way, and so does an
            // empty one (after which the last unit written is not the run's).
            if (out.empty() || out.size() > UnitRuns::kBlock) return 0;
            const UnitRun run = runs_.add(out);
            if (run.offset >= (1u << (32 - kOffsetShift))) return 0;
            const std::uint32_t ends = out.back() == virama ? kEndsWithVirama : 0;
            const auto reads = static_cast<std::uint32_t>(letters.size());
            return reads | kind | ends | (run.size << kSizeShift) | (run.offset << kOffsetShift);
        };
        auto characterOf = [&](unsigned byte) { return byte < 128 ? static_cast<char16_t>(byte) : wide[byte - 128]; };
        for (unsigned byte = 0; byte < rows; ++byte) {
            const char16_t c = characterOf(byte);
            const std::uint8_t cc = classes.of(c);
            if (general(c)) continue;
            if (cc & ScanClasses::Sign) {
                fillRow(byte, eventOf(std::u16string_view(&c, 1), kSign));
                continue;
            }
            if (!(cc & ScanClasses::Consonant)) {
                // Not a character outside ASCII: that may be one of two units, or escape the next.
                if (c < 128) fillRow(byte, eventOf(std::u16string_view(&c, 1), 0));
                continue;
            }
            for (char16_t v = 0; v < 128; ++v) {
                if (columns_[v] == kColumns - 1) continue;
                const char16_t letters[2] = {c, v};
                eventAt(byte, v) = eventOf(std::u16string_view(letters, 2), 0);
            }
            // Two letters and a vowel letter make one syllable (a cluster of two letters, one
            // with its phala, or a reph and its letter), unless the second is a vowel letter
            // itself or a character of no class.
            for (unsigned secondByte = 0; secondByte < rows; ++secondByte) {
                const char16_t second = characterOf(secondByte);
                const std::uint8_t sc = classes.of(second);
                if (sc == 0 || (sc & ScanClasses::Vowel)) continue;
                std::uint32_t line[kColumns] = {};
                for (char16_t v = 0; v < 128; ++v) {
                    if (columns_[v] == kColumns - 1) continue;
                    const char16_t letters[3] = {c, second, v};
                    line[columns_[v]] = eventOf(std::u16string_view(letters, 3), 0);
                }
                const auto at = static_cast<std::uint32_t>(clusters.size() / kColumns);
                clusters.insert(clusters.end(), std::begin(line), std::end(line));
                eventAt(byte, secondByte) = kCluster | (at << kOffsetShift);
            }
        }
        events_.seal();
        clusters_.seal();
    }

    // Scans a line whose units are bytes (`bytes`, followed by a zero) as scanLine does. The
    // sink gives its writer(), and tells by needsContext() whether, after an event that went
    // the general way, the next event depends on it in ways the table does not know.
    template <class Text, class Sink>
    void scan(const ScanClasses& classes, const KeyIndex& keys, const Text text,
              const unsigned char* bytes, Sink& sink) const {
        const std::size_t n = text.size();
        UnitWriter& out = sink.writer();
        // Everything the loop reads as locals, which stay in registers.
        const char16_t* const pool = runs_.data();
        const std::uint32_t* const events = events_.data();
        const std::uint32_t* const clusters = clusters_.data();
        const std::uint8_t* const columns = columns_;
        constexpr std::size_t kBlock = UnitRuns::kBlock;
        // The cursor and where a block still fits, taken again whenever the writer may have
        // moved them.
        char16_t* p = out.cursor();
        char16_t* limit = out.limit() - kBlock;
        // Whether the last unit written is a virama, which a sign letter takes the place of.
        std::size_t afterVirama = endsWithVirama(out) && sink.viramaTaken();
        std::size_t i = 0;
        while (i < n) {
            if (p > limit) [[unlikely]] {
                out.moveTo(p);
                out.reserve(kBlock);
                p = out.cursor();
                limit = out.limit() - kBlock;
            }
            const std::uint32_t e = events[pairAt(bytes + i)];
            if (e & kAdvance) [[likely]] {
                // One or two characters: no branch on which, as the text decides that.
                p -= (e >> kSignShift) & afterVirama;
                std::memcpy(p, pool + (e >> kOffsetShift), kBlock * sizeof(char16_t));
                p += (e >> kSizeShift) & kSizeMask;
                afterVirama = (e >> kEndsShift) & 1;
                i += e & kAdvance;
                continue;
            }
            if (e & kCluster) {
                // Two letters: their syllable with the vowel letter after them, if one is.
                const unsigned v = bytes[i + 2];
                const std::uint32_t r = clusters[(e >> kOffsetShift) * kColumns + columns[v]];
                if (r != 0) {
                    std::memcpy(p, pool + (r >> kOffsetShift), kBlock * sizeof(char16_t));
                    p += (r >> kSizeShift) & kSizeMask;
                    afterVirama = (r >> kEndsShift) & 1;
                    i += 3;
                    continue;
                }
            }
            out.moveTo(p);
            i = generalEvents(classes, keys, text, i, sink);
            p = out.cursor();
            limit = out.limit() - kBlock;
            afterVirama = endsWithVirama(out) && sink.viramaTaken();
        }
        out.moveTo(p);
    }

private:
    bool endsWithVirama(const UnitWriter& out) const {
        return out.size() > 0 && out.data()[out.size() - 1] == virama_;
    }

    // The general way, from text[i], for as long as the sink needs it; out of line, so that the
    // loop above keeps its own in registers.
    template <class Text, class Sink>
    [[gnu::noinline]] static std::size_t generalEvents(const ScanClasses& classes, const KeyIndex& keys,
                                                       const Text text, std::size_t i, Sink& sink) {
        ScannedCluster cl;
        do {
            i = scanEvent(classes, keys, text, i, sink, cl, nullptr);
        } while (i < text.size() && sink.needsContext());
        return i;
    }

    // An event: 0 for the general way; else, in bits 0-1, how many characters it reads (none
    // for a cluster of two letters, below), bit 2 for a sign letter (which takes the place of a
    // virama right before it), bit 3 when its run ends with a virama, then the size of its run
    // and the run's offset in runs_.
    // With bit 8 set, the event is a cluster of two letters: the offset is then its line of
    // clusters_, where the vowel letter after it finds its event (0 for the general way).
    static constexpr std::uint32_t kAdvance = 3, kSign = 4, kEndsWithVirama = 8, kCluster = 256;
    static constexpr unsigned kSignShift = 2, kEndsShift = 3, kSizeShift = 4, kOffsetShift = 9;
    static constexpr std::uint32_t kSizeMask = 0xF;
    static constexpr std::uint8_t kColumns = 16;  // room for the vowel letters, and an empty one

    // A byte and the next as one index: the two read as one 16-bit number.
    static constexpr unsigned pairIndex(unsigned byte, unsigned next) {
        if constexpr (std::endian::native == std::endian::little) return next << 8 | byte;
        return byte << 8 | next;
    }
    static unsigned pairAt(const unsigned char* bytes) {
        std::uint16_t pair;
        std::memcpy(&pair, bytes, sizeof pair);
        return pair;
    }

    tables::TableArray<std::uint32_t> events_;  // by pairAt
    tables::TableArray<std::uint32_t> clusters_;
    std::uint8_t columns_[256] = {};  // each vowel letter's column, else the empty last one
    UnitRuns runs_;
    char16_t virama_ = 0;

    template <class Self, class Archive>
        requires tables::TableOf<Self, PairEventTable>
    friend void tableFields(Self& self, Archive& a) {
        a(self.events_, self.clusters_, self.columns_, self.runs_, self.virama_);
    }
};

}  // namespace tamberlo
