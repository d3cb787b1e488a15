#include <gtest/gtest.h>

#include "TestCodes.h"
#include "clsOriya.h"

using tamberlo::clsOriya;

namespace {

// A character outside the Basic Multilingual Plane is one character (two UTF-16 units): it
// never joins a cluster, is never split, and is copied whole in both renderings.
class CodePointTest : public ::testing::Test {
protected:
    void SetUp() override { conv.init(); }
    clsOriya conv;
};

const std::u16string kEmoji = u"\U0001F600";
const std::u16string kGothic = u"\U00010330";

TEST_F(CodePointTest, LegacyRenderingCopiesASupplementaryCharacterWhole) {
    struct Case {
        std::u16string input;
        std::string expected;
    };
    const Case cases[] = {
        {u"k" + kEmoji, "4C E7 U+D83D U+DE00"},  // one hasanta, not three
        {u"k" + kEmoji + u"a", "4C E7 U+D83D U+DE00 40"},
        {u"ka" + kEmoji, "4C U+D83D U+DE00"},
        {kEmoji + u"k", "U+D83D U+DE00 4C E7"},
        {u"kt" + kGothic + kEmoji, "A6 E7 U+D800 U+DF30 U+D83D U+DE00"},
        {u"rk" + kEmoji + u"i", "4C E7 U+D83D U+DE00 42"},
    };
    for (const Case& c : cases) EXPECT_EQ(hexCodes(conv.romanToOdia(c.input)), c.expected) << escaped(c.input);
}

TEST_F(CodePointTest, UnicodeRenderingCopiesASupplementaryCharacterWhole) {
    EXPECT_EQ(conv.romanToUnicode(u"k" + kEmoji), u"କ୍" + kEmoji);
    EXPECT_EQ(conv.romanToUnicode(u"kt" + kGothic + kEmoji + u"i"), u"କ୍ତ୍" + kGothic + kEmoji + u"ଇ");
    EXPECT_EQ(conv.romanToUnicode(kEmoji + kEmoji), kEmoji + kEmoji);
}

// A lone surrogate (malformed text) is one unit of its own: kept, never paired with a neighbour.
TEST_F(CodePointTest, LoneSurrogatesStayAsTheyAre) {
    const std::u16string high(1, u'\xD83D'), low(1, u'\xDE00');
    EXPECT_EQ(conv.romanToUnicode(u"k" + high + u"a"), u"କ୍" + high + u"ଅ");
    EXPECT_EQ(conv.romanToUnicode(low + high), low + high);
    EXPECT_EQ(conv.romanToUnicode(u"ka" + high), u"କ" + high);
    EXPECT_EQ(hexCodes(conv.romanToOdia(u"ka" + high)), "4C U+D83D");
}

// The cluster reported while typing never holds half a character.
TEST_F(CodePointTest, ShowHelpNeverReportsHalfACharacter) {
    std::vector<std::u16string> reported;
    conv.subscribeShowHelp([&](const std::u16string& s) { reported.push_back(s); });
    conv.romanToOdia(u"kt" + kEmoji + u"ra");
    ASSERT_FALSE(reported.empty());
    for (const auto& s : reported) {
        for (char16_t c : s) EXPECT_FALSE(c >= 0xD800 && c <= 0xDFFF) << escaped(s);
    }
}

}  // namespace
