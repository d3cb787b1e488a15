// The cluster at the caret, as the status bar shows it.
#include <gtest/gtest.h>

#include "CaretCluster.h"
#include "KeyMap.h"

using namespace tamberlo;

namespace {

// Every test shares one converter held in a function-local static; it is initialised only while
// its glyph table is still empty, so later calls reuse the loaded table.
const clsOriya& engine() {
    static clsOriya converter;
    if (converter.GlyphCount() == 0) converter.init();
    return converter;
}

}  // namespace

// Each case is the text before the caret and what should come back: the trailing keys of the
// cluster, whether the syllable is still open, its Unicode Odia and its legacy codes as hex. For
// "ka kh" only the "kh" after the space counts, giving ଖ and 4D. "kS" and "ksh" give the same Odia
// but different codes, 4C E7 69 against 6C.
TEST(CaretClusterTest, TheClusterAsTypedAndWhatItGives) {
    struct Case {
        std::u16string before;
        std::u16string typed;
        bool building;
        std::u16string odia;
        std::u16string legacy;
    };
    const Case cases[] = {
        {u"k", u"k", true, u"କ", u"4C"},
        {u"kS", u"kS", true, u"କ୍ଷ", u"4C E7 69"},
        {u"kSh", u"kSh", true, u"କ୍ଷ", u"4C E7 69"},
        {u"ksh", u"ksh", true, u"କ୍ଷ", u"6C"},
        {u"ka kh", u"kh", true, u"ଖ", u"4D"},
        {u"eThaare lekhant", u"nt", true, u"ନ୍ତ", u"AB"},
        {u"rk", u"rk", true, u"ର୍କ", u"4C E0"},    // the reph belongs to the cluster
        {u"kr", u"kr", true, u"କ୍ର", u"4C F5"},    // so does a phala
        {u"chh", u"chh", true, u"ଛ", u"52"},
        {u"kaa", u"kaa", false, u"କା", u"4C D0"},  // a vowel has just completed the syllable
        {u"kSha", u"kSha", false, u"କ୍ଷ", u"4C E7 69"},
    };
    for (const Case& c : cases) {
        // The trace copies each char16_t into a char, which reads correctly only for the ASCII
        // keys these cases use.
        SCOPED_TRACE(std::string(c.before.begin(), c.before.end()));
        const auto found = clusterAtCaret(engine(), clsOriya::Rendering::Legacy, c.before);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->typed, c.typed);
        EXPECT_EQ(found->building, c.building);
        EXPECT_EQ(found->odia, c.odia);
        EXPECT_EQ(legacyHex(found->legacy), c.legacy);
    }
}

// No cluster is reported for empty text, or for text ending in a space, the sign M, a lone vowel,
// a digit or a full stop.
TEST(CaretClusterTest, NothingAfterASpaceASignOrAVowelOnItsOwn) {
    for (std::u16string before : {u"", u"ka ", u"kaM", u"a", u"5", u"odia", u"ka."}) {
        EXPECT_FALSE(clusterAtCaret(engine(), clsOriya::Rendering::Legacy, before).has_value())
            << std::string(before.begin(), before.end());
    }
}

// Under the Unicode rendering ".D" is read as one key, and the "pa" before it is not part of the
// cluster.
TEST(CaretClusterTest, EachRenderingReadsTheKeysItsOwnWay) {
    const auto unicode = clusterAtCaret(engine(), clsOriya::Rendering::Unicode, u"pa.D");
    ASSERT_TRUE(unicode.has_value());
    EXPECT_EQ(unicode->typed, u".D");
    EXPECT_EQ(unicode->odia, u"ଡ଼");
}

// 5000 copies of "ka " make a 15000-character line, yet the result is still the trailing "ndh".
TEST(CaretClusterTest, ALongLineIsReadFromItsEnd) {
    std::u16string line;
    for (int i = 0; i < 5000; ++i) line += u"ka ";
    line += u"ndh";
    const auto found = clusterAtCaret(engine(), clsOriya::Rendering::Legacy, line);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->typed, u"ndh");
    EXPECT_EQ(found->odia, u"ନ୍ଧ");
}
