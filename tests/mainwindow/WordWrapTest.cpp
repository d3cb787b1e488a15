// Options > Word Wrap: both panes of every window wrap at their edge; the line operations keep
// counting text lines, and the output follows the caret's text line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QSettings>
#include <QTextBlock>

#include "AppFixture.h"

namespace {

// `n` lines, every one far wider than a pane, each starting with its number.
QString longLines(int n) {
    QStringList lines;
    for (int i = 0; i < n; ++i) {
        lines << QString::number(i) + QStringLiteral(" ") + QStringLiteral("kathaa lekhaa ").repeated(20);
    }
    return lines.join(QStringLiteral("\r\n"));
}

class WordWrapTest : public AppFixture {
protected:
    void toggle(frmNotePad* d) {
        emit d->mnuOptions->aboutToShow();
        d->mnuOptionsWordWrap->trigger();
    }
    static int modelStartOf(TextPane* pane, int line) {
        return pane->toModelPosition(pane->document()->findBlockByNumber(line).position());
    }
};

}  // namespace

TEST_F(WordWrapTest, OffByDefaultThenOneChoiceForEveryWindowKeptInTheStore) {
    mdi->NewDocument();
    frmNotePad* a = doc(1);
    frmNotePad* b = doc(2);
    EXPECT_EQ(a->mnuOptionsWordWrap->text(), QStringLiteral("&Word Wrap"));
    EXPECT_TRUE(a->mnuOptionsWordWrap->isCheckable());
    emit a->mnuOptions->aboutToShow();
    EXPECT_FALSE(a->mnuOptionsWordWrap->isChecked());
    for (frmNotePad* d : {a, b}) {
        EXPECT_EQ(d->Text1->lineWrapMode(), QPlainTextEdit::NoWrap);
        EXPECT_EQ(d->txtOutput->lineWrapMode(), QPlainTextEdit::NoWrap);
    }

    toggle(a);
    for (frmNotePad* d : {a, b}) {
        EXPECT_EQ(d->Text1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_EQ(d->txtOutput->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }
    emit b->mnuOptions->aboutToShow();
    EXPECT_TRUE(b->mnuOptionsWordWrap->isChecked());
    EXPECT_TRUE(QSettings().value(QStringLiteral("Options/WordWrap")).toBool());
    EXPECT_FALSE(mdi->state().registry.DocumentStates[1].IsModified);
    mdi->NewDocument();
    EXPECT_TRUE(doc(3)->wordWrap());

    // The next run starts wrapping.
    mdi.reset();
    mdi = std::make_unique<frmMDI>(ui);
    mdi->startUp();
    EXPECT_TRUE(doc(1)->Text1->wordWrap());
    EXPECT_TRUE(doc(1)->txtOutput->wordWrap());
    toggle(doc(1));
    EXPECT_FALSE(doc(1)->wordWrap());
    EXPECT_FALSE(QSettings().value(QStringLiteral("Options/WordWrap")).toBool());
}

TEST_F(WordWrapTest, TheLineOperationsCountTextLinesAndTheOutputFollowsTheCaretsLine) {
    frmNotePad* d = doc(1);
    activate(d);
    toggle(d);
    d->Text1->setText(longLines(60));
    QApplication::processEvents();
    // Each text line takes several rows on the screen, but stays one line.
    const QTextBlock first = d->Text1->document()->firstBlock();
    ASSERT_GT(first.layout()->lineCount(), 2);
    EXPECT_EQ(d->LineCount(), 60);
    EXPECT_EQ(d->LineForCharacterIndex(modelStartOf(d->Text1, 7) + 200), 7);
    EXPECT_EQ(d->FirstVisibleLine(), 0);

    d->Text1->lineScroll(5);
    EXPECT_EQ(d->Text1->firstVisibleLine(), 5);
    d->Text1->lineScroll(3);
    EXPECT_EQ(d->FirstVisibleLine(), 8);

    struct Case {
        int line;
        int column;
    };
    for (const Case c : {Case{30, 250}, Case{12, 3}, Case{44, 0}}) {
        d->Text1->setSelection(modelStartOf(d->Text1, c.line) + c.column, 0);
        d->Text1->setFocus();
        type(d->Text1, QStringLiteral("a"));
        EXPECT_EQ(d->txtOutput->firstVisibleLine(), c.line);
        QApplication::processEvents();
        EXPECT_EQ(d->txtOutput->firstVisibleLine(), c.line);
    }

    // Turning wrapping off keeps the text lines where they were.
    toggle(d);
    EXPECT_EQ(d->txtOutput->firstVisibleLine(), 44);
    EXPECT_EQ(d->txtOutput->verticalScrollBar()->value(), 44);
}
