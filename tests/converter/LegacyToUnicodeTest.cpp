#include <gtest/gtest.h>

#include <map>
#include <random>

#include "GlyphRowInputs.h"
#include "GlyphTable.h"
#include "LegacyToUnicode.h"
#include "TestCodes.h"
#include "UnicodeToRoman.h"
#include "Windows1252.h"
#include "clsOriya.h"

using tamberlo::clsOriya;
using tamberlo::legacyToUnicode;

namespace {

class LegacyToUnicodeTest : public ::testing::Test {
protected:
    void SetUp() override { conv.init(); }
    // The legacy codes of a line read back, against its Unicode rendering.
    void expectAgreement(const std::u16string& roman) const {
        EXPECT_EQ(codePoints(legacyToUnicode(conv, conv.romanToOdia(roman))),
                  codePoints(conv.romanToUnicode(roman)))
            << escaped(roman) << " (" << hexCodes(conv.romanToOdia(roman)) << ")";
    }
    clsOriya conv;
};

TEST_F(LegacyToUnicodeTest, ReadsWhatTheScanWrote) {
    // Prebase signs before the consonant, phalas after the vowel sign, the reph after all.
    for (const char16_t* roman :
         {u"eThaare lekhantu", u"kri", u"rkri", u"krya", u"kai", u"kau", u"ko", u"kre", u"krau",
          u"rkau", u"rkai", u"kShNa", u"gtha", u"jagannaatha", u"ka.n", u"du:kha", u"wiNDo",
          u"kawi", u"ka |", u"Om", u"kaa.N", u"ramesh", u"swaagata", u"aakaanxaa", u"sha.nkara",
          u"10 ta", u"k", u"nkta", u"ki ku kU kRi kI", u"a aa i ii u uu e ai o au Ri", u"wa we",
          u"ka, kha? ga!", u"strI", u"ntra", u"kta kt", u"GYaana", u"tka tpa", u""}) {
        expectAgreement(roman);
    }
}

// Each code is read as the table's first row with those codes: where rows share codes, the
// reading is the first row's.
TEST_F(LegacyToUnicodeTest, ReadsEveryRowOfTheGlyphTable) {
    std::map<tamberlo::GlyphString, std::u16string> firstReading;
    int rows = 0;
    for (const RowCase& c : kRows) {
        // A digit after a consonant is copied by the Unicode rendering, but joins the cluster in
        // the legacy one: the digit rows are read on their own.
        const std::u16string input = c.input.size() == 2 && c.input[1] >= u'0' && c.input[1] <= u'9'
                                         ? c.input.substr(1) : c.input;
        const auto codes = conv.romanToOdia(input);
        const auto expected = conv.romanToUnicode(input);
        const auto [it, first] = firstReading.emplace(codes, expected);
        EXPECT_EQ(codePoints(legacyToUnicode(conv, codes)), codePoints(it->second))
            << "row " << c.key << " (" << hexCodes(codes) << ")";
        ++rows;
    }
    EXPECT_EQ(rows, tamberlo::kGlyphRowCount - 9);  // the repeated keys have one case each
    // The shared codes: 22 is read as ପ୍ପ, 91 as ଗ୍ଦ.
    EXPECT_EQ(legacyToUnicode(conv, conv.romanToOdia(u"dga")), u"ପ୍ପ");
    EXPECT_EQ(legacyToUnicode(conv, conv.romanToOdia(u"gdha")), u"ଗ୍ଦ");
}

// Codes that belong to no glyph, and signs met where no consonant carries them, are kept.
TEST_F(LegacyToUnicodeTest, NeverDropsACode) {
    using tamberlo::glyphsFromCodes;
    struct Case {
        tamberlo::GlyphString codes;
        std::u16string expected;
    };
    const Case cases[] = {
        {glyphsFromCodes("\x4C\x20\x3F"), u"କ ?"},
        {glyphsFromCodes("\x80\x99\x3F"), u"\u20AC\u2122?"},  // codes of no glyph
        {glyphsFromCodes("\xDE"), u"ି"},                     // a vowel sign alone
        {glyphsFromCodes("\xD2"), u"େ"},                     // a prebase sign alone
        {glyphsFromCodes("\xD2\x20"), u"େ "},
        {glyphsFromCodes("\xF5"), u"୍ର"},                    // a phala alone
        {glyphsFromCodes("\xE0"), u"ର୍"},                    // a reph alone
        {glyphsFromCodes("\xD0"), u"।"},                     // D0 with no consonant: the danda
        {glyphsFromCodes("\x4C\xD0\xD0"), u"କା।"},
        {glyphsFromCodes("\xE7"), u"୍"},
        {u"\uFDD0\uFDD2?", u"\uFDD0\uFDD2?"},                 // the rendering's markers
        {u"\U0001F600\u0B15", u"\U0001F600\u0B15"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(codePoints(legacyToUnicode(conv, c.codes)), codePoints(c.expected)) << hexCodes(c.codes);
    }
    EXPECT_EQ(legacyToUnicode(glyphsFromCodes("\x4C\xD0")), u"କା");  // with an engine of its own
}

TEST_F(LegacyToUnicodeTest, FollowsTheEnginesOdiaDigits) {
    conv.setOdiaDigits(true);
    EXPECT_EQ(legacyToUnicode(conv, conv.romanToOdia(u"10 ta")), u"୧୦ ତ");
    EXPECT_EQ(legacyToUnicode(conv, conv.romanToOdia(u"10 ta")), conv.romanToUnicode(u"10 ta"));
}

// Random lines of words (syllables of the scheme, signs, spaces, dandas; no flapped letters,
// which the legacy font cannot draw): the codes read back give the Unicode rendering, or, where
// the codes say two things, a reading whose own codes are the same codes.
TEST_F(LegacyToUnicodeTest, AgreesWithTheUnicodeRenderingOnRandomLines) {
    static const std::u16string onsets[] = {
        u"k", u"kh", u"g", u"gh", u"ch", u"chh", u"j", u"jh", u"T", u"Th", u"D", u"Dh", u"N",
        u"t", u"th", u"d", u"dh", u"n", u"p", u"ph", u"b", u"bh", u"m", u"y", u"r", u"l", u"L",
        u"sh", u"Sh", u"s", u"h", u".y", u"ksh", u"jn", u"kr", u"pr", u"tr", u"sw", u"dy",
        u"nk", u"nch", u"nD", u"nt", u"nd", u"st", u"str", u"rk", u"rm", u"mb", u"ddh", u"tt",
        u"ky", u"ntr", u"sth", u"w", u"gd", u"kty", u"rkr", u"gth", u"~N", u"~n", u"mph", u"tk"};
    static const std::u16string vowels[] = {u"a", u"aa", u"i", u"ii", u"u", u"uu", u"e", u"ai",
                                           u"o", u"au", u"Ri", u"a.n", u"aa.N", u"a.h", u"aM"};
    // Now and then a conjunct whose codes another conjunct shares (ଦ୍ଗ and ପ୍ପ, ଗ୍ଧ and ଗ୍ଦ).
    static const std::u16string shared[] = {u"dga", u"gdhi"};
    static const std::u16string gaps[] = {u" ", u" ", u" ", u", ", u" | ", u" 12 ", u"? "};
    std::mt19937 rng(1911);
    int same = 0, otherReading = 0;
    for (int n = 0; n < 20000; ++n) {
        std::u16string roman;
        const int words = 1 + static_cast<int>(rng() % 5);
        for (int w = 0; w < words; ++w) {
            if (w > 0) roman += gaps[rng() % std::size(gaps)];
            const int syllables = 1 + static_cast<int>(rng() % 4);
            for (int k = 0; k < syllables; ++k) {
                if (k == 0 || rng() % 4) roman += onsets[rng() % std::size(onsets)];
                roman += vowels[rng() % std::size(vowels)];
            }
            if (rng() % 50 == 0) roman += shared[rng() % std::size(shared)];
        }
        const auto codes = conv.romanToOdia(roman);
        const auto read = legacyToUnicode(conv, codes);
        if (read == conv.romanToUnicode(roman)) {
            ++same;
            continue;
        }
        ASSERT_EQ(hexCodes(conv.romanToOdia(tamberlo::unicodeToRoman(conv, read))), hexCodes(codes))
            << escaped(roman) << " read as " << codePoints(read);
        ++otherReading;
    }
    std::printf("legacy codes read as the Unicode rendering: %d, as another reading of the same codes: %d\n",
                same, otherReading);
    EXPECT_GT(same, 18500);
    EXPECT_GT(otherReading, 100);  // the shared codes were met
}

}  // namespace
