#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Lexicon.h"
#include "LexiconFile.h"
#include "SpellCheck.h"
#include "TextDecoding.h"
#include "UserWords.h"

using namespace tamberlo::suggest;

namespace {

class SpellCheckTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        lexicon_ = loadLexicon(TAMBERLO_LEXICON, error).release();
        ASSERT_TRUE(lexicon_) << error;
    }
    static void TearDownTestSuite() { delete lexicon_; }
    static const Lexicon* lexicon_;
};
const Lexicon* SpellCheckTest::lexicon_ = nullptr;

TEST_F(SpellCheckTest, KnowsListedWordsTheirEndingsAndTheUsersWords) {
    UserWords mine;
    mine.add(u"ଟମ୍ବର୍ଲୋ");
    const SpellChecker checker(*lexicon_, &mine);
    const struct {
        std::u16string word;
        bool known;
    } cases[] = {
        {u"ଓଡ଼ିଆ", true},
        {u"ଭାଷା", true},
        {u"ସରକାର", true},
        {u"\u0B13\u0B5C\u0B3F\u0B06", true},  // precomposed ଡ଼: the same word
        {u"ଟମ୍ବର୍ଲୋ", true},                   // the user's
        {u"ଟମ୍ବର୍ଲୋରେ", true},                 // the user's with an ending
        {u"ଟମ୍ବର୍ଲୋଗୁଡ଼ିକପାଇଁ", true},         // with two endings
        {u"ଓଡ଼ିଆଭାଷାଟମ୍ବର୍ଲୋକ", false},
        {u"ଭଷାଷ", false},
        {u"କଖଗଘ", false},
        {u"ରେ", true},  // an ending that is a word of its own
        {u"୧୨୩", true},  // digits: no word to check
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(tamberlo::encodeUtf8(c.word));
        EXPECT_EQ(checker.isKnown(c.word), c.known);
    }
    const SpellChecker withoutMine(*lexicon_);
    EXPECT_FALSE(withoutMine.isKnown(u"ଟମ୍ବର୍ଲୋ"));
}

TEST_F(SpellCheckTest, CompoundsAndTheWaPhalaWrittenWithBa) {
    SpellChecker checker(*lexicon_);
    // Two listed words written as one, the second with an ending.
    const std::u16string compound = u"ଭାଷାସରକାରରେ";
    ASSERT_FALSE(lexicon_->contains(compound));
    EXPECT_TRUE(checker.isKnown(compound));
    // Parts of fewer than three units do not make a compound.
    EXPECT_FALSE(checker.isKnown(u"କଭାଷା"));
    checker.setCompounds(false);
    EXPECT_FALSE(checker.isKnown(compound));
    // ଅଦ୍ୱୈତ is listed with ୱ; written with ବ it is the same word.
    ASSERT_TRUE(lexicon_->contains(u"ଅଦ୍ୱୈତ"));
    ASSERT_FALSE(lexicon_->contains(u"ଅଦ୍ବୈତ"));
    EXPECT_TRUE(checker.isKnown(u"ଅଦ୍ବୈତ"));
    EXPECT_FALSE(checker.isKnown(u"ଅଦ୍ଭୈତ"));
}

TEST_F(SpellCheckTest, FindsTheUnknownWordsOfALine) {
    const SpellChecker checker(*lexicon_);
    const std::u16string line = u"ଓଡ଼ିଆ ଭଷାଷ, 12 abc (ସରକାର)କଖଗଘ";
    const auto unknown = checker.unknownWords(line);
    ASSERT_EQ(unknown.size(), 2u);
    EXPECT_EQ(line.substr(unknown[0].start, unknown[0].length), u"ଭଷାଷ");
    EXPECT_EQ(line.substr(unknown[1].start, unknown[1].length), u"କଖଗଘ");
}

TEST(OdiaWords, SplitsAtEverythingButOdiaLettersAndJoiners) {
    const std::u16string line = u"\u200Cକର\u200C ୧୨ଓଡ଼ିଆ-ଭାଷା\u200D";
    const auto words = odiaWords(line);
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0], (WordSpan{1, 2}));   // the joiner before it is no part of it
    EXPECT_EQ(words[1], (WordSpan{7, 5}));   // after the Odia digits
    EXPECT_EQ(words[2], (WordSpan{13, 4}));  // the joiner after it neither
}

}  // namespace
