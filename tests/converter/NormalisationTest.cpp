#include <gtest/gtest.h>

#include <random>

#include "MarkerCharacters.h"
#include "InputMarks.h"
#include "Normalisation.h"
#include "TestCodes.h"
#include "clsOriya.h"

using tamberlo::Normaliser;

namespace {

// The ways the fast path can go: the steps compiled into one automaton (the default), and
// applied in passes over the line (the way every line goes where the steps cannot be compiled).
constexpr Normaliser::Options kPasses{.automaton = false};

// The fast path as the scan uses it: ASCII lines as bytes, any other line in UTF-16.
std::u16string fastNormalised(const Normaliser& fast, const std::u16string& line) {
    if (const auto bytes = fast.applyToAscii(line)) {
        std::u16string wide;
        for (char b : *bytes) wide.push_back(fast.wide(static_cast<unsigned char>(b)));
        return wide;
    }
    std::u16string text = line;
    fast.apply(text);
    return text;
}

struct Case {
    const char* input;
    const char* normalised;
};

TEST(Normalisation, RewritesAsTheTableSays) {
    const Case cases[] = {
        {"eThaare lekhantu", "eThAre leKantu"},
        {"k ka", "ka ka"},
        {"kai", "kE"},
        {"aaa", "Aa"},
        {"chha", "cha"},
        {"cha", "ca"},
        {"TMPUNIKSTR", "ch"},
        {"ph ka", "P ka"},
        {"jna", "GYa"},
        {"ksha", "xa"},
        {".Da", "xa"},
        {".Dha", "Za"},
        {"aB|", "aB|"},     // no "B" in the bar list
        {"ab|", "aba|"},
        {"b| c ", "ba| ca "},
        {"ab c", "aba c"},  // the space rule runs without a bar too
        {"a^b", "ab"},
        {"b^h", "B"},       // the second "bh" step catches what removing "^" made
        {"fa Fa", "Pa Pa"},
        {"~Nka ~NGa", "nka nGa"},
        {"RRi Ri", "R R"},
        {"v V W _", "ba b w _"},  // "v " takes its vowel before "v" becomes "b"; "_" stays
        {"Sha.ya:", "SaYa:"},     // a colon at the end of a word is the colon
        {"du:kha", "duHKa"},      // inside a word, the visarga
        {"desh. grAm, ka:", "desha. grAma, ka:"},  // punctuation ends a word as a space does
        {"paD. paDh.", "pax paZ"},  // but "D." and "Dh." are the flapped letters
        {"Om OM AUM Aum", "* * * *"},
        {".n.h.N", "MHC"},
    };
    tamberlo::clsOriya conv;
    conv.init();
    for (const Case& c : cases) {
        EXPECT_EQ(narrow(conv.normalise(u16(c.input))), c.normalised) << c.input;
    }
}

// A word that ends in a bare consonant before a space, punctuation or "|" reads as if the
// consonant had its "a"; at the end of the line it keeps its virama. Every consonant the steps
// give an "a" to is tried at every kind of word end. Two letters have no such step that fires:
// "f" is "P" before the word-end steps run, and "B" has none before "|".
TEST(Normalisation, AWordEndingInAConsonantGivesItsA) {
    tamberlo::clsOriya conv;
    conv.init();
    std::u16string consonants;
    for (const auto& step : tamberlo::kNormalisationSteps) {
        if (step.find.size() == 2 && step.find[1] == u' ' && step.find[0] != u'f') consonants += step.find[0];
    }
    ASSERT_GT(consonants.size(), 20u);
    const std::u16string ends[] = {u" ", u",", u"?", u" |", u"|"};
    for (char16_t c : consonants) {
        const std::u16string word = u"o" + std::u16string(1, c);
        for (const std::u16string& end : ends) {
            if (c == u'B' && end == u"|") continue;
            EXPECT_EQ(conv.romanToOdia(word + end), conv.romanToOdia(word + u"a" + end)) << narrow(word + end);
        }
        EXPECT_NE(conv.romanToOdia(word), conv.romanToOdia(word + u"a")) << narrow(word);
    }
}

// Both real step lists compile into an automaton (so the tests below test it, beside the
// passes), and its table stays small.
TEST(Normalisation, RealStepListsCompile) {
    for (const auto& steps : {std::span<const tamberlo::NormalisationStep>(tamberlo::kNormalisationSteps),
                              std::span<const tamberlo::NormalisationStep>(tamberlo::unicodeNormalisationSteps())}) {
        EXPECT_TRUE(Normaliser(steps).compiled());
        std::vector<tamberlo::NormalisationAutomaton::Rewrite> rewrites;
        for (const auto& step : steps) {
            std::string find, replace;
            for (char16_t c : step.find) find.push_back(static_cast<char>(c));
            for (char16_t c : step.replace) replace.push_back(c < 0x80 ? static_cast<char>(c) : '\x80');
            rewrites.push_back({find, replace});
        }
        tamberlo::NormalisationAutomaton automaton;
        ASSERT_TRUE(automaton.build(rewrites));
        EXPECT_LT(automaton.stateCount(), 200u);
    }
}

// The fast path (skipping steps that cannot match, applying steps together), comparing 32 or
// 16 bytes at a time, must give the same text as applying the 96 steps one by one.
TEST(Normalisation, FastPathEqualsStepByStep) {
    const std::u16string alphabet =
        u"aAiIuUeEoORkKgGcjJtdnTDNpPbBmshyrlLxYzSZfFvVW~^_|.:  hhaa\u0B15";
    const std::u16string digraphs[] = {u"kh", u"bh", u"chh", u"ch", u"jn", u".D", u"Dh.", u"~N",
                                       u"Om", u"AUM", u"Ri", u"RRi", u"TMPUNIKSTR", u"Sh", u".y"};
    std::mt19937 rng(7);
    const Normaliser fast(tamberlo::kNormalisationSteps);
    const Normaliser passes(tamberlo::kNormalisationSteps, kPasses);
    for (int n = 0; n < 50000; ++n) {
        std::u16string line;
        const int len = static_cast<int>(rng() % 24);
        for (int k = 0; k < len; ++k) {
            if (rng() % 4 == 0) line += digraphs[rng() % std::size(digraphs)];
            else line.push_back(alphabet[rng() % alphabet.size()]);
        }
        std::u16string a = line, b = line;
        fast.apply(a);
        Normaliser::applyLiterally(tamberlo::kNormalisationSteps, b);
        ASSERT_EQ(a, b) << narrow(line);
        ASSERT_EQ(fastNormalised(fast, line), b) << narrow(line);
        ASSERT_EQ(fastNormalised(passes, line), b) << narrow(line);
    }
}

// The fast path on what the short random lines above rarely hold: long lines, lines with bars,
// digraph-heavy lines and characters outside ASCII (among them the flap-letter markers), for
// both step lists.
TEST(Normalisation, FastPathEqualsStepByStepOnLongAndMixedLines) {
    const std::u16string alphabet = u"aAiIuUeEoORkKgGcjJtdnTDNpPbBmshyrlLxYzSZfFvVW~^_|.: ";
    const std::u16string others = u"\u0B15\u0080\u0081\u00E7\uFDD0\uFDD1\u00FF";
    const std::u16string digraphs[] = {u"kh", u"bh", u"chh", u"ch", u"jn", u".D", u".Dh", u"Dh.",
                                       u"D.", u"~Nk", u"Om", u"AUM", u"Ri", u"RRi", u"TMPUNIKSTR",
                                       u"Sh", u".y", u"aa", u"ai", u"b ", u"k|", u"Y|", u"|"};
    const std::span<const tamberlo::NormalisationStep> lists[] = {
        tamberlo::kNormalisationSteps, tamberlo::unicodeNormalisationSteps()};
    std::mt19937 rng(2024);
    for (const auto& steps : lists) {
        const Normaliser fast(steps);
        const Normaliser passes(steps, kPasses);
        for (int n = 0; n < 30000; ++n) {
            std::u16string line;
            const int len = static_cast<int>(rng() % (n % 2 ? 160 : 30));
            const unsigned digraphShare = 1 + rng() % 4;  // from every draw to one in four
            const bool mixed = n % 5 == 0;
            for (int k = 0; k < len; ++k) {
                if (rng() % digraphShare == 0) line += digraphs[rng() % std::size(digraphs)];
                else if (mixed && rng() % 8 == 0) line.push_back(others[rng() % others.size()]);
                else line.push_back(alphabet[rng() % alphabet.size()]);
            }
            std::u16string a = line, b = line;
            fast.apply(a);
            Normaliser::applyLiterally(steps, b);
            ASSERT_EQ(a, b) << narrow(line);
            ASSERT_EQ(fastNormalised(fast, line), b) << narrow(line);
            ASSERT_EQ(fastNormalised(passes, line), b) << narrow(line);
        }
    }
}

// Random step lists over a small alphabet, so that steps feed and spoil each other's matches
// far more than the real list does: steps that write what later ones find, remove text,
// write characters outside ASCII, repeat earlier finds, or depend on a bar.
TEST(Normalisation, FastPathEqualsStepByStepForAnyStepList) {
    const std::u16string alphabet = u"ab|.\u00E9\uFDD0";
    std::mt19937 rng(99);
    auto randomText = [&](std::size_t minLength, std::size_t maxLength) {
        std::u16string t;
        const std::size_t length = minLength + rng() % (maxLength - minLength + 1);
        for (std::size_t k = 0; k < length; ++k) t.push_back(alphabet[rng() % (k == 0 ? 4 : alphabet.size())]);
        return t;
    };
    for (int list = 0; list < 300; ++list) {
        std::vector<std::u16string> texts;
        std::vector<tamberlo::NormalisationStep> steps;
        const std::size_t count = 1 + rng() % 30;
        texts.reserve(2 * count);
        for (std::size_t i = 0; i < count; ++i) {
            texts.push_back(randomText(1, 3));
            texts.push_back(randomText(0, 4));
        }
        for (std::size_t i = 0; i < count; ++i) {
            const auto when = rng() % 4 == 0 ? tamberlo::NormalisationStep::LineHasBar
                                             : tamberlo::NormalisationStep::Always;
            steps.push_back({texts[2 * i], texts[2 * i + 1], when});
        }
        const Normaliser fast(steps);
        const Normaliser passes(steps, kPasses);
        for (int n = 0; n < 200; ++n) {
            std::u16string line;
            const std::size_t length = rng() % 40;
            for (std::size_t k = 0; k < length; ++k) line.push_back(alphabet[rng() % (n % 2 ? 4 : alphabet.size())]);
            std::u16string expected = line;
            Normaliser::applyLiterally(steps, expected);
            ASSERT_EQ(fastNormalised(fast, line), expected) << "list " << list << ", line " << narrow(line);
            ASSERT_EQ(fastNormalised(passes, line), expected) << "list " << list << ", line " << narrow(line);
        }
    }
}

// Random step lists made so that many steps can share a pass over the line, and so that the
// rules for sharing are tested at their edges: find texts that start alike (one the start of
// another, or the same text twice), that overlap one another's ends, replacements that make or
// remove a later find text, steps that depend on a bar, and characters outside ASCII. The lines
// are made mostly of the list's own find texts, so that most steps match.
TEST(Normalisation, FastPathEqualsStepByStepWhenStepsSharePasses) {
    const std::u16string letters = u"abcdefghijk|.\u00E9";
    const std::u16string written = u"vwxyzVWXYZ\u00E7";  // letters no find text starts with
    std::mt19937 rng(4242);
    auto pick = [&](const std::u16string& from) { return from[rng() % from.size()]; };
    for (int list = 0; list < 400; ++list) {
        std::vector<std::u16string> finds, replaces;
        const std::size_t count = 2 + rng() % 40;
        for (std::size_t i = 0; i < count; ++i) {
            std::u16string find;
            const unsigned kind = rng() % 6;
            if (kind == 0 && !finds.empty()) {
                find = finds[rng() % finds.size()];  // one the start of another, or the same
                if (rng() % 2) find.push_back(pick(letters));
                else if (find.size() > 1) find.pop_back();
            } else if (kind == 1 && !finds.empty()) {
                find = finds[rng() % finds.size()].substr(1);  // the end of another
                find.push_back(pick(letters));
            } else {
                const std::size_t length = 1 + rng() % 3;
                for (std::size_t k = 0; k < length; ++k) find.push_back(pick(letters));
            }
            std::u16string replace;
            const std::size_t length = rng() % 4;
            for (std::size_t k = 0; k < length; ++k) {
                replace.push_back(rng() % 5 == 0 ? pick(letters) : pick(written));
            }
            finds.push_back(std::move(find));
            replaces.push_back(std::move(replace));
        }
        std::vector<tamberlo::NormalisationStep> steps;
        for (std::size_t i = 0; i < count; ++i) {
            const auto when = rng() % 6 == 0 ? tamberlo::NormalisationStep::LineHasBar
                                             : tamberlo::NormalisationStep::Always;
            steps.push_back({finds[i], replaces[i], when});
        }
        const Normaliser fast(steps);
        const Normaliser passes(steps, kPasses);
        for (int n = 0; n < 150; ++n) {
            std::u16string line;
            const std::size_t pieces = rng() % (n % 3 ? 12 : 60);
            for (std::size_t k = 0; k < pieces; ++k) {
                if (rng() % 3) line += finds[rng() % finds.size()];
                else line.push_back(pick(rng() % 4 ? letters : written));
            }
            std::u16string expected = line;
            Normaliser::applyLiterally(steps, expected);
            ASSERT_EQ(fastNormalised(fast, line), expected) << "list " << list << ", line " << narrow(line);
            ASSERT_EQ(fastNormalised(passes, line), expected) << "list " << list << ", line " << narrow(line);
            std::u16string wide = line;
            fast.apply(wide);
            ASSERT_EQ(wide, expected) << "list " << list << ", line " << narrow(line);
        }
    }
}

// Lines of thousands of characters, which the fast path looks through a stretch at a time:
// matches that start at the end of one stretch and end in the next, and text a match took
// that reaches into the next stretch.
TEST(Normalisation, FastPathEqualsStepByStepOnVeryLongLines) {
    const std::u16string pieces[] = {u"chh", u"TMPUNIKSTR", u"aa", u"a", u".Dh", u"k ", u"b|",
                                     u"RRi", u"bh", u"ksh", u" ", u"|", u"o", u"\u0B15"};
    const std::span<const tamberlo::NormalisationStep> lists[] = {
        tamberlo::kNormalisationSteps, tamberlo::unicodeNormalisationSteps()};
    std::mt19937 rng(515);
    for (const auto& steps : lists) {
        const Normaliser fast(steps);
        const Normaliser passes(steps, kPasses);
        for (int n = 0; n < 60; ++n) {
            std::u16string line;
            const std::size_t length = 1000 + rng() % 9000;
            const std::size_t kinds = n % 3 ? std::size(pieces) - 1 : std::size(pieces);  // some not ASCII
            while (line.size() < length) line += pieces[rng() % kinds];
            std::u16string expected = line;
            Normaliser::applyLiterally(steps, expected);
            ASSERT_EQ(fastNormalised(fast, line), expected) << "line " << n;
            ASSERT_EQ(fastNormalised(passes, line), expected) << "line " << n;
        }
    }
}

}  // namespace
