#include <gtest/gtest.h>

#include <random>

#include "MarkerCharacters.h"
#include "Normalisation.h"
#include "TestCodes.h"

using tamberlo::Normaliser;

namespace {

// The Unicode rendering normalises as the legacy one does, except in steps 113 to 116.
TEST(FlapLetterSteps, DifferFromTheLegacyStepsOnlyInTheFlapSteps) {
    const auto& legacy = tamberlo::kNormalisationSteps;
    const auto unicode = tamberlo::unicodeNormalisationSteps();
    ASSERT_EQ(unicode.size(), legacy.size());
    for (std::size_t i = 0; i < legacy.size(); ++i) {
        EXPECT_EQ(unicode[i].find, legacy[i].find) << "step " << i + 1;
        EXPECT_EQ(unicode[i].when, legacy[i].when) << "step " << i + 1;
        if (i < 112 || i > 115) {
            EXPECT_EQ(unicode[i].replace, legacy[i].replace) << "step " << i + 1;
        }
    }
    const std::u16string da(1, tamberlo::kFlapDaMarker), dha(1, tamberlo::kFlapDhaMarker);
    EXPECT_EQ(unicode[112].find, u".Dh");
    EXPECT_EQ(unicode[112].replace, dha);
    EXPECT_EQ(unicode[113].find, u".D");
    EXPECT_EQ(unicode[113].replace, da);
    EXPECT_EQ(unicode[114].find, u"Dh.");
    EXPECT_EQ(unicode[114].replace, dha);
    EXPECT_EQ(unicode[115].find, u"D.");
    EXPECT_EQ(unicode[115].replace, da);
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
