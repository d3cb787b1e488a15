#include <gtest/gtest.h>

#include <random>

#include "LegacyToUnicode.h"
#include "TestCodes.h"
#include "UnicodeToRoman.h"
#include "clsOriya.h"

using tamberlo::clsOriya;
using tamberlo::comparableOdia;
using tamberlo::unicodeToRoman;

namespace {

class UnicodeToRomanTest : public ::testing::Test {
protected:
    void SetUp() override { conv.init(); }
    // Every code point comes back, digits aside (typed 0-9, the Odia Digits setting decides).
    bool roundTrips(const std::u16string& odia) const {
        return digitsFolded(conv.romanToUnicode(unicodeToRoman(conv, odia))) == digitsFolded(odia);
    }
    static std::u16string digitsFolded(std::u16string text) {
        for (char16_t& c : text) {
            if (c >= u'\u0B66' && c <= u'\u0B6F') c = static_cast<char16_t>(u'0' + (c - u'\u0B66'));
        }
        return text;
    }
    clsOriya conv;
};

struct Case {
    std::u16string odia;
    std::u16string roman;
};

// The scheme's natural spellings, with "_" or "#" only where the natural spelling would read
// differently.
TEST_F(UnicodeToRomanTest, WritesNaturalSpellings) {
    const Case cases[] = {
        {u"", u""},
        {u"ଓଡ଼ିଆ", u"o.Diaa"},
        {u"ଏଠାରେ ଲେଖନ୍ତୁ", u"eThaare lekhantu"},
        {u"ଜଗନ୍ନାଥ", u"jagannaatha"},
        {u"ପଢ଼ିବା", u"pa.Dhibaa"},
        {u"ଜ୍ଞାନ", u"jnaana"},
        {u"କ୍ଷମା", u"kshamaa"},
        {u"ଛାତ୍ର", u"chhaatra"},
        {u"ଚଞ୍ଚଳ", u"chanchaLa"},
        {u"ଅଙ୍କ", u"anka"},
        {u"ଆକାଙ୍କ୍ଷା", u"aakaankshaa"},     // "n" for the nasal before କ୍ଷ
        {u"ଦୁଃଖ", u"duHkha"},             // the taught "H", not ".h"
        {u"ସଂସ୍କୃତ", u"saMskRita"},        // "M", not ".n"
        {u"କାଁ", u"kaaC"},                 // "C", not ".N"
        {u"ୟ", u"Ya"},                     // "Ya", not ".ya"
        {u"ଗାଅନ୍ତି", u"gaaanti"},
        {u"ରାମ: ଜୁନ୍ ୨୦", u"raama: jun# 20"},  // the colon; "#" before a space
        {u"ଓଁ", u"Om"},
        {u"ସ୍ୱାଗତ", u"swaagata"},
        {u"ୱିଣ୍ଡୋ", u"winDo"},
        {u"କାର୍ଯ୍ୟ", u"kaaryya"},
        {u"କ୍ୟ", u"kya"},
        {u"କ୍ଯ", u"k_ya"},  // "kya" is କ୍ୟ: "_" keeps "y" a letter
        {u"ଖଣ୍ଡ ଖଣ୍ଡ", u"khanDa khanDa"},
        {u"ରମେଶ୍", u"ramesh"},             // a final virama at the end of the line
        {u"ରମେଶ୍ ଆସିଲା", u"ramesh# aasilaa"},  // "h " would gain a vowel
        {u"ନ୍କ", u"n_ka"},                   // "nk" is ଙ୍କ
        {u"କଇ", u"ka_i"},                  // "ai" would be ୈ
        {u"ଷ୍ନ", u"Sh_na"},                 // "Sn" is the conjunct ଷ୍ଣ
        {u"ରାମ।", u"raama|"},
        {u"କ ।", u"ka |"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escaped(unicodeToRoman(conv, c.odia)), escaped(c.roman)) << codePoints(c.odia);
        EXPECT_TRUE(roundTrips(c.odia)) << codePoints(c.odia);
    }
}

// What the scheme cannot write is copied through, so nothing is lost: Odia digits, Latin text,
// punctuation, other scripts, and Odia the scheme has no spelling for (only that part).
TEST_F(UnicodeToRomanTest, CopiesWhatTheSchemeCannotWrite) {
    const Case cases[] = {
        {u"୧୦ ଟଙ୍କା।", u"10 Tankaa|"},
        {u"ଭାଇ, କେମିତି?", u"bhaai, kemiti?"},
        {u"\U0001F600 ଭାଇ", u"\U0001F600 bhaai"},
        {u"ପ୍ଲଗ୍ଇନ୍", u"plagଇn"},     // a virama before a vowel letter: the letter is copied
        {u"ଲାଇନ୍ଛଡ଼ା", u"laain_chha.Daa"},  // "nchh" is ଞ୍ଛ
        {u"ୠ", u"ୠ"},
        {u"ଵ", u"ଵ"},
        {u"10:30", u"10:30"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escaped(unicodeToRoman(conv, c.odia)), escaped(c.roman)) << codePoints(c.odia);
        EXPECT_TRUE(roundTrips(c.odia)) << codePoints(c.odia);
    }
    EXPECT_EQ(unicodeToRoman(conv, u"ନାମ: ରାମ"), u"naama: raama");  // ":" before a space is the colon
}

// Latin text goes back into braces, where it is written as typed, so the round trip keeps it.
TEST_F(UnicodeToRomanTest, PutsLatinRunsInBraces) {
    const Case cases[] = {
        {u"Hello ଭାଇ", u"{Hello} bhaai"},
        {u"Skill Odisha ଯୋଜନା", u"{Skill Odisha} yojanaa"},
        {u"www.odisha.gov.in ରେ", u"{www.odisha.gov.in} re"},
        {u"ମୁଁ a{b}c", u"muC {a{{b}}c}"},
        {u"କ {", u"ka {{"},
        {u"ଭାଇ, ?", u"bhaai, ?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escaped(unicodeToRoman(conv, c.odia)), escaped(c.roman)) << codePoints(c.odia);
        EXPECT_TRUE(roundTrips(c.odia)) << codePoints(c.odia);
    }
}

// Odia digits are typed as ASCII digits whatever the engine's setting (which decides what they
// give), so the window's paste and the command line write the same Roman.
TEST_F(UnicodeToRomanTest, OdiaDigitsAreTypedAsDigits) {
    EXPECT_EQ(unicodeToRoman(conv, u"୧୦ ଟଙ୍କା 5"), u"10 Tankaa 5");
    conv.setOdiaDigits(true);
    EXPECT_EQ(unicodeToRoman(conv, u"୧୦ ଟଙ୍କା"), u"10 Tankaa");
    EXPECT_TRUE(roundTrips(u"୧୦:୩୦ ଟଙ୍କା"));
}

// Text on its way into the legacy font is spelt so that its codes read back as the same Odia;
// what the font cannot draw stays Odia, for the writer of the codes to report.
TEST_F(UnicodeToRomanTest, SpellsForTheLegacyFont) {
    const Case cases[] = {
        {u"ଖଣ୍ଡ ଘର", u"khanDa ghara"},
        {u"ଓଡ଼ିଆ", u"oଡ଼ିaa"},              // no glyph for ଡ଼ (".D" draws କ୍ଷ)
        {u"ଲଗାରିଦ୍ମ୍", u"lagaarid_m"},     // a phala at a line end has no code: "_" keeps ମ a letter
    };
    for (const Case& c : cases) {
        const auto roman = tamberlo::unicodeToRomanForLegacy(conv, c.odia);
        EXPECT_EQ(escaped(roman), escaped(c.roman)) << codePoints(c.odia);
        EXPECT_EQ(comparableOdia(tamberlo::legacyToUnicode(conv, conv.romanToOdia(roman))), comparableOdia(c.odia));
    }
}

// The round trip keeps every code point: what the scheme writes differently (a precomposed ଡ଼,
// a vowel sign in parts, a virama before a vowel sign or another virama) is copied as it stands.
TEST_F(UnicodeToRomanTest, KeepsEveryCodePoint) {
    const Case cases[] = {
        {u"\u0B13\u0B5C\u0B3F\u0B06", u"o\u0B5C\u0B3Faa"},  // ଡ଼ precomposed
        {u"\u0B13\u0B21\u0B3C\u0B3F\u0B06", u"o.Diaa"},       // ଡ଼ as the scheme writes it
        {u"\u0B15\u0B47\u0B3E", u"ke\u0B3E"},                  // ୋ in parts
        {u"\u0B15\u0B4B", u"ko"},
        {u"\u0B15\u0B4D\u0B41", u"k\u0B41"},  // କ୍ୁ: "k" gives କ୍, the sign is copied after it
        {u"\u0B15\u0B4D\u0B4D", u"k\u0B4D"},
        {u"\u0B15\u0B4D\u0B5F", u"kya"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escaped(unicodeToRoman(conv, c.odia)), escaped(c.roman)) << codePoints(c.odia);
        EXPECT_TRUE(roundTrips(c.odia)) << codePoints(c.odia);
    }
    EXPECT_EQ(unicodeToRoman(u"\u0B15\u0B47\u0B3E"), u"ke\u0B3E");  // own engine
}

// A line of one consonant cluster tens of thousands of letters long (a paste of କ୍କ୍କ୍...) is
// written back whole, in memory that grows with its length.
TEST_F(UnicodeToRomanTest, LongClusterRoundTrips) {
    std::u16string odia;
    for (int k = 0; k < 40000; ++k) odia += u"\u0B15\u0B4D";
    const auto roman = unicodeToRoman(conv, odia);
    EXPECT_EQ(conv.romanToUnicode(roman), odia);
}

// Random lines of the scheme, converted to Unicode: the Roman written back converts to exactly
// the same text, and almost all of it is written in the scheme's letters.
std::u16string randomLine(std::mt19937& rng) {
    static const std::u16string pieces[] = {
        u"a", u"A", u"i", u"I", u"u", u"U", u"e", u"E", u"o", u"O", u"R", u"k", u"K", u"g",
        u"G", u"c", u"j", u"J", u"t", u"d", u"n", u"T", u"D", u"N", u"p", u"P", u"b", u"B",
        u"m", u"s", u"h", u"y", u"r", u"l", u"L", u"x", u"Y", u"S", u"M", u"H", u"C", u"|",
        u"#", u"w", u"*", u"kh", u"gh", u"ch", u"chh", u"jh", u"Th", u"Dh", u"th", u"dh",
        u"ph", u"bh", u"sh", u"Sh", u"ksh", u"jn", u"~N", u"~n", u".n", u".N", u".D", u".Dh",
        u"aa", u"ii", u"uu", u"ai", u"au", u"Ri", u"Om", u" ", u" ", u" ", u",", u"?", u"5",
        u"10:30", u"\u0B67", u"\u00E9", u"nk", u"nj", u"nT", u"str", u"ntr", u"_"};
    std::u16string line;
    const int len = static_cast<int>(rng() % 30);
    for (int k = 0; k < len; ++k) line += pieces[rng() % std::size(pieces)];
    return line;
}

bool writtenInRoman(const std::u16string& roman) {
    for (char16_t c : roman) {
        if (c >= 0x0B00 && c <= 0x0B7F && !(c >= 0x0B66 && c <= 0x0B6F)) return false;
    }
    return true;
}

TEST_F(UnicodeToRomanTest, RandomSchemeTextRoundTrips) {
    std::mt19937 rng(1107);
    int lines = 0, inRoman = 0;
    for (int n = 0; n < 20000; ++n) {
        const auto odia = conv.romanToUnicode(randomLine(rng));
        const auto roman = unicodeToRoman(conv, odia);
        ASSERT_EQ(codePoints(digitsFolded(conv.romanToUnicode(roman))), codePoints(digitsFolded(odia)))
            << escaped(roman);
        ++lines;
        inRoman += writtenInRoman(roman);
    }
    std::printf("random scheme lines written wholly in Roman: %d of %d\n", inRoman, lines);
    EXPECT_GT(inRoman, lines * 9 / 10);
}

// Words made of syllables as Odia writes them: every one is written in Roman letters.
TEST_F(UnicodeToRomanTest, RandomOdiaWordsAreWrittenInRoman) {
    static const std::u16string onsets[] = {
        u"k", u"kh", u"g", u"gh", u"ch", u"chh", u"j", u"jh", u"T", u"Th", u"D", u"Dh", u"N",
        u"t", u"th", u"d", u"dh", u"n", u"p", u"ph", u"b", u"bh", u"m", u"y", u"r", u"l", u"L",
        u"sh", u"Sh", u"s", u"h", u".D", u".Dh", u".y", u"ksh", u"jn", u"kr", u"pr", u"tr",
        u"sw", u"dy", u"nk", u"nch", u"nD", u"nt", u"nd", u"st", u"str", u"rk", u"rm", u"mb",
        u"ddh", u"tt", u"ky", u"ntr", u"sth", u"w"};
    static const std::u16string vowels[] = {u"a", u"aa", u"i", u"ii", u"u", u"uu", u"e",
                                           u"ai", u"o", u"au", u"Ri", u"a.n", u"aa.N", u"a.h"};
    std::mt19937 rng(3);
    for (int n = 0; n < 20000; ++n) {
        std::u16string roman;
        const int syllables = 1 + static_cast<int>(rng() % 4);
        for (int k = 0; k < syllables; ++k) {
            if (k == 0 || rng() % 4) roman += onsets[rng() % std::size(onsets)];
            roman += vowels[rng() % std::size(vowels)];
        }
        const auto odia = conv.romanToUnicode(roman);
        const auto back = unicodeToRoman(conv, odia);
        ASSERT_TRUE(writtenInRoman(back)) << escaped(roman) << " -> " << escaped(back);
        ASSERT_EQ(comparableOdia(conv.romanToUnicode(back)), comparableOdia(odia)) << escaped(back);
    }
}

}  // namespace
