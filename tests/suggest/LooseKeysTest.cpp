#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LooseKeys.h"
#include "TextDecoding.h"

using namespace tamberlo::suggest;

namespace {

bool keysMeet(std::u16string_view typed, std::u16string_view odia, KeyStrength strength) {
    const std::vector<std::string> keys = odiaKeys(odia, strength);
    return std::find(keys.begin(), keys.end(), romanKey(typed, strength)) != keys.end();
}

// What people type by ear meets the word's close key: each row is one of the merges.
TEST(LooseKeys, EverydaySpellingsMeetTheCloseKey) {
    const struct {
        std::u16string typed;
        std::u16string odia;
    } cases[] = {
        {u"bhasha", u"ଭାଷା"},   {u"bhaasaa", u"ଭାଷା"},  // long and short vowels, ଶ/ଷ/ସ
        {u"odia", u"ଓଡ଼ିଆ"},    {u"oriya", u"ଓଡ଼ିଆ"},   // ଡ଼ as d or r, the glide y
        {u"kshetra", u"କ୍ଷେତ୍ର"}, {u"khetra", u"କ୍ଷେତ୍ର"}, {u"khyetra", u"କ୍ଷେତ୍ର"}, {u"xetra", u"କ୍ଷେତ୍ର"},
        {u"gyana", u"ଜ୍ଞାନ"},    {u"gyan", u"ଜ୍ଞାନ"},    // final a kept or dropped
        {u"pani", u"ପାଣି"},     {u"kala", u"କଳା"},      // ନ/ଣ, ଲ/ଳ
        {u"tika", u"ଟିକା"},     {u"dali", u"ଡାଲି"},
        {u"chhota", u"ଛୋଟ"},    {u"chota", u"ଛୋଟ"},    {u"cota", u"ଛୋଟ"},   // ch/chh/c, ତ/ଟ
        {u"mun", u"ମୁଁ"},        {u"mu", u"ମୁଁ"},         // chandrabindu as n or left out
        {u"sambad", u"ସଂବାଦ"},  {u"sanbad", u"ସଂବାଦ"},  // anusvara as m or n
        {u"krushna", u"କୃଷ୍ଣ"},   {u"krishna", u"କୃଷ୍ଣ"},   // ୃ as ru or ri
        {u"jadi", u"ଯଦି"},      {u"yadi", u"ଯଦି"},      // ଯ as j or y
        {u"vidyalaya", u"ବିଦ୍ୟାଳୟ"}, {u"bidyalay", u"ବିଦ୍ୟାଳୟ"},  // v as b, ya-phala as y
        {u"swami", u"ସ୍ୱାମୀ"},    {u"phula", u"ଫୁଲ"},     {u"fula", u"ଫୁଲ"},
        {u"jeevan", u"ଜୀବନ"},   {u"pooja", u"ପୂଜା"},   {u"aushadha", u"ଔଷଧ"}, {u"oushadha", u"ଔଷଧ"},
        {u"dukha", u"ଦୁଃଖ"},    {u"duhkha", u"ଦୁଃଖ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(tamberlo::encodeUtf8(c.typed) + " / " + tamberlo::encodeUtf8(c.odia));
        EXPECT_TRUE(keysMeet(c.typed, c.odia, KeyStrength::Close));
        // A wider key meets wherever the close key does.
        EXPECT_TRUE(keysMeet(c.typed, c.odia, KeyStrength::Wide));
        EXPECT_TRUE(keysMeet(c.typed, c.odia, KeyStrength::Skeleton));
    }
}

TEST(LooseKeys, WiderKeysMeetAspirationDoublingAndDroppedVowels) {
    EXPECT_FALSE(keysMeet(u"utar", u"ଉତ୍ତର", KeyStrength::Close));
    EXPECT_TRUE(keysMeet(u"utar", u"ଉତ୍ତର", KeyStrength::Wide));
    EXPECT_FALSE(keysMeet(u"pratama", u"ପ୍ରଥମ", KeyStrength::Close));
    EXPECT_TRUE(keysMeet(u"pratama", u"ପ୍ରଥମ", KeyStrength::Wide));
    EXPECT_FALSE(keysMeet(u"sarkar", u"ସରକାର", KeyStrength::Wide));
    EXPECT_TRUE(keysMeet(u"sarkar", u"ସରକାର", KeyStrength::Skeleton));
}

TEST(LooseKeys, DifferentWordsKeepDifferentCloseKeys) {
    const struct {
        std::u16string typed;
        std::u16string odia;
    } cases[] = {
        {u"ghara", u"ଗର"},  // aspiration counts in the close key
        {u"kama", u"କମଳ"},
        {u"dal", u"ଡାଲି"},
        {u"mana", u"ମାମା"},
        {u"khetra", u"ଖେଳ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(tamberlo::encodeUtf8(c.typed) + " / " + tamberlo::encodeUtf8(c.odia));
        EXPECT_FALSE(keysMeet(c.typed, c.odia, KeyStrength::Close));
    }
}

TEST(LooseKeys, SchemeMarksAndCaseAreFoldedAway) {
    EXPECT_EQ(romanKey(u"o.Diaa", KeyStrength::Close), romanKey(u"odia", KeyStrength::Close));
    EXPECT_EQ(romanKey(u"bhaaShaa", KeyStrength::Close), romanKey(u"bhasha", KeyStrength::Close));
    EXPECT_EQ(romanKey(u"ka_u", KeyStrength::Close), romanKey(u"kau", KeyStrength::Close));
    EXPECT_EQ(romanKey(u"", KeyStrength::Close), "");
    // What both the keys and the ranking read of typed Roman: its letters, lower case.
    const struct {
        const char16_t* typed;
        const char* letters;
    } cases[] = {{u"o.Diaa", "odiaa"}, {u"ka_u~N^", "kaun"}, {u"Z12 ଓ-x", "zx"}, {u"", ""}};
    for (const auto& c : cases) EXPECT_EQ(lowerRomanLetters(c.typed), c.letters) << c.letters;
}

TEST(LooseKeys, TheWaysOfWritingAWordAreBounded) {
    // Every part with several ways: the keys stop growing at the limit.
    const std::u16string many = u"କ୍ଷଂଡ଼ଁଯୃକ୍ଷଂଡ଼ଁଯୃକ୍ଷଂଡ଼ଁଯୃ";
    for (KeyStrength s : kKeyStrengths) EXPECT_LE(odiaKeys(many, s).size(), kMaxKeys);
}

TEST(LooseKeys, EarSpellingIsHowTheWordIsTyped) {
    EXPECT_EQ(earSpelling(u"ଭାଷା"), "bhasha");
    EXPECT_EQ(earSpelling(u"କ୍ଷେତ୍ର"), "kshetra");
    EXPECT_EQ(earSpelling(u"ଜ୍ଞାନ"), "gyana");
    EXPECT_EQ(earSpelling(u"ଓଡ଼ିଆ"), "odia");
}

}  // namespace
