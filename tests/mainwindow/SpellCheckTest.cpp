// Options > Check Spelling: off by default and kept across runs; when on, the words of the output
// pane that the spell check does not know have a wavy red underline in both views, "Add to My
// Words" on such a word takes the underline away in every window, and only the lines in view are
// checked.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QTextBlock>

#include "AppFixture.h"
#include "ContextMenus.h"
#include "EngineText.h"
#include "OdiaOutputPane.h"
#include "SpellMarks.h"
#include "UserWordsFile.h"

namespace {

// Known words of the scheme's exact spelling, then one no list holds.
const QString kUnknown = QStringLiteral("ghaThaDaa");
const QString kText = QStringLiteral("ek o.Diaa bhaaShaa ") + kUnknown + QStringLiteral(".");

class SpellCheckTest : public WithLexicon<FirstDocumentFixture> {
protected:
    static void toggle(frmNotePad* w) { chooseOption(w, w->mnuOptionsCheckSpelling); }
    static bool checked(frmNotePad* w) { return optionChecked(w, w->mnuOptionsCheckSpelling); }
    static SpellMarks* marksOf(frmNotePad* w) { return w->findChild<SpellMarks*>(); }
    static std::vector<LineSpan> marks(frmNotePad* w, int line) {
        return marksOf(w)->marks(w->txtOutput->document()->findBlockByNumber(line));
    }
    // The text the marks of a line cover.
    static QStringList marked(frmNotePad* w, int line) {
        QStringList texts;
        const QString shown = w->txtOutput->document()->findBlockByNumber(line).text();
        for (const LineSpan& s : marks(w, line)) texts << shown.mid(s.start, s.length());
        return texts;
    }
    // The pixels of the underline's red in the output pane as it paints itself.
    static int redPixels(frmNotePad* w) {
        const QImage image = w->txtOutput->viewport()->grab().toImage();
        int red = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qRed(p) > 170 && qGreen(p) < 110 && qBlue(p) < 110) ++red;
            }
        }
        return red;
    }
    static void setInput(frmNotePad* w, const QString& text) {
        w->Text1->setText(text);
        QApplication::processEvents();
    }
    QString shownForm(frmNotePad* w, const QString& roman) const {
        const auto& engine = w->Converter();
        return w->document().unicodeOutput() ? toQString(engine.romanToUnicode(toU16View(roman)))
                                  : toQString(engine.romanToOdia(toU16View(roman)));
    }
};

}  // namespace

TEST_F(SpellCheckTest, OffByDefaultThenTheUnknownWordIsUnderlinedInBothViews) {
    // The words as the spell check sees them.
    const auto& engine = d->Converter();
    for (const char* w : {"ek", "o.Diaa", "bhaaShaa"}) {
        EXPECT_TRUE(mdi->wordSource().knows(toQString(engine.romanToUnicode(toU16View(QString::fromLatin1(w)))))) << w;
    }
    ASSERT_FALSE(mdi->wordSource().knows(toQString(engine.romanToUnicode(toU16View(kUnknown)))));

    EXPECT_EQ(d->mnuOptionsCheckSpelling->text(), QStringLiteral("&Check Spelling"));
    EXPECT_TRUE(d->mnuOptionsCheckSpelling->isCheckable());
    EXPECT_FALSE(checked(d));
    setInput(d, kText);
    EXPECT_TRUE(marks(d, 0).empty());
    EXPECT_EQ(redPixels(d), 0);

    toggle(d);
    EXPECT_TRUE(checked(d));
    EXPECT_TRUE(QSettings().value(QStringLiteral("Options/CheckSpelling")).toBool());
    for (const bool unicode : {false, true}) {
        SCOPED_TRACE(unicode ? "Unicode view" : "legacy view");
        if (d->document().unicodeOutput() != unicode) d->mnuOptionsUnicode->trigger();
        ASSERT_EQ(d->document().unicodeOutput(), unicode);
        EXPECT_EQ(marked(d, 0), QStringList{shownForm(d, kUnknown)});
        EXPECT_GT(redPixels(d), 10);
    }
    // Typing the word right takes its mark away; typing it wrong again brings it back.
    d->Text1->setFocus();
    d->Text1->setSelection(kText.size() - 1, 0);
    type(d->Text1, QStringLiteral(" ghara"));
    EXPECT_EQ(marked(d, 0), QStringList{shownForm(d, kUnknown)});
    d->Text1->setSelection(static_cast<int>(kText.indexOf(kUnknown)), kUnknown.size());
    type(d->Text1, QStringLiteral("kathaa"));
    EXPECT_TRUE(marks(d, 0).empty());
    EXPECT_EQ(redPixels(d), 0);
    setInput(d, kText);
    EXPECT_EQ(marked(d, 0), QStringList{shownForm(d, kUnknown)});

    toggle(d);
    EXPECT_FALSE(QSettings().value(QStringLiteral("Options/CheckSpelling")).toBool());
    EXPECT_TRUE(marks(d, 0).empty());
    EXPECT_EQ(redPixels(d), 0);
}

