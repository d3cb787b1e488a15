#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "MarkerCharacters.h"
#include "Normalisation.h"
#include "TestCodes.h"

using tamberlo::Normaliser;

namespace {

// The Unicode rendering reads a line as the legacy one does but for the flapped letters: where
// the legacy steps write the letter of କ୍ଷ ("x") or the copied "Z" for ".D", "D.", ".Dh" or
// "Dh.", it writes the markers, and every other step gives the same text. Lines are made of the
// find texts of all the steps, so that every step has something to rewrite.
TEST(FlapLetterSteps, TheUnicodeStepsDifferFromTheLegacyOnesOnlyInTheFlaps) {
    const auto& legacySteps = tamberlo::kNormalisationSteps;
    const auto unicodeSteps = tamberlo::unicodeNormalisationSteps();
    std::vector<std::u16string> pieces;
    for (const auto& step : legacySteps) pieces.emplace_back(step.find);
    for (const char16_t* extra : {u"a", u"k", u"D", u"Dh", u".", u" ", u"|", u"x", u"Z"}) pieces.emplace_back(extra);
    const Normaliser legacy(legacySteps), unicode(unicodeSteps);
    std::mt19937 rng(113);
    int flaps = 0;
    for (int n = 0; n < 50000; ++n) {
        std::u16string line;
        const int count = static_cast<int>(rng() % 8);
        for (int k = 0; k < count; ++k) line += pieces[rng() % pieces.size()];
        std::u16string a = line, b = line;
        legacy.apply(a);
        unicode.apply(b);
        std::u16string mapped = b;
        for (char16_t& c : mapped) {
            if (c == tamberlo::kFlapDaMarker) c = u'x';
            if (c == tamberlo::kFlapDhaMarker) c = u'Z';
        }
        flaps += mapped != b;
        ASSERT_EQ(codePoints(mapped), codePoints(a)) << escaped(line);
    }
    EXPECT_GT(flaps, 1000);  // the flapped letters were met often
}

TEST(FlapLetterSteps, NormaliseFlapsToTheirMarkers) {
    struct Case {
        std::u16string input, expected;
    };
    const Case cases[] = {
        {u"o.Diaa", u"o\uFDD0iA"},    {u"oD.iaa", u"o\uFDD0iA"},
        {u"pa.Dhibaa", u"pa\uFDD1ibA"}, {u"paDh.ibaa", u"pa\uFDD1ibA"},
        {u"ba.D ghara", u"ba\uFDD0a Gara"},  // "D " gains its vowel first, as in the legacy
        {u"Dh", u"Dh"},               {u".n", u"M"},
    };
    const Normaliser unicode(tamberlo::unicodeNormalisationSteps());
    for (const Case& c : cases) {
        std::u16string line = c.input;
        unicode.apply(line);
        EXPECT_EQ(codePoints(line), codePoints(c.expected)) << escaped(c.input);
    }
}

// The fast path must equal the steps one by one for this list as well.
TEST(FlapLetterSteps, FastPathEqualsStepByStep) {
    const std::u16string alphabet = u"aAiIuUeEoORkKgGcjJtdnTDNpPbBmshyrlLxYzSZfFvVW~^_|.: h";
    const std::u16string digraphs[] = {u".D", u".Dh", u"D.", u"Dh.", u"kh", u"chh", u"D ",
                                       u"Om", u"_", u"^", u"D|", u"Sh"};
    std::mt19937 rng(88);
    const auto steps = tamberlo::unicodeNormalisationSteps();
    const Normaliser fast(steps);
    for (int n = 0; n < 50000; ++n) {
        std::u16string line;
        const int len = static_cast<int>(rng() % 24);
        for (int k = 0; k < len; ++k) {
            if (rng() % 3 == 0) line += digraphs[rng() % std::size(digraphs)];
            else line.push_back(alphabet[rng() % alphabet.size()]);
        }
        std::u16string a = line, b = line;
        fast.apply(a);
        Normaliser::applyLiterally(steps, b);
        ASSERT_EQ(a, b) << escaped(line);
    }
}

}  // namespace
