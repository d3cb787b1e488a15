/*
 * Reads the codes once to learn every ambiguous code, groups those codes by the space-bounded word
 * that holds them, and, given a judge, tries every combination of readings in each word. The
 * second readings chosen are gathered as offsets in increasing order, and the whole text is read
 * again with them. A word without exactly one reading that is a word is reported as unsure, with
 * the reading taken.
 */
#include "LegacyWordChoice.h"

#include <algorithm>

#include "LegacyReadings.h"

namespace tamberlo {

namespace {

bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\u00A0'; }

bool isOdiaWordUnit(char16_t c) {
    const bool odia = (c >= u'\u0B01' && c <= u'\u0B63') || c == u'\u0B71';
    return odia || c == u'\u200C' || c == u'\u200D';
}

// Whether a reading of a word is a word: it holds Odia and each of its Odia words is one.
bool isWord(std::u16string_view reading, const WordJudge& judge) {
    const std::vector<std::u16string_view> words = odiaWords(reading);
    return !words.empty() && std::all_of(words.begin(), words.end(), judge);
}

}  // namespace

std::vector<std::u16string_view> odiaWords(std::u16string_view text) {
    std::vector<std::u16string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && !isOdiaWordUnit(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && isOdiaWordUnit(text[i])) ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

JudgedReading legacyToUnicodeJudged(const clsOriya& engine, std::u16string_view legacyCodes,
                                    const WordJudge& judge) {
    JudgedReading result;
    std::vector<AmbiguousCode> met;
    result.text = readLegacyCodes(engine, legacyCodes, {}, &met);
    if (met.empty()) return result;

    std::vector<std::size_t> offsets;
    std::vector<std::size_t> tried;
    auto next = met.begin();
    std::size_t i = 0;
    while (next != met.end()) {
        // The word holding the next ambiguous code: the codes between two spaces.
        std::size_t start = next->offset;
        while (start > i && !isSpace(legacyCodes[start - 1])) --start;
        std::size_t end = next->offset;
        while (end < legacyCodes.size() && !isSpace(legacyCodes[end])) ++end;
        offsets.clear();
        // Every met code before the word's end belongs to this word; the offsets become relative
        // to start because the word is then read on its own.
        for (; next != met.end() && next->offset < end; ++next) offsets.push_back(next->offset - start);
        i = end;
        ++result.ambiguousWords;

        const std::u16string_view word = legacyCodes.substr(start, end - start);
        UnsureWord unsure{start, end - start, {}, 0, false};
        std::size_t chosenMask = 0;
        if (judge && offsets.size() <= kMostAmbiguousCodesJudged) {
            unsure.judged = true;
            bool plainIsWord = false;
            std::size_t firstWord = 0;
            // Each bit of the mask picks the second reading for one code. For example, with two
            // codes, mask 1 changes the first, mask 2 the second, and mask 3 both.
            for (std::size_t mask = 0; mask < (std::size_t{1} << offsets.size()); ++mask) {
                tried.clear();
                for (std::size_t k = 0; k < offsets.size(); ++k) {
                    if (mask & (std::size_t{1} << k)) tried.push_back(offsets[k]);
                }
                if (!isWord(readLegacyCodes(engine, word, tried), judge)) continue;
                if (unsure.wordReadings++ == 0) firstWord = mask;
                if (mask == 0) plainIsWord = true;
            }
            // Of several words the plain reading if it is one, as the codes say it first.
            if (unsure.wordReadings > 0 && !plainIsWord) chosenMask = firstWord;
        }
        for (std::size_t k = 0; k < offsets.size(); ++k) {
            if (chosenMask & (std::size_t{1} << k)) result.alternates.push_back(start + offsets[k]);
        }
        // Only a word with exactly one word-reading is sure. With none, several, or no judging
        // (count 0), it is listed with the reading taken.
        if (unsure.wordReadings != 1) {
            tried.clear();
            for (std::size_t k = 0; k < offsets.size(); ++k) {
                if (chosenMask & (std::size_t{1} << k)) tried.push_back(offsets[k]);
            }
            unsure.chosen = readLegacyCodes(engine, word, tried);
            result.unsure.push_back(std::move(unsure));
        }
    }
    // A second full read is needed only when some code takes its second reading; otherwise the
    // first reading stands.
    if (!result.alternates.empty()) result.text = readLegacyCodes(engine, legacyCodes, result.alternates);
    return result;
}

}  // namespace tamberlo
