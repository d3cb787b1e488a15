// The words of a line in both panes: the Odia words of its conversion paired with the Roman words
// that write them and with their places in the output pane, in the Unicode and the legacy view.
#include <gtest/gtest.h>

#include "EngineText.h"
#include "OutputWords.h"
#include "clsOriya.h"

namespace {

class OutputWordsTest : public ::testing::Test {
protected:
    void SetUp() override { engine.init(); }
    QString unicode(const QString& roman) const { return toQString(engine.romanToUnicode(toU16View(roman))); }
    QString legacy(const QString& roman) const { return toQString(engine.romanToOdia(toU16View(roman))); }
    // The words of a line as the output pane shows it in either view.
    std::vector<OutputWord> words(const QString& roman, bool unicodeView) const {
        const QString u = unicode(roman);
        const QString shown = QLatin1Char(' ') + (unicodeView ? u : legacy(roman));
        return outputWords(roman, u, shown, unicodeView);
    }
    tamberlo::clsOriya engine;
};

TEST_F(OutputWordsTest, EachOdiaWordHasItsRomanWordAndItsPlaceInBothViews) {
    const struct {
        const char* roman;
        std::vector<const char*> romanWords;  // the Roman word of each Odia word, in order
    } cases[] = {
        {"ek odia kathaa", {"ek", "odia", "kathaa"}},
        {"desha, o.Diaa.", {"desha", "o.Diaa"}},
        {"  bhaaShaa  (ghara)", {"bhaaShaa", "ghara"}},
        {"ka.n 12 baD.a", {"ka.n", "baD.a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roman);
        const QString roman = QString::fromLatin1(c.roman);
        for (const bool unicodeView : {true, false}) {
            SCOPED_TRACE(unicodeView ? "Unicode view" : "legacy view");
            const std::vector<OutputWord> found = words(roman, unicodeView);
            ASSERT_EQ(found.size(), c.romanWords.size());
            const QString shown = QLatin1Char(' ') + (unicodeView ? unicode(roman) : legacy(roman));
            for (std::size_t i = 0; i < found.size(); ++i) {
                const OutputWord& w = found[i];
                const QString expectedRoman = QString::fromLatin1(c.romanWords[i]);
                EXPECT_EQ(roman.mid(w.roman.start, w.roman.length()), expectedRoman);
                // The Odia is the word's own conversion (before a space, as within a line), and
                // the pane shows exactly that word there.
                const QString spaced = expectedRoman + QLatin1Char(' ');
                EXPECT_EQ(w.odia, unicode(spaced).chopped(1));
                const QString inPane = shown.mid(w.shown.start, w.shown.length());
                EXPECT_EQ(inPane, (unicodeView ? unicode(spaced) : legacy(spaced)).chopped(1));
            }
        }
    }
}

TEST_F(OutputWordsTest, WordsJoinedByPunctuationShareTheirPlaceInTheLegacyView) {
    const QString roman = QStringLiteral("desha,odia ghara");
    const std::vector<OutputWord> legacyWords = words(roman, false);
    ASSERT_EQ(legacyWords.size(), 3u);
    EXPECT_EQ(legacyWords[0].shown, legacyWords[1].shown);
    EXPECT_EQ(legacyWords[0].shown.start, 1);
    EXPECT_EQ(legacyWords[1].roman, (LineSpan{6, 10}));
    const std::vector<OutputWord> unicodeWords = words(roman, true);
    ASSERT_EQ(unicodeWords.size(), 3u);
    EXPECT_LT(unicodeWords[0].shown.end, unicodeWords[1].shown.start);
}

TEST_F(OutputWordsTest, ALineWhoseSpacesTheLegacyCodesLoseHasNoPlacesInTheLegacyView) {
    // "ph" before a space takes the space into its cluster in the legacy rendering.
    const QString roman = QStringLiteral("ph ka odia");
    ASSERT_NE(legacy(roman).count(QLatin1Char(' ')), roman.count(QLatin1Char(' ')));
    for (const bool unicodeView : {true, false}) {
        const std::vector<OutputWord> found = words(roman, unicodeView);
        ASSERT_EQ(found.size(), 3u);
        for (const OutputWord& w : found) {
            EXPECT_FALSE(w.roman.isEmpty()) << w.odia.toStdString();
            EXPECT_EQ(w.shown.isEmpty(), !unicodeView);
        }
    }
    // An output line that is not the conversion of the input line pairs no places.
    for (const OutputWord& w : outputWords(roman, unicode(roman), QStringLiteral(" x"), true)) {
        EXPECT_TRUE(w.shown.isEmpty());
    }
}

TEST(OutputWordAt, FindsTheWordAPositionIsInOrTouches) {
    const std::vector<OutputWord> words = {{QStringLiteral("a"), {0, 2}, {1, 4}}, {QStringLiteral("b"), {3, 5}, {6, 9}}};
    const struct {
        int position;
        const char* odia;
    } cases[] = {{0, nullptr}, {1, "a"}, {3, "a"}, {4, "a"}, {5, nullptr}, {6, "b"}, {9, "b"}, {10, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        const OutputWord* w = outputWordAt(words, c.position);
        if (!c.odia) {
            EXPECT_EQ(w, nullptr);
        } else {
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->odia, QString::fromLatin1(c.odia));
        }
    }
}

}  // namespace
