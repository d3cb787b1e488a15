/*
 * Runs every word of the installed Odia spelling dictionary through the converter. Each word goes
 * from Unicode to Roman and back; words spelt wholly in ASCII and holding no nukta also go to the
 * legacy codes and back through legacyToUnicode. Both sides of every comparison pass through
 * comparableOdia first. Counts are printed, with up to five sample words for each kind of failure.
 * The test is skipped when the dictionary yields no words.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "LegacyToUnicode.h"
#include "TestCodes.h"
#include "TextDecoding.h"
#include "UnicodeToRoman.h"
#include "clsOriya.h"

using tamberlo::clsOriya;
using tamberlo::comparableOdia;

namespace {

// The words of Debian's Odia spelling dictionary (aspell-or), every affixed form expanded.
std::set<std::u16string> odiaDictionaryWords() {
    std::set<std::u16string> words;
    // Error output is discarded, so a missing aspell or dictionary gives empty output and
    // therefore an empty set, which leads to a skip rather than a failure.
    FILE* pipe = popen("aspell -d or dump master 2>/dev/null | aspell -l or expand 2>/dev/null", "r");
    if (!pipe) return words;
    std::string text;
    char buf[4096];
    // The pipe is read to its end in blocks of 4096 bytes before any splitting; fread returning 0
    // ends the loop.
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) text.append(buf, n);
    pclose(pipe);
    std::size_t i = 0;
    // Words are split on spaces and newlines. An empty piece (two separators in a row) or one that
    // is not valid UTF-8 is dropped, and the set drops duplicates.
    while (i < text.size()) {
        const std::size_t end = text.find_first_of(" \n", i);
        const std::string word = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
        if (auto decoded = tamberlo::decodeUtf8(word); decoded && !decoded->empty()) words.insert(*decoded);
        if (end == std::string::npos) break;
        i = end + 1;
    }
    return words;
}

bool inRomanLetters(const std::u16string& s) {
    for (char16_t c : s) {
        if (c >= 128) return false;
    }
    return true;
}

bool holdsFlappedLetter(const std::u16string& odia) {
    return odia.find(u'\u0B3C') != std::u16string::npos;
}

// What the Roman text had to copy: the Odia characters, named by code point.
std::string copiedPart(const std::u16string& roman) {
    std::u16string copied;
    for (char16_t c : roman) {
        if (c >= 128) copied.push_back(c);
    }
    return codePoints(copied);
}

TEST(OdiaWordList, RoundTripsThroughRomanAndTheLegacyCodes) {
    const auto words = odiaDictionaryWords();
    if (words.empty()) GTEST_SKIP() << "the Odia spelling dictionary (aspell-or) is not installed";
    clsOriya conv;
    conv.init();
    int total = 0, roundTrips = 0, expressible = 0, legacyChecked = 0, legacyAgrees = 0;
    std::map<std::string, std::vector<std::u16string>> failures;
    for (const auto& word : words) {
        ++total;
        const std::u16string odia = comparableOdia(word);
        const std::u16string roman = tamberlo::unicodeToRoman(conv, word);
        const bool back = comparableOdia(conv.romanToUnicode(roman)) == odia;
        roundTrips += back;
        // A word that round-trips but whose Roman text holds a unit of 128 or more was copied, not
        // spelt. It is filed under "copied " followed by the code points of what was copied.
        if (back && inRomanLetters(roman)) {
            ++expressible;
            // The legacy font has no glyph for the flapped letters: those words are not checked.
            if (!holdsFlappedLetter(odia)) {
                ++legacyChecked;
                const auto read = tamberlo::legacyToUnicode(conv, conv.romanToOdia(roman));
                if (comparableOdia(read) == odia) ++legacyAgrees;
                else failures["legacy codes read back differently"].push_back(word);
            }
        } else {
            failures[back ? "copied " + copiedPart(roman) : "converts back differently"].push_back(word);
        }
    }
    // The percentage divides by total, which is nonzero here because an empty word set skipped the
    // test above.
    std::printf("aspell-or words: %d; round trip Unicode->Roman->Unicode exact: %d; wholly in Roman "
                "letters: %d (%.2f%%); legacy codes read back as the word: %d of %d without flapped "
                "letters\n",
                total, roundTrips, expressible, 100.0 * expressible / total, legacyAgrees, legacyChecked);
    for (const auto& [kind, list] : failures) {
        std::printf("  %s: %zu", kind.c_str(), list.size());
        for (std::size_t k = 0; k < list.size() && k < 5; ++k) {
            std::printf(" %s", tamberlo::encodeUtf8(list[k]).c_str());
        }
        std::printf("\n");
    }
    EXPECT_EQ(roundTrips, total);  // what cannot be spelt is copied, so nothing is lost
    // Integer cross-multiplication: with 1000 words, at least 970 must be spelt wholly in Roman
    // letters.
    EXPECT_GE(expressible * 100, total * 97);
    // The legacy codes leave out a phala at the end of a line (ଦ୍ମ୍ is written ଦ୍).
    EXPECT_GE(legacyAgrees * 100, legacyChecked * 99);
}

}  // namespace
