#include <gtest/gtest.h>

#include <set>

#include "LegacyReadings.h"
#include "LegacyToUnicode.h"
#include "LegacyWordChoice.h"
#include "TestCodes.h"
#include "clsOriya.h"

using tamberlo::clsOriya;
using tamberlo::JudgedReading;
using tamberlo::WordJudge;

namespace {

class LegacyWordChoiceTest : public ::testing::Test {
protected:
    void SetUp() override { conv.init(); }
    std::u16string codes(std::u16string_view roman) const { return conv.romanToOdia(roman); }
    std::u16string unicode(std::u16string_view roman) const { return conv.romanToUnicode(roman); }
    // A judge that knows the Unicode renderings of these Roman words.
    WordJudge lexicon(std::initializer_list<std::u16string_view> romanWords) const {
        auto words = std::make_shared<std::set<std::u16string>>();
        for (std::u16string_view w : romanWords) words->insert(unicode(w));
        return [words](std::u16string_view w) { return words->contains(std::u16string(w)); };
    }
    clsOriya conv;
};

// The second readings themselves: ଡ଼ for the code of କ୍ଷ, ଢ଼ with its vowel's sign for ଣ before a
// vowel letter; other codes keep theirs, and the plain reading is legacyToUnicode's.
TEST_F(LegacyWordChoiceTest, SecondReadingsOfTheAmbiguousCodes) {
    struct Case {
        std::u16string_view flapped;  // Roman with the flapped letter
        std::u16string_view plain;    // what the plain reading gives, in Roman
    };
    for (const Case& c : {Case{u"gu.Dika", u"guxika"}, Case{u"pa.Dhibaa", u"paNibaa"},
                          Case{u"pa.Dhaa", u"paNaa"}, Case{u"ba.Da", u"baxa"},
                          Case{u".Dhe", u"Ne"}}) {
        const std::u16string legacy = codes(c.flapped);
        std::vector<tamberlo::AmbiguousCode> met;
        const std::u16string plain = tamberlo::readLegacyCodes(conv, legacy, {}, &met);
        ASSERT_EQ(met.size(), 1u) << escaped(std::u16string(c.flapped));
        EXPECT_EQ(codePoints(plain), codePoints(tamberlo::legacyToUnicode(conv, legacy)));
        const std::size_t at[] = {met[0].offset};
        EXPECT_EQ(codePoints(tamberlo::readLegacyCodes(conv, legacy, at)), codePoints(unicode(c.flapped)))
            << escaped(std::u16string(c.flapped)) << " (" << hexCodes(legacy) << ")";
    }
    // ଣ before a consonant or at the end, and କ୍ଷ written with the virama, are read one way only.
    for (std::u16string_view roman : {u"kaaraNa", u"kaaraN", u"kShetra", u"NTa"}) {
        std::vector<tamberlo::AmbiguousCode> met;
        tamberlo::readLegacyCodes(conv, codes(roman), {}, &met);
        EXPECT_TRUE(met.empty()) << escaped(std::u16string(roman));
    }
}

TEST_F(LegacyWordChoiceTest, TheReadingThatIsAWordWins) {
    const WordJudge judge = lexicon({u"gu.Dika", u"rakShaa", u"pa.Dhibaa", u"gha.DaxaNa", u"kaaraNa"});
    struct Case {
        std::u16string_view roman;     // typed; its codes are read back
        std::u16string_view expected;  // Roman of the expected reading
    };
    for (const Case& c : {Case{u"gu.Dika", u"gu.Dika"}, Case{u"rakShaa", u"rakShaa"},
                          Case{u"pa.Dhibaa", u"pa.Dhibaa"},
                          // two ambiguous codes in one word, one read each way
                          Case{u"gha.DaxaNa", u"gha.DaxaNa"},
                          Case{u"gu.Dika, rakShaa. kaaraNa pa.Dhibaa", u"gu.Dika, rakShaa. kaaraNa pa.Dhibaa"}}) {
        const JudgedReading r = tamberlo::legacyToUnicodeJudged(conv, codes(c.roman), judge);
        EXPECT_EQ(codePoints(r.text), codePoints(unicode(c.expected))) << escaped(std::u16string(c.roman));
        EXPECT_TRUE(r.unsure.empty()) << escaped(std::u16string(c.roman));
    }
}

// Neither or both readings a word, or no judge: the plain reading, and the word listed where
// its codes are.
TEST_F(LegacyWordChoiceTest, UnsureWordsKeepThePlainReadingAndAreListed) {
    const std::u16string line = codes(u"ka gu.Dika kha");
    const std::u16string plain = tamberlo::legacyToUnicode(conv, line);
    const std::size_t wordAt = codes(u"ka ").size();
    const std::size_t wordLength = codes(u"gu.Dika").size();
    struct Case {
        const char* what;
        WordJudge judge;
        std::size_t wordReadings;
        bool judged;
    };
    const Case cases[] = {
        {"neither", lexicon({u"ka"}), 0, true},
        {"both", lexicon({u"gu.Dika", u"guxika"}), 2, true},
        {"no judge", WordJudge{}, 0, false},
    };
    for (const Case& c : cases) {
        const JudgedReading r = tamberlo::legacyToUnicodeJudged(conv, line, c.judge);
        EXPECT_EQ(codePoints(r.text), codePoints(plain)) << c.what;
        EXPECT_EQ(r.ambiguousWords, 1u) << c.what;
        ASSERT_EQ(r.unsure.size(), 1u) << c.what;
        EXPECT_EQ(r.unsure[0], (tamberlo::UnsureWord{wordAt, wordLength, unicode(u"guxika"),
                                                     c.wordReadings, c.judged}))
            << c.what;
    }
}

TEST_F(LegacyWordChoiceTest, OdiaWordsArePartedByWhatIsNotALetter) {
    const std::u16string text = u"ଗୁଡ଼ିକ, ରକ୍ଷା-୧୨ ABC।ଘ";
    const auto words = tamberlo::odiaWords(text);
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(std::u16string(words[0]), u"ଗୁଡ଼ିକ");
    EXPECT_EQ(std::u16string(words[1]), u"ରକ୍ଷା");
    EXPECT_EQ(std::u16string(words[2]), u"ଘ");
}

}  // namespace
