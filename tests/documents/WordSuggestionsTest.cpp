#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QTextCursor>

#include "TextPane.h"
#include "WordSuggestionSource.h"
#include "WordSuggestions.h"

namespace {

// A pane with the list over it, the lexicon loaded.
class WordSuggestionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        pane.resize(400, 200);
        pane.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
        ASSERT_TRUE(QTest::qWaitFor([this] { return source.suggester() != nullptr; }, 10000))
            << source.error().toStdString();
    }
    QString text() const { return pane.toPlainText(); }
    std::u16string first() const { return suggestions.entries().at(0).odia; }

    WordSuggestionSource source{TAMBERLO_LEXICON};
    TextPane pane;
    WordSuggestions suggestions{&pane, source};
};

TEST_F(WordSuggestionsTest, TypingAWordShowsItsListAndReplacesNothing) {
    QTest::keyClicks(&pane, QStringLiteral("bhasha"));
    EXPECT_EQ(text(), QStringLiteral("bhasha"));
    ASSERT_TRUE(suggestions.isShown());
    EXPECT_LE(suggestions.entries().size(), 5u);
    EXPECT_EQ(first(), u"ଭାଷା");
    EXPECT_EQ(suggestions.highlighted(), 0);
    // Space types as usual and closes the list; nothing was replaced.
    QTest::keyClick(&pane, Qt::Key_Space);
    EXPECT_FALSE(suggestions.isShown());
    EXPECT_EQ(text(), QStringLiteral("bhasha "));
}

TEST_F(WordSuggestionsTest, TabAcceptsAndOneUndoGivesBackWhatWasTyped) {
    QTest::keyClicks(&pane, QStringLiteral("ek odia"));
    ASSERT_TRUE(suggestions.isShown());
    const QString roman = QString::fromStdU16String(suggestions.entries().at(0).roman);
    QTest::keyClick(&pane, Qt::Key_Tab);
    EXPECT_FALSE(suggestions.isShown());
    EXPECT_EQ(text(), QStringLiteral("ek ") + roman);
    EXPECT_EQ(pane.textCursor().position(), text().size());
    pane.undo();
    EXPECT_EQ(text(), QStringLiteral("ek odia"));
    // The accepted word is remembered as the user's.
    QTest::keyClick(&pane, Qt::Key_End);
    EXPECT_TRUE(source.userWords().contains(u"ଓଡ଼ିଆ"));
}

