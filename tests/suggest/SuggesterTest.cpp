/*
 * Tests the Suggester, which turns typed Roman text into a ranked list of Odia words, against the
 * lexicon file loaded once per suite and a conversion engine initialised once, both shared through
 * static fixture members. The cases check that everyday spellings reach the first five, that the
 * exact conversion of the typed text is always offered and leads for a listed word, that each
 * suggestion's Roman spelling converts back to its Odia, that forms missing from the lexicon are
 * composed from listed words, that the user's words lead, and that with no lexicon only the
 * conversion remains. Words are compared through comparableOdia, so two spellings it maps to one
 * form count as the same word.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Lexicon.h"
#include "LexiconBuilder.h"
#include "LexiconFile.h"
#include "Suggester.h"
#include "TextDecoding.h"
#include "UnicodeToRoman.h"
#include "UserWords.h"
#include "clsOriya.h"

using namespace tamberlo::suggest;
using tamberlo::comparableOdia;

namespace {

// Turns UTF-16 text into UTF-8 so that Odia can go into trace and failure messages.
std::string utf8(std::u16string_view s) { return tamberlo::encodeUtf8(s); }

// Each Odia word gets a leading space, so a trace reads like "bhasha -> ଭାଷା ..."; an empty list
// gives an empty string.
std::string listed(const std::vector<Suggestion>& list) {
    std::string s;
    for (const Suggestion& x : list) s += " " + utf8(x.odia);
    return s;
}

// Zero-based place of the first suggestion whose comparable form equals that of odia, or -1 when
// none does; callers test for a place with >= 0.
std::ptrdiff_t placeOf(const std::vector<Suggestion>& list, std::u16string_view odia) {
    const auto it = std::find_if(list.begin(), list.end(),
                                 [odia](const Suggestion& s) { return comparableOdia(s.odia) == comparableOdia(odia); });
    return it == list.end() ? -1 : it - list.begin();
}

// The lexicon and the engine are built once for the whole suite; release() hands the lexicon to a
// raw pointer that TearDownTestSuite deletes.
class SuggesterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        // TAMBERLO_LEXICON names the lexicon file; on failure error holds the reason, which the
        // assertion prints.
        lexicon_ = loadLexicon(TAMBERLO_LEXICON, error).release();
        ASSERT_TRUE(lexicon_) << error;
        engine_ = new tamberlo::clsOriya();
        // init() runs once here, before any test converts text with the engine.
        engine_->init();
    }
    static void TearDownTestSuite() {
        delete lexicon_;
        delete engine_;
    }
    static const Lexicon* lexicon_;
    static tamberlo::clsOriya* engine_;
};
const Lexicon* SuggesterTest::lexicon_ = nullptr;
tamberlo::clsOriya* SuggesterTest::engine_ = nullptr;

// Common words typed by ear in everyday spellings: the word is among the first five.
TEST_F(SuggesterTest, EverydaySpellingsFindTheWordInTheFirstFive) {
    const struct {
        std::u16string typed;
        std::u16string word;
    } cases[] = {
        {u"odia", u"ଓଡ଼ିଆ"},       {u"oriya", u"ଓଡ଼ିଆ"},       {u"odisha", u"ଓଡ଼ିଶା"},
        {u"bhasha", u"ଭାଷା"},      {u"kshetra", u"କ୍ଷେତ୍ର"},     {u"khetra", u"କ୍ଷେତ୍ର"},
        {u"gyana", u"ଜ୍ଞାନ"},       {u"gyan", u"ଜ୍ଞାନ"},         {u"sarakar", u"ସରକାର"},
        {u"sarkar", u"ସରକାର"},     {u"bidyalaya", u"ବିଦ୍ୟାଳୟ"}, {u"vidyalaya", u"ବିଦ୍ୟାଳୟ"},
        {u"pani", u"ପାଣି"},        {u"ghara", u"ଘର"},          {u"ghar", u"ଘର"},
        {u"mun", u"ମୁଁ"},           {u"ame", u"ଆମେ"},           {u"tume", u"ତୁମେ"},
        {u"kemiti", u"କେମିତି"},    {u"bhala", u"ଭଲ"},          {u"chhota", u"ଛୋଟ"},
        {u"chota", u"ଛୋଟ"},        {u"bada", u"ବଡ଼"},           {u"bara", u"ବଡ଼"},
        {u"pahar", u"ପାହାଡ଼"},      {u"sikshya", u"ଶିକ୍ଷା"},     {u"shiksha", u"ଶିକ୍ଷା"},
        {u"pariksha", u"ପରୀକ୍ଷା"},  {u"jibana", u"ଜୀବନ"},       {u"jeevan", u"ଜୀବନ"},
        {u"krishna", u"କୃଷ୍ଣ"},      {u"sambad", u"ସମ୍ବାଦ"},      {u"nahin", u"ନାହିଁ"},
        {u"achhi", u"ଅଛି"},        {u"achi", u"ଅଛି"},          {u"kariba", u"କରିବା"},
        {u"jadi", u"ଯଦି"},         {u"karana", u"କାରଣ"},       {u"uttar", u"ଉତ୍ତର"},
        {u"utar", u"ଉତ୍ତର"},       {u"dhanyabad", u"ଧନ୍ୟବାଦ"},   {u"namaskar", u"ନମସ୍କାର"},
        {u"gharare", u"ଘରରେ"},     {u"lokamane", u"ଲୋକମାନେ"},  {u"khusi", u"ଖୁସି"},
        {u"dukha", u"ଦୁଃଖ"},       {u"swagata", u"ସ୍ୱାଗତ"},      {u"bigyan", u"ବିଜ୍ଞାନ"},
    };
    // The suggester takes the engine by reference and the lexicon by pointer, so both must outlive
    // it; the suite's statics do.
    const Suggester suggester(*engine_, lexicon_);
    for (const auto& c : cases) {
        const auto list = suggester.suggest(c.typed, 5);
        SCOPED_TRACE(utf8(c.typed) + " ->" + listed(list));
        EXPECT_LE(list.size(), 5u);
        EXPECT_GE(placeOf(list, c.word), 0) << "expected " << utf8(c.word);
    }
}

// Whoever types the scheme is never slowed down: a listed word's exact spelling gives that word
// first, and the exact conversion of anything typed is always offered.
TEST_F(SuggesterTest, TheExactConversionIsAlwaysOfferedAndFirstForAListedWord) {
    const Suggester suggester(*engine_, lexicon_);
    // Scheme spellings with marks and capitals: the first entry must be their exact conversion,
    // and that conversion must itself be a listed word.
    for (std::u16string_view typed : {u"o.Diaa", u"bhaaShaa", u"sarakaara", u"GYaana"}) {
        const auto list = suggester.suggest(typed, 5);
        SCOPED_TRACE(utf8(typed) + " ->" + listed(list));
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list[0].odia, engine_->romanToUnicode(typed));
        EXPECT_TRUE(lexicon_->contains(comparableOdia(list[0].odia)));
    }
    // The exact spellings the lexicon records for words (here the most frequent ones).
    std::size_t checked = 0;
    // Walks every word index but checks only ranks 1 to 300; rank 0 is skipped along with every
    // rank above 300.
    for (std::uint32_t w = 0; w < lexicon_->size(); ++w) {
        if (lexicon_->rank(w) == 0 || lexicon_->rank(w) > 300) continue;
        const std::string_view r = lexicon_->roman(w);
        // Each byte of the stored Roman spelling becomes one UTF-16 unit, which gives the same
        // text as long as the spelling is ASCII.
        const std::u16string typed(r.begin(), r.end());
        const auto list = suggester.suggest(typed, 5);
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(comparableOdia(list[0].odia), lexicon_->odia(w)) << utf8(typed) << " ->" << listed(list);
        ++checked;
    }
    // Keeps the loop from passing vacuously: more than 250 of those words must have been checked.
    EXPECT_GT(checked, 250u);
    // Typed text that makes no word still gets its conversion, last when the list is full.
    for (std::u16string_view typed : {u"xqzv", u"bhasha", u"kemiti"}) {
        // A limit of 3 leaves room for words, yet the conversion must still be among them, even
        // for "xqzv", which makes no word.
        const auto list = suggester.suggest(typed, 3);
        SCOPED_TRACE(utf8(typed) + " ->" + listed(list));
        EXPECT_GE(placeOf(list, engine_->romanToUnicode(typed)), 0);
    }
    // With two slots, ଭାଷା takes the first and the conversion of "bhasha" the second, so the
    // conversion is a different text from ଭାଷା.
    const auto two = suggester.suggest(u"bhasha", 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].odia, engine_->romanToUnicode(u"bhasha"));
    // With room for one word, the best word.
    const auto one = suggester.suggest(u"bhasha", 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].odia, u"ଭାଷା");
}

// Round trip: each entry's Roman spelling is one the engine itself converts to that entry's Odia.
TEST_F(SuggesterTest, EachSuggestionsRomanSpellingGivesItsOdia) {
    const Suggester suggester(*engine_, lexicon_);
    for (std::u16string_view typed : {u"bhasha", u"gharare", u"kshetra", u"mun", u"sarkarara"}) {
        for (const Suggestion& s : suggester.suggest(typed, 5)) {
            EXPECT_EQ(engine_->romanToUnicode(s.roman), s.odia) << utf8(typed) << ": " << utf8(s.roman);
        }
    }
}

TEST_F(SuggesterTest, FormsTheLexiconLacksComeFromAStemAndAnEnding) {
    const Suggester suggester(*engine_, lexicon_);
    // A listed stem with an ending, together in no list.
    const std::u16string composed = u"ଜ୍ଞାନଗୁଡ଼ିକରେ";
    // Precondition: the composed form must be absent from the lexicon, or finding it would prove
    // nothing about composition.
    ASSERT_FALSE(lexicon_->contains(comparableOdia(composed)));
    const auto list = suggester.suggest(u"gyanagudikare", 5);
    EXPECT_GE(placeOf(list, composed), 0) << listed(list);
    // This search matches the exact text rather than the comparable form, so the source is checked
    // only when the composed text comes back unchanged.
    const auto it = std::find_if(list.begin(), list.end(), [&](const Suggestion& s) { return s.odia == composed; });
    if (it != list.end()) {
        EXPECT_EQ(it->source, Suggestion::Source::Composed);
    }
}

// Forms made of listed words: a stem and an ending, two words written as one.
TEST_F(SuggesterTest, FormsAreMadeOfListedWordsWhenTheLexiconLacksThem) {
    // A lexicon of just four words, compiled to bytes and read back; dereferencing spellWord's
    // result requires that it yields a word for each.
    std::vector<LexiconWord> words;
    for (std::u16string_view w : {u"ଏକ", u"ମତ", u"ଘର", u"ଭଲ"}) words.push_back(*spellWord(*engine_, w, 100));
    std::string error;
    const auto small = Lexicon::fromBytes(compileLexicon(words), error);
    ASSERT_TRUE(small) << error;
    // small is declared before the suggester, so the lexicon it points to outlives it.
    const Suggester suggester(*engine_, small.get());
    // Each form is absent from the small lexicon: ekamata joins two listed words, gharare and
    // ghare add an ending to ଘର, gharagudikare adds two endings, bhalapain adds ପାଇଁ.
    const struct {
        std::u16string typed;
        std::u16string form;
    } cases[] = {
        {u"ekamata", u"ଏକମତ"},
        {u"gharare", u"ଘରରେ"},
        {u"gharagudikare", u"ଘରଗୁଡ଼ିକରେ"},
        {u"bhalapain", u"ଭଲପାଇଁ"},
        {u"ghare", u"ଘରେ"},
    };
    for (const auto& c : cases) {
        const auto list = suggester.suggest(c.typed, 5);
        SCOPED_TRACE(utf8(c.typed) + " ->" + listed(list));
        const auto at = placeOf(list, c.form);
        ASSERT_GE(at, 0);
        // The cast is sound because the ASSERT above has already stopped the case when at was -1.
        EXPECT_EQ(list[static_cast<std::size_t>(at)].source, Suggestion::Source::Composed);
        EXPECT_EQ(engine_->romanToUnicode(list[static_cast<std::size_t>(at)].roman), list[static_cast<std::size_t>(at)].odia);
    }
}

TEST_F(SuggesterTest, TheUsersWordsComeFirst) {
    UserWords mine;
    // add returns true only for a word not yet in the list.
    ASSERT_TRUE(mine.add(u"ଭାସା"));  // a rarer word of the same key as ଭାଷା
    const Suggester suggester(*engine_, lexicon_, &mine);
    const auto list = suggester.suggest(u"bhasha", 5);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0].odia, u"ଭାସା") << listed(list);
    EXPECT_EQ(list[0].source, Suggestion::Source::User);
    // A word of the user's own that no list has.
    ASSERT_TRUE(mine.add(u"ରିପୁନ୍ଦନ"));
    ASSERT_FALSE(lexicon_->contains(u"ରିପୁନ୍ଦନ"));
    const auto own = suggester.suggest(u"ripundana", 5);
    // Place 0: the user's word leads even though no lexicon lists it.
    EXPECT_EQ(placeOf(own, u"ରିପୁନ୍ଦନ"), 0) << listed(own);
}

TEST_F(SuggesterTest, WithoutALexiconOnlyTheExactConversion) {
    // A null lexicon: only the engine's conversion is offered, with the typed text as its Roman
    // spelling.
    const Suggester suggester(*engine_, nullptr);
    const auto list = suggester.suggest(u"bhasha", 5);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].odia, engine_->romanToUnicode(u"bhasha"));
    EXPECT_EQ(list[0].roman, u"bhasha");
    // Empty input gives no entries, and so does a limit of 0 even with a lexicon.
    EXPECT_TRUE(suggester.suggest(u"", 5).empty());
    EXPECT_TRUE(Suggester(*engine_, lexicon_).suggest(u"bhasha", 0).empty());
}

}  // namespace
