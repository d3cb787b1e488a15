/*
 * Tests UserWords, the user's own word list read from and written to plain text. fromText reports
 * the count of lines that are not usable words through an optional out-parameter, while text()
 * writes notes, blank lines and such lines back in place. add and remove must also keep the lookup
 * by key (withKey) in step with the list.
 */
#include <gtest/gtest.h>

#include <string>

#include "UserWords.h"

using tamberlo::suggest::KeyStrength;
using tamberlo::suggest::romanKey;
using tamberlo::suggest::UserWords;

namespace {

TEST(UserWords, ReadsWordsAndKeepsEveryOtherLineAsItWas) {
    // Traced: the byte-order mark is dropped, the note and the blank line are kept, spaces and
    // "\r" are trimmed, "not odia" is counted once yet kept, the repeated word is dropped, and the
    // last line gains a line break.
    const std::string text =
        "\xEF\xBB\xBF# my words\n"
        "ଟମ୍ବର୍ଲୋ\n"
        "\n"
        "  ଓଡ଼ିଆ \r\n"
        "not odia\n"
        "ଟମ୍ବର୍ଲୋ\n"  // twice: kept once
        "ଭାଷା";      // no break at the end
    std::size_t unusable = 0;
    const UserWords list = UserWords::fromText(text, &unusable);
    EXPECT_EQ(unusable, 1u);
    EXPECT_EQ(list.words(), (std::vector<std::u16string>{u"ଟମ୍ବର୍ଲୋ", u"ଓଡ଼ିଆ", u"ଭାଷା"}));
    EXPECT_TRUE(list.contains(u"ଓଡ଼ିଆ"));
    // Without the nukta it is a different word.
    EXPECT_FALSE(list.contains(u"ଓଡିଆ"));
    // Notes, blank lines and lines it cannot read survive a save.
    EXPECT_EQ(list.text(), "# my words\nଟମ୍ବର୍ଲୋ\n\nଓଡ଼ିଆ\nnot odia\nଭାଷା\n");
    // Reading the saved text back and saving again gives the same text.
    EXPECT_EQ(UserWords::fromText(list.text()).text(), list.text());
}

TEST(UserWords, AddAndRemoveKeepTheListAndItsKeysInStep) {
    UserWords list;
    EXPECT_TRUE(list.add(u"ଟମ୍ବର୍ଲୋ"));
    EXPECT_FALSE(list.add(u"ଟମ୍ବର୍ଲୋ"));
    EXPECT_FALSE(list.add(u"abc"));
    EXPECT_FALSE(list.add(u""));
    // Added in precomposed form, the word is found by its decomposed spelling.
    EXPECT_TRUE(list.add(u"\u0B13\u0B5C\u0B3F\u0B06"));  // normalised on the way in
    EXPECT_TRUE(list.contains(u"ଓଡ଼ିଆ"));
    // The close key of "tambarlo" finds exactly the one word added.
    EXPECT_EQ(list.withKey(KeyStrength::Close, romanKey(u"tambarlo", KeyStrength::Close)).size(), 1u);
    EXPECT_TRUE(list.remove(u"ଟମ୍ବର୍ଲୋ"));
    EXPECT_FALSE(list.remove(u"ଟମ୍ବର୍ଲୋ"));
    EXPECT_TRUE(list.withKey(KeyStrength::Close, romanKey(u"tambarlo", KeyStrength::Close)).empty());
    EXPECT_EQ(list.text(), "ଓଡ଼ିଆ\n");
}

TEST(UserWords, InvalidUtf8LineIsKeptNotLost) {
    // Bytes that are not valid UTF-8: the line counts as unusable but is written back byte for
    // byte.
    const std::string text = "ଓଡ଼ିଆ\n\xFF\xFE bytes\n";
    std::size_t unusable = 0;
    const UserWords list = UserWords::fromText(text, &unusable);
    EXPECT_EQ(unusable, 1u);
    EXPECT_EQ(list.text(), text);
}

}  // namespace