TEST_F(WordSuggestionsTest, KeysAndTheMouseChooseAnEntry) {
    const struct {
        const char* what;
        std::function<void(WordSuggestions&, TextPane&)> choose;
        int entry;
    } cases[] = {
        {"Alt+2", [](WordSuggestions&, TextPane& p) { QTest::keyClick(&p, Qt::Key_2, Qt::AltModifier); }, 1},
        {"Down, Tab",
         [](WordSuggestions&, TextPane& p) {
             QTest::keyClick(&p, Qt::Key_Down);
             QTest::keyClick(&p, Qt::Key_Tab);
         },
         1},
        {"Up wraps to the last",
         [](WordSuggestions& s, TextPane& p) {
             QTest::keyClick(&p, Qt::Key_Up);
             EXPECT_EQ(s.highlighted(), static_cast<int>(s.entries().size()) - 1);
             QTest::keyClick(&p, Qt::Key_Tab);
         },
         -1},
        {"a click on the third",
         [](WordSuggestions& s, TextPane&) {
             QTest::mouseClick(s.list()->findChildren<QLabel*>().at(2), Qt::LeftButton);
         },
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pane.clear();
        QTest::keyClicks(&pane, QStringLiteral("bhasha"));
        ASSERT_TRUE(suggestions.isShown());
        const auto entries = suggestions.entries();
        ASSERT_GE(entries.size(), 3u);
        const std::size_t chosen = c.entry < 0 ? entries.size() - 1 : static_cast<std::size_t>(c.entry);
        c.choose(suggestions, pane);
        EXPECT_FALSE(suggestions.isShown());
        EXPECT_EQ(text(), QString::fromStdU16String(entries[chosen].roman));
    }
}

TEST_F(WordSuggestionsTest, EscHidesAndOtherKeysTypeAsUsual) {
    QTest::keyClicks(&pane, QStringLiteral("gyana"));
    ASSERT_TRUE(suggestions.isShown());
    QTest::keyClick(&pane, Qt::Key_Escape);
    EXPECT_FALSE(suggestions.isShown());
    EXPECT_EQ(text(), QStringLiteral("gyana"));
    // Tab with no list types a tab.
    QTest::keyClick(&pane, Qt::Key_Tab);
    EXPECT_EQ(text(), QStringLiteral("gyana\t"));
    // Punctuation and Enter close the list and type.
    QTest::keyClicks(&pane, QStringLiteral("bhasha"));
    ASSERT_TRUE(suggestions.isShown());
    QTest::keyClicks(&pane, QStringLiteral(","));
    EXPECT_FALSE(suggestions.isShown());
    QTest::keyClicks(&pane, QStringLiteral("ghara"));
    ASSERT_TRUE(suggestions.isShown());
    QTest::keyClick(&pane, Qt::Key_Return);
    EXPECT_FALSE(suggestions.isShown());
    EXPECT_EQ(text(), QStringLiteral("gyana\tbhasha,ghara\n"));
    // A single letter gets no list.
    QTest::keyClicks(&pane, QStringLiteral("k"));
    EXPECT_FALSE(suggestions.isShown());
}

TEST_F(WordSuggestionsTest, PunctuationAfterAWordClosesTheListAndOnlyANewWordOpensOne) {
    // "." is a full stop after a vowel, unless it starts a letter of its own (".D", ".n", ...);
    // after a consonant it belongs to the letter ("D." is ଡ଼ too).
    const struct {
        const char* typed;
        const char16_t* listedWord;  // the Roman word the list shows for, or null when none shows
    } cases[] = {
        {"desha.", nullptr},
        {"desha..", nullptr},
        {"desha.k", nullptr},    // one letter of a new word
        {"desha.ka", u"ka"},     // a new word after the full stop
        {"desha. ", nullptr},
        {"desha,", nullptr},
        {"desha~", nullptr},
        {"desha_", nullptr},
        {"o.", nullptr},         // the mark closes the list too
        {"o.Diaa", u"o.Diaa"},   // and the word goes on through it
        {"baD.", nullptr},
        {"baD.a", u"baD.a"},
        {"ka.n", u"ka.n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        pane.clear();
        QTest::keyClicks(&pane, QString::fromLatin1(c.typed));
        EXPECT_EQ(text(), QString::fromLatin1(c.typed));
        if (!c.listedWord) {
            EXPECT_FALSE(suggestions.isShown());
            continue;
        }
        ASSERT_TRUE(suggestions.isShown());
        // The list is the one for that word alone, and Tab replaces only that word.
        const tamberlo::suggest::Suggester* suggester = source.suggester();
        const auto expected = suggester->suggest(c.listedWord, WordSuggestions::kEntries);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(first(), expected[0].odia);
        const QString typed = QString::fromLatin1(c.typed);
        const QString before = typed.left(typed.size() - static_cast<qsizetype>(std::u16string_view(c.listedWord).size()));
        QTest::keyClick(&pane, Qt::Key_Tab);
        EXPECT_EQ(text(), before + QString::fromStdU16String(expected[0].roman));
    }
}

TEST_F(WordSuggestionsTest, CtrlSpaceShowsTheListOfTheWholeWordAtTheCaret) {
    // As typed, even with the list as the user types turned off.
    suggestions.setAsYouType(false);
    const QString typed = QStringLiteral("ek odia kathaa");
    // At a word's start, inside it and at its end, for the first, a middle and the last word.
    for (const int caret : {0, 2, 3, 5, 7, 14}) {
        SCOPED_TRACE(caret);
        pane.setPlainText(typed);
        QTextCursor cursor = pane.textCursor();
        cursor.setPosition(caret);
        pane.setTextCursor(cursor);
        QTest::keyClick(&pane, Qt::Key_Space, Qt::ControlModifier);
        EXPECT_EQ(text(), typed);
        EXPECT_TRUE(suggestions.isShown());
        suggestions.hide();
    }
    // In the middle of "odia": Tab replaces the whole word, and one Undo gives it back.
    pane.setPlainText(typed);
    QTextCursor cursor = pane.textCursor();
    cursor.setPosition(5);
    pane.setTextCursor(cursor);
    QTest::keyClick(&pane, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(suggestions.isShown());
    EXPECT_EQ(first(), u"ଓଡ଼ିଆ");
    const QString roman = QString::fromStdU16String(suggestions.entries().at(0).roman);
    QTest::keyClick(&pane, Qt::Key_Tab);
    EXPECT_EQ(text(), QStringLiteral("ek ") + roman + QStringLiteral(" kathaa"));
    EXPECT_EQ(pane.textCursor().position(), 3 + roman.size());
    pane.undo();
    EXPECT_EQ(text(), typed);
    // Between two spaces there is no word: nothing shows and nothing is typed.
    pane.setPlainText(QStringLiteral("ek  odia"));
    cursor.setPosition(3);
    pane.setTextCursor(cursor);
    QTest::keyClick(&pane, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_FALSE(suggestions.isShown());
    EXPECT_EQ(text(), QStringLiteral("ek  odia"));
    // Before a full stop: the word without it, and the stop stays.
    pane.setPlainText(QStringLiteral("ek odia."));
    cursor.setPosition(7);
    pane.setTextCursor(cursor);
    QTest::keyClick(&pane, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(suggestions.isShown());
    EXPECT_EQ(first(), u"ଓଡ଼ିଆ");
    QTest::keyClick(&pane, Qt::Key_Tab);
    EXPECT_EQ(text(), QStringLiteral("ek ") + roman + QStringLiteral("."));
}

TEST(WordSuggestionsWithoutLexicon, TypingGoesOnWithoutAList) {
    WordSuggestionSource source{"/nonexistent/odia-words.lex"};
    TextPane pane;
    pane.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !source.error().isEmpty(); }, 10000));
    EXPECT_TRUE(source.error().contains(QStringLiteral("cannot read the word list")));
    WordSuggestions suggestions(&pane, source);
    QTest::keyClicks(&pane, QStringLiteral("bhasha"));
    QTest::keyClick(&pane, Qt::Key_Tab);
    EXPECT_FALSE(suggestions.isShown());
    EXPECT_EQ(pane.toPlainText(), QStringLiteral("bhasha\t"));
}

}  // namespace
