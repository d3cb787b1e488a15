#include <gtest/gtest.h>

#include <vector>

#include "TestCodes.h"
#include "clsOriya.h"

using tamberlo::clsOriya;

namespace {

struct Case {
    std::u16string input;
    const char* codes;
    std::vector<std::string> help;  // ShowHelp values in order
};

std::string describe(const std::u16string& s) { return "input \"" + narrow(s) + "\""; }

void PrintTo(const Case& c, std::ostream* os) { *os << describe(c.input); }

class RomanToOdiaTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        conv.init();
        conv.subscribeShowHelp([this](const std::u16string& s) { help.push_back(narrow(s)); });
    }
    clsOriya conv;
    std::vector<std::string> help;
};

TEST_P(RomanToOdiaTest, ConvertsWithItsHelpEvents) {
    const Case& c = GetParam();
    EXPECT_EQ(hexCodes(conv.romanToOdia(c.input)), c.codes) << describe(c.input);
    EXPECT_EQ(help, c.help) << describe(c.input);
}

const Case kWorkedExamples[] = {
    {u"", "", {}},
    {u"eThaare lekhantu", "48 57 D0 D2 65 20 D2 6D 4D AB CA", {"Th", "nt"}},
    {u"k ka", "4C 20 4C", {}},
    {u"k", "4C E7", {"k"}},
    {u"nda", "74", {"nd"}},
    {u"ndha", "75", {"nd", "ndh"}},
    {u"nha", "5F E7 6B", {"nh"}},
    {u"kra", "4C F5", {}},
    {u"kya", "4C D4", {}},
    {u"krya", "4C F5 D4", {}},
    {u"kwa", "4C 9A", {}},
    {u"kr", "4C E7", {"k"}},
    {u"kw", "4C E7", {"k"}},
    {u"rka", "4C E0", {"k"}},
    {u"rNa", "5A E0", {"N"}},
    {u"rra", "65 E0", {"r"}},
    {u"ki", "4C DE", {}},
    {u"ke", "D2 4C", {}},
    {u"ko", "D2 4C D0", {}},
    {u"kai", "D2 4C DF", {}},
    {u"kaa", "4C D0", {}},
    {u"ka", "4C", {}},
    {u"kri", "4C DE F5", {}},
    {u"rkri", "4C DE F5 E0", {"k"}},
    {u"kha", "4D", {}},
    {u"ai", "49", {}},
    {u"aaa", "41 40", {}},
    {u"chha", "52", {"ch"}},
    {u"cha", "51", {}},
    {u"5", "35", {}},
    {u"k.", "4C 2E", {}},  // the full stop ends the word, as a space does
    {u"ka.", "4C 2E", {}},
    {u"ph ka", "24 E7 E7 4C", {"P ", "P k"}},
    {u"#a", "40", {}},
    {u"k.aM", "4C D6", {"k."}},
    {u"Om", "7C", {}},
    {u"ka.n", "4C D6", {}},
    {u"ka:", "4C 3A", {}},  // a colon at the end of a word is the colon
    {u"jna", "73", {"GY"}},
    {u"ksha", "6C", {}},
    {u".Da", "6C", {}},
    {u".Dha", "5A 40", {}},
    {u"aB|", "40 62 E7 D0 E7", {"B|", "B|"}},
    {u"ab|", "40 61 D0", {}},
    {u"TMPUNIKSTR", "52 E7", {"ch", "ch"}},
};
INSTANTIATE_TEST_SUITE_P(WorkedExamples, RomanToOdiaTest, ::testing::ValuesIn(kWorkedExamples));

// A "t" after a cluster that has no row with it joins the cluster as a letter.
const Case kSubjoinedT[] = {
    {u"gta", "4E E7 5B", {"gt"}},
    {u"shtha", "7B", {"sh", "sht", "shth"}},
    {u"kta", "A6", {"kt"}},         // a row: unchanged
    {u"nta", "AB", {"nt"}},
    {u"gtra", "4E E7 5B F5", {"gt"}},  // a phala after the grown cluster
    {u"gt", "4E E7 5B E7", {"gt", "gt"}},
};
INSTANTIATE_TEST_SUITE_P(SubjoinedT, RomanToOdiaTest, ::testing::ValuesIn(kSubjoinedT));

// Characters outside both classes are copied with their own value, also without a
// Windows-1252 code.
const Case kCopiedCharacters[] = {
    {u"ka \u0B15", "4C 20 U+0B15", {}},
    {u"ka \u20AC", "4C 20 80", {}},
    {u"q?X", "71 3F 58", {}},
    {u"ka \U0001F600", "4C 20 U+D83D U+DE00", {}},
    {u"\r", "0D", {}},
};
INSTANTIATE_TEST_SUITE_P(CopiedCharacters, RomanToOdiaTest, ::testing::ValuesIn(kCopiedCharacters));

TEST(ShowHelpEvent, UnsubscribedListenerHearsNothing) {
    clsOriya conv;
    conv.init();
    int calls = 0;
    const int id = conv.subscribeShowHelp([&](const std::u16string&) { ++calls; });
    conv.romanToOdia(u"nda");
    EXPECT_EQ(calls, 1);
    conv.unsubscribeShowHelp(id);
    conv.romanToOdia(u"nda");
    EXPECT_EQ(calls, 1);
}

}  // namespace
