/*
 * Property tests over lines from a fixed-seed generator. One test checks that converting never
 * throws and gives the same glyphs from two separately initialised engines and from a repeat call.
 * The other checks that lines which, once normalised, hold no scheme letter come out as exactly
 * their normalised code units, with underscores removed. The fixed seeds make every run see the
 * same lines.
 */
#include <gtest/gtest.h>

#include <random>

#include "TestCodes.h"
#include "SchemeLetters.h"
#include "clsOriya.h"

using tamberlo::clsOriya;

namespace {

// Random lines biased towards the scheme: its letters, digraphs, spaces, bars, punctuation.
std::u16string randomLine(std::mt19937& rng) {
    // Spaces are listed three times so they come up more often. Line breaks and non-ASCII
    // characters are included as well.
    static const std::u16string pieces[] = {
        u"a", u"A", u"i", u"I", u"u", u"U", u"e", u"E", u"o", u"O", u"R", u"k", u"K", u"g",
        u"G", u"c", u"j", u"J", u"t", u"d", u"n", u"T", u"D", u"N", u"p", u"P", u"b", u"B",
        u"m", u"s", u"h", u"y", u"r", u"l", u"L", u"x", u"Y", u"z", u"S", u"~", u"M", u"H",
        u"C", u"|", u"#", u"w", u"*", u"kh", u"gh", u"ch", u"chh", u"jh", u"Th", u"Dh", u"th",
        u"dh", u"ph", u"bh", u"sh", u"Sh", u"ksh", u"jn", u"~N", u"~n", u".n", u".h", u".N",
        u".D", u".Dh", u"D.", u"aa", u"ii", u"ee", u"uu", u"ai", u"au", u"Ri", u"Om", u" ",
        u" ", u" ", u".", u",", u":", u"?", u"-", u"5", u"0", u"q", u"\u0B15", u"\u00E9",
        u"\r", u"\n", u"^", u"_", u"v", u"W", u"f"};
    std::u16string line;
    // Each line has 0 to 39 pieces.
    const int len = static_cast<int>(rng() % 40);
    for (int k = 0; k < len; ++k) line += pieces[rng() % std::size(pieces)];
    return line;
}

// The check runs on normalised text, because normalise can turn a character that is not a letter
// into one.
bool holdsNoLetter(const std::u16string& normalised) {
    static const std::u16string letters =
        std::u16string(tamberlo::kSignLetters) + std::u16string(tamberlo::kConsonantLetters);
    return normalised.find_first_of(letters) == std::u16string::npos;
}

TEST(ConverterProperties, RandomLinesConvertDeterministicallyWithoutThrowing) {
    // A second engine shows that instances share no state. Calling a again on the same line shows
    // that a call leaves nothing behind that changes the next one.
    clsOriya a, b;
    a.init();
    b.init();
    std::mt19937 rng(424242);
    for (int n = 0; n < 30000; ++n) {
        const auto line = randomLine(rng);
        tamberlo::GlyphString first, second;
        ASSERT_NO_THROW(first = a.romanToOdia(line)) << narrow(line);
        ASSERT_NO_THROW(second = b.romanToOdia(line));
        ASSERT_EQ(first, second) << narrow(line);
        ASSERT_EQ(first, a.romanToOdia(line)) << narrow(line);
    }
}

TEST(ConverterProperties, LinesWithoutLettersAreCopiedCodeForCode) {
    clsOriya conv;
    conv.init();
    std::mt19937 rng(99);
    // These characters are mostly not scheme letters. normalise can still turn some of them into
    // letters, and those lines are skipped.
    const std::u16string others = u" .,;!?-()0123456789qQXZ\"'@$%&=+\u0B15\u00E9\u20AC\r\n";
    int checked = 0;
    for (int n = 0; n < 20000; ++n) {
        std::u16string line;
        const int len = static_cast<int>(rng() % 30);
        for (int k = 0; k < len; ++k) line.push_back(others[rng() % others.size()]);
        auto normalised = conv.normalise(line);
        if (!holdsNoLetter(normalised)) continue;  // "Z" becomes the letter "j"
        std::erase(normalised, u'_');  // keeps letters apart, and writes nothing
        ++checked;
        ASSERT_EQ(conv.romanToOdia(line), normalised) << narrow(line);
    }
    // Makes sure the filter did not skip nearly every line, which would leave the property checked
    // on too few inputs.
    EXPECT_GT(checked, 1000);
    // Also among the scheme-biased lines.
    std::mt19937 rng2(5);
    for (int n = 0; n < 20000; ++n) {
        const auto line = randomLine(rng2);
        auto normalised = conv.normalise(line);
        std::erase(normalised, u'_');
        // Only the scheme-biased lines that happen to hold no letter are checked here, with no
        // minimum count.
        if (holdsNoLetter(normalised)) {
            ASSERT_EQ(conv.romanToOdia(line), normalised);
        }
    }
}

}  // namespace
