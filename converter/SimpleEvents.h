// The scan's events that need no more than a character and the one after it: a sign letter, a
// character copied, and a consonant letter followed by a vowel letter. Most of a line is made
// of these, and a rendering writes each the same way every time; so they are written straight
// from the rendering's tables, with the writer's cursor kept in a register, and everything
// else (clusters above all) goes the general way, through the rendering itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "LineScanner.h"
#include "SyllableTable.h"
#include "UnitWriter.h"

namespace tamberlo {

// What a rendering writes for the simple events, as runs of its own UnitRuns.
struct SimpleEvents {
    const UnitRuns* runs = nullptr;
    const SyllableTable* syllables = nullptr;  // consonant letter + vowel letter
    // A sign letter's run; one longer than a block goes the general way.
    UnitRun signs[128] = {};
    bool signFast[128] = {};
    // Copied as it is.
    bool copies[128] = {};
    // What a sign letter takes the place of when it was written right before it.
    char16_t virama = 0;
};

// Scans a line whose units are bytes (`bytes`, followed by a zero) as scanLine does. The sink
// gives its writer(), and tells by needsContext() whether, after an event that went the
// general way, the next event depends on it in ways the tables do not know.
template <class Text, class Sink>
void scanSimpleEvents(const SimpleEvents& events, const ScanClasses& classes, const KeyIndex& keys,
                      const Text text, const unsigned char* bytes, Sink& sink) {
    const std::size_t n = text.size();
    UnitWriter& out = sink.writer();
    const char16_t* const pool = events.runs->data();
    const std::uint8_t* const cls = classes.ascii.data();
    constexpr std::size_t kBlock = UnitRuns::kBlock;
    ScannedCluster cl;
    // The cursor and where a block still fits, taken again whenever the writer may have moved.
    char16_t* p = out.cursor();
    char16_t* limit = out.limit() - kBlock;
    const char16_t* first = out.data();
    std::size_t i = 0;
    auto copyRun = [&](UnitRun run) {
        std::memcpy(p, pool + run.offset, kBlock * sizeof(char16_t));
        p += run.size;
    };
    while (i < n) {
        if (p > limit) [[unlikely]] {
            out.moveTo(p);
            out.reserve(kBlock);
            p = out.cursor();
            limit = out.limit() - kBlock;
            first = out.data();
        }
        const unsigned c = bytes[i];
        if (c < 128) {
            const std::uint8_t cc = cls[c];
            if (cc & ScanClasses::Sign) {
                if (events.signFast[c]) {
                    if (p > first && p[-1] == events.virama) --p;
                    copyRun(events.signs[c]);
                    ++i;
                    continue;
                }
            } else if (!(cc & ScanClasses::Consonant)) {
                if (events.copies[c]) {
                    *p++ = static_cast<char16_t>(c);
                    ++i;
                    continue;
                }
            } else {
                const unsigned v = bytes[i + 1];
                if (v < 128 && (cls[v] & ScanClasses::Vowel)) {
                    const UnitRun run = events.syllables->findLetter(static_cast<char16_t>(c),
                                                                     static_cast<char16_t>(v));
                    if (run.size <= kBlock) {  // also tells a syllable the table lacks
                        copyRun(run);
                        i += 2;
                        continue;
                    }
                }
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

}  // namespace tamberlo