TEST_F(SpellCheckTest, AddToMyWordsTakesTheUnderlineAwayInEveryWindow) {
    mdi->NewDocument();
    frmNotePad* other = doc(2);
    for (frmNotePad* w : {d, other}) setInput(w, kText);
    toggle(d);
    EXPECT_TRUE(checked(other));
    for (frmNotePad* w : {d, other}) ASSERT_EQ(marks(w, 0).size(), 1u);
    activate(d);

    // A right click on the underlined word.
    const LineSpan span = marks(d, 0).front();
    QTextCursor at(d->txtOutput->document());
    at.setPosition(span.start + 1);
    const QPoint point = d->txtOutput->cursorRect(at).center();
    const auto expected = mdi->wordSource().suggester()->suggest(kUnknown.toStdU16String(), 5);
    const ContextMenuUse use = useContextMenu(d->txtOutput->viewport(), point, [](QMenu& menu) {
        return itemStartingWith(menu, QStringLiteral("&Add to My Words"));
    });
    ASSERT_TRUE(use.shown);
    // The word's suggestions first, then Add to My Words.
    ASSERT_GT(use.items.size(), static_cast<qsizetype>(expected.size()));
    EXPECT_TRUE(use.items[0].startsWith(QString::fromStdU16String(expected[0].odia) + QLatin1Char('\t')));
    EXPECT_EQ(use.items[static_cast<qsizetype>(expected.size())], QStringLiteral("&Add to My Words"));

    const QString odia = toQString(d->Converter().romanToUnicode(toU16View(kUnknown)));
    QFile list(defaultUserWordsPath());
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(list.readAll()), odia + QLatin1Char('\n'));
    EXPECT_EQ(d->Text1->text(), kText);
    for (frmNotePad* w : {d, other}) {
        EXPECT_TRUE(marks(w, 0).empty());
        EXPECT_EQ(redPixels(w), 0);
    }
    // On a known word the menu offers no Add.
    const ContextMenuUse again = useContextMenu(d->txtOutput->viewport(), point, [](QMenu&) -> QAction* { return nullptr; });
    EXPECT_FALSE(again.items.contains(QStringLiteral("&Add to My Words")));
}

TEST_F(SpellCheckTest, TheChoiceIsKeptForTheNextRun) {
    toggle(d);
    startAgain();
    ASSERT_NO_FATAL_FAILURE(waitForLexicon());
    frmNotePad* w = doc(1);
    EXPECT_TRUE(checked(w));
    setInput(w, kText);
    EXPECT_EQ(marks(w, 0).size(), 1u);
}

TEST_F(SpellCheckTest, OnlyTheLinesInViewAreChecked) {
    toggle(d);
    constexpr int kLines = 3000;
    QStringList lines;
    for (int i = 0; i < kLines; ++i) lines << QStringLiteral("ek ") + kUnknown;
    SpellMarks* spell = marksOf(d);
    const int start = spell->checkedLines();
    setInput(d, lines.join(QStringLiteral("\r\n")));
    ASSERT_GT(redPixels(d), 0);
    const int shown = spell->checkedLines() - start;
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 100);
    // Painting again checks nothing again.
    redPixels(d);
    EXPECT_EQ(spell->checkedLines() - start, shown);
    // A key typed checks its own line.
    d->Text1->setFocus();
    d->Text1->setSelection(2, 0);
    type(d->Text1, QStringLiteral("a"));
    redPixels(d);
    EXPECT_LE(spell->checkedLines() - start, shown + 2);
    // The last line, once in view, is checked too.
    d->Text1->setSelection(d->Text1->textLength(), 0);
    d->FollowCaret();
    QApplication::processEvents();
    EXPECT_GT(redPixels(d), 0);
    const QTextBlock last = d->txtOutput->document()->lastBlock().previous();
    EXPECT_LT(spell->checkedLines() - start, 300);
    EXPECT_EQ(spell->marks(last).size(), 1u);
}
