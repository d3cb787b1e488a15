// The context menu on a word in either pane of a document window: the suggestions for the word at
// its top, each the Odia word and its Roman spelling; choosing one replaces the Roman word as
// accepting it from the list does, and one Undo gives the word back.
#include <gtest/gtest.h>

#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>

#include "AppFixture.h"
#include "ContextMenus.h"
#include "EngineText.h"
#include "WordSuggestions.h"

namespace {

class WordMenuTest : public WithLexicon<FirstDocumentFixture> {
protected:
    std::vector<tamberlo::suggest::Suggestion> expectedFor(const char16_t* roman) {
        return mdi->wordSource().suggester()->suggest(roman, 5);
    }
    static QString caption(const tamberlo::suggest::Suggestion& s) {
        return QString::fromStdU16String(s.odia) + QLatin1Char('\t') + QString::fromStdU16String(s.roman);
    }
    // The middle of the character after document position `position` of a pane, in its view.
    static QPoint pointAt(TextPane* pane, int position) {
        QTextCursor c(pane->document());
        c.setPosition(position);
        const QRect before = pane->cursorRect(c);
        c.setPosition(position + 1);
        const QRect after = pane->cursorRect(c);
        return QPoint((before.left() + after.left()) / 2, before.center().y());
    }
    void setInput(const QString& text) {
        d->Text1->setText(text);
        QApplication::processEvents();
    }
};

// The access keys of a menu's items, each once.
void expectOwnAccessKeys(const QStringList& items) {
    QList<QChar> keys;
    for (const QString& text : items) {
        const qsizetype amp = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
        if (amp < 0) continue;
        const QChar k = text[amp + 1].toLower();
        EXPECT_FALSE(keys.contains(k)) << text.toStdString();
        keys << k;
    }
}

}  // namespace

TEST_F(WordMenuTest, TheListClosesOnAFullStopTypedAfterAWord) {
    d->Text1->selectAll();
    type(d->Text1, QStringLiteral("desha"));
    auto* suggestions = d->findChild<WordSuggestions*>();
    ASSERT_NE(suggestions, nullptr);
    ASSERT_TRUE(suggestions->isShown());
    type(d->Text1, QStringLiteral("."));
    EXPECT_FALSE(suggestions->isShown());
    type(d->Text1, QStringLiteral(" "));
    EXPECT_FALSE(suggestions->isShown());
    EXPECT_EQ(d->Text1->text(), QStringLiteral("desha. "));
}

TEST_F(WordMenuTest, TheInputPanesMenuReplacesTheWordUnderTheMouse) {
    const QString typed = QStringLiteral("ek bhasha kathaa.");
    setInput(typed);
    const auto expected = expectedFor(u"bhasha");
    ASSERT_GE(expected.size(), 3u);
    // Anywhere in the word: its start, inside, its last letter.
    for (const int at : {3, 5, 8}) {
        SCOPED_TRACE(at);
        const ContextMenuUse use = useContextMenu(d->Text1->viewport(), pointAt(d->Text1, at),
                                                  [](QMenu&) -> QAction* { return nullptr; });
        ASSERT_TRUE(use.shown);
        ASSERT_GT(use.items.size(), static_cast<qsizetype>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(use.items[static_cast<qsizetype>(i)], caption(expected[i]));
        // Then the pane's own items, after a separator.
        EXPECT_EQ(use.items[static_cast<qsizetype>(expected.size())], QString());
        EXPECT_TRUE(use.items.join(QLatin1Char('|')).contains(QStringLiteral("&Paste")));
        expectOwnAccessKeys(use.items);
        EXPECT_EQ(d->Text1->text(), typed);
    }
    // Choosing the third replaces the Roman word only; one Undo gives it back.
    useContextMenu(d->Text1->viewport(), pointAt(d->Text1, 5),
                   [&](QMenu& menu) { return itemStartingWith(menu, caption(expected[2])); });
    EXPECT_EQ(d->Text1->text(), QStringLiteral("ek ") + QString::fromStdU16String(expected[2].roman) + QStringLiteral(" kathaa."));
    EXPECT_TRUE(mdi->wordSource().userWords().contains(expected[2].odia));
    key(d->Text1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(d->Text1->text(), typed);
}

TEST_F(WordMenuTest, TheOutputPanesMenuOffersTheSameWordsInBothViews) {
    ui.fonts[QStringLiteral("OR-TTSarala")] = true;
    const QString typed = QStringLiteral("ek bhasha kathaa");
    for (const bool unicode : {false, true}) {
        SCOPED_TRACE(unicode ? "Unicode view" : "legacy view");
        // The word chosen in the first view is the user's in the second, and leads its list.
        const auto expected = expectedFor(u"bhasha");
        ASSERT_GE(expected.size(), 2u);
        if (d->document().unicodeOutput() != unicode) d->mnuOptionsUnicode->trigger();
        ASSERT_EQ(d->document().unicodeOutput(), unicode);
        setInput(typed);
        // The second word of the output line, after its leading space and the first word.
        const QString line = d->txtOutput->document()->firstBlock().text();
        const int second = static_cast<int>(line.indexOf(QLatin1Char(' '), 1)) + 1;
        ASSERT_GT(second, 1);
        const QString shownWord = line.mid(second).section(QLatin1Char(' '), 0, 0);
        const auto& engine = d->Converter();
        EXPECT_EQ(shownWord, unicode ? toQString(engine.romanToUnicode(u"bhasha")) : toQString(engine.romanToOdia(u"bhasha")));
        QWidget* view = d->txtOutput->viewport();
        const ContextMenuUse use = useContextMenu(view, pointAt(d->txtOutput, second + 1), [&](QMenu& menu) {
            return itemStartingWith(menu, caption(expected[1]));
        });
        ASSERT_TRUE(use.shown);
        ASSERT_GE(use.items.size(), static_cast<qsizetype>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(use.items[static_cast<qsizetype>(i)], caption(expected[i]));
        EXPECT_EQ(d->Text1->text(), QStringLiteral("ek ") + QString::fromStdU16String(expected[1].roman) + QStringLiteral(" kathaa"));
        d->Text1->undo();
        EXPECT_EQ(d->Text1->text(), typed);
    }
}

TEST_F(WordMenuTest, TheMenuKeyShowsTheWordAtTheCaretAndNothingElseOffersWords) {
    setInput(QStringLiteral("ek odia, 12"));
    d->Text1->setSelection(4, 0);
    const auto expected = expectedFor(u"odia");
    ContextMenuUse use = useContextMenu(d->Text1, QPoint(), [](QMenu&) -> QAction* { return nullptr; }, true);
    ASSERT_TRUE(use.shown);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(use.items.value(0), caption(expected[0]));
    // On the space after punctuation or on digits: the pane's own items only, Undo first.
    for (const int at : {8, 9}) {
        SCOPED_TRACE(at);
        use = useContextMenu(d->Text1->viewport(), pointAt(d->Text1, at), [](QMenu&) -> QAction* { return nullptr; });
        ASSERT_TRUE(use.shown);
        EXPECT_TRUE(use.items.value(0).startsWith(QStringLiteral("&Undo"))) << use.items.join(QLatin1Char('|')).toStdString();
    }
}
