/*
 * Checks that the output pane is rebuilt from the input pane after every kind of change, and that
 * each input line becomes a space, its converted glyph codes and CR LF. The tests cover fixed
 * cases, typing, pastes and undo, and importing, which holds conversion back until
 * RefreshTheOdiaTextBox runs. They also cover separate converters for each window, a seeded run of
 * random edits compared against a full reconversion, the output scrolling to follow the caret, and
 * direct writes to the output that last only until the next conversion.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include "AppFixture.h"
#include "ConvertedText.h"
#include "clsOriya.h"

namespace {

QString converted(const QString& input) { return convertedOutput(input); }

// Builds n numbered lines joined by CR LF with no break after the last; lines(2) is "ka0\r\nka1".
QString lines(int n, const QString& word = QStringLiteral("ka")) {
    QStringList all;
    for (int i = 0; i < n; ++i) all << word + QString::number(i);
    return all.join(QStringLiteral("\r\n"));
}

class LiveConversionTest : public AppFixture {
protected:
    // The modified flag of a registry slot, which the tests reset directly.
    bool modified(int slot) { return mdi->state().registry.DocumentStates[slot].IsModified; }
};

}  // namespace

TEST_F(LiveConversionTest, OutputIsSpaceConversionAndCrLfPerLine) {
    frmNotePad* d = doc(1);
    // The start-up placeholder, in the legacy font's codes.
    EXPECT_EQ(d->txtOutput->text(), QStringLiteral(" HW\u00D0\u00D2e \u00D2mM\u00AB\u00CA\r\n"));
    struct Case {
        QString input;
        QString output;
    };
    // Empty input gives empty output, not a lone " \r\n". A trailing CR LF adds one more line that
    // holds only the space.
    const Case cases[] = {
        {QString(), QString()},
        {QStringLiteral("k"), QStringLiteral(" L\u00E7\r\n")},
        {QStringLiteral("ka\r\n"), QStringLiteral(" L\r\n \r\n")},
        {QStringLiteral("\r\n\r\n"), QStringLiteral(" \r\n \r\n \r\n")},
        {QStringLiteral("k ka\r\nnda"), QStringLiteral(" L L\r\n t\r\n")},
    };
    for (const Case& c : cases) {
        // setText alone starts the conversion, without focus or typed keys.
        d->Text1->setText(c.input);
        EXPECT_EQ(d->txtOutput->text(), c.output) << c.input.toStdString();
    }
}

TEST_F(LiveConversionTest, TypingPastingAndProgramWritesConvert) {
    frmNotePad* d = doc(1);
    activate(d);
    d->Text1->setFocus();
    d->Text1->setText(QString());
    mdi->state().registry.DocumentStates[1].IsModified = false;
    // A typed "\n" is stored in the input as CR LF.
    type(d->Text1, QStringLiteral("k ka\nnda"));
    EXPECT_EQ(d->Text1->text(), QStringLiteral("k ka\r\nnda"));
    EXPECT_EQ(d->txtOutput->text(), converted(d->Text1->text()));
    EXPECT_TRUE(modified(1));

    d->Text1->setSelection(0, 0);
    d->Text1->setSelectedText(QStringLiteral("ksha\r\nrka\r\n"));  // a paste of several lines
    EXPECT_EQ(d->txtOutput->text(), converted(QStringLiteral("ksha\r\nrka\r\nk ka\r\nnda")));

    // The undo removes the paste, and the output is reconverted from the text that is left.
    key(d->Text1, Qt::Key_Z, Qt::ControlModifier);  // undo
    EXPECT_EQ(d->Text1->text(), QStringLiteral("k ka\r\nnda"));
    EXPECT_EQ(d->txtOutput->text(), converted(d->Text1->text()));
}

TEST_F(LiveConversionTest, ImportingHoldsConversionBack) {
    frmNotePad* d = doc(1);
    const QString before = d->txtOutput->text();
    // While importing, setText still marks the document modified, but the output keeps its old
    // text.
    d->setImporting(true);
    d->Text1->setText(QStringLiteral("ndha"));
    EXPECT_TRUE(modified(1));
    EXPECT_EQ(d->txtOutput->text(), before);
    mdi->state().registry.DocumentStates[1].IsModified = false;
    // The refresh ends importing, converts the whole input and marks the document modified again.
    d->RefreshTheOdiaTextBox();
    EXPECT_FALSE(d->Importing());
    EXPECT_TRUE(modified(1));
    EXPECT_EQ(d->txtOutput->text(), QStringLiteral(" u\r\n"));
}

TEST_F(LiveConversionTest, TwoWindowsConvertIndependently) {
    mdi->NewDocument();
    frmNotePad* a = doc(1);
    frmNotePad* b = doc(2);
    ASSERT_NE(b, nullptr);
    // The two windows have separate Converter objects, so each window's output depends on its own
    // input alone.
    EXPECT_NE(&a->Converter(), &b->Converter());
    a->Text1->setText(QStringLiteral("kra"));
    b->Text1->setText(QStringLiteral("kya"));
    EXPECT_EQ(a->txtOutput->text(), QStringLiteral(" L\u00F5\r\n"));
    EXPECT_EQ(b->txtOutput->text(), QStringLiteral(" L\u00D4\r\n"));
}

TEST_F(LiveConversionTest, LiveUpdateEqualsFullRebuildAfterRandomEdits) {
    frmNotePad* d = doc(1);
    activate(d);
    d->Text1->setFocus();
    d->Text1->setText(lines(30, QStringLiteral("kRiShNa ")));
    const QStringList pieces = {QStringLiteral("k"), QStringLiteral("a"), QStringLiteral("nda "),
                                QStringLiteral("r"), QStringLiteral("."), QStringLiteral("\r\n"),
                                QStringLiteral("ksha\r\nrkri\r\n"), QStringLiteral("|"),
                                QStringLiteral("\u0B15"), QStringLiteral("\r\n\r\n")};
    // The fixed seed repeats the same 400 steps on every run, so a failing step number can be
    // found again.
    QRandomGenerator rng(2026);
    for (int step = 0; step < 400; ++step) {
        TextPane* in = d->Text1;
        const int length = in->textLength();
        switch (rng.bounded(6)) {
        case 0:  // insertion or paste at a random place
            in->setSelection(rng.bounded(length + 1), 0);
            in->setSelectedText(pieces[rng.bounded(pieces.size())]);
            break;
        case 1: {  // deletion of a random range, line breaks included
            const int start = rng.bounded(length + 1);
            // The length is capped at 40 and at the end of the text, so the range never runs past
            // the last character.
            in->setSelection(start, rng.bounded(qMin(40, length - start) + 1));
            in->setSelectedText(QString());
            break;
        }
        case 2:  // typed keys
            in->setSelection(rng.bounded(length + 1), 0);
            key(in, rng.bounded(2) ? Qt::Key_Return : Qt::Key_Backspace);
            break;
        case 3:
            in->setSelection(rng.bounded(length + 1), 0);
            type(in, QStringLiteral("bh"));
            break;
        case 4:
            key(in, Qt::Key_Z, Qt::ControlModifier);
            break;
        default:
            in->setSelection(rng.bounded(length + 1), 0);
            key(in, Qt::Key_Delete);
            break;
        }
        // ASSERT stops at the first step where the live output differs from a full reconversion.
        ASSERT_EQ(d->txtOutput->text(), converted(in->text())) << "after step " << step;
    }
}

TEST_F(LiveConversionTest, OutputTopLineFollowsTheCaret) {
    frmNotePad* d = doc(1);
    activate(d);
    d->Text1->setText(lines(300));
    struct Case {
        int selStart;
        int selEnd;  // exclusive, in model positions of line starts below
        int topLine;
    };
    // Block positions in the text document differ from the pane's model positions, where CR LF
    // counts as two, so each line start is mapped before it is used.
    auto lineStart = [&](int line) {
        return d->Text1->toModelPosition(d->Text1->document()->findBlockByNumber(line).position());
    };
    // Caret on line 7.
    d->Text1->setSelection(lineStart(7) + 1, 0);
    d->RefreshTheOdiaTextBox();
    EXPECT_EQ(d->txtOutput->firstVisibleLine(), 7);
    // A selection from line 2 to line 9: the line of the last selected character.
    d->Text1->setSelection(lineStart(2) + 1, lineStart(9) + 2 - (lineStart(2) + 1));
    d->RefreshTheOdiaTextBox();
    EXPECT_EQ(d->txtOutput->firstVisibleLine(), 9);
    // Exactly one character selected: the line of the selection start.
    d->Text1->setSelection(lineStart(20) + 2, 1);
    d->RefreshTheOdiaTextBox();
    EXPECT_EQ(d->txtOutput->firstVisibleLine(), 20);
    // Typing follows too, and the output shows its first column.
    d->Text1->setFocus();
    d->Text1->setSelection(lineStart(120), 0);
    type(d->Text1, QStringLiteral("a"));
    EXPECT_EQ(d->txtOutput->firstVisibleLine(), 120);
    EXPECT_EQ(d->txtOutput->horizontalScrollBar()->value(), 0);
}

TEST_F(LiveConversionTest, DirectWritesToTheOutputLastUntilTheNextConversion) {
    frmNotePad* d = doc(1);
    d->Text1->setText(QStringLiteral("ka\r\nkha"));
    d->txtOutput->setSelection(0, 2);
    // The first two characters of the output, the space and a glyph, are replaced directly with
    // "zz".
    d->txtOutput->setSelectedText(QStringLiteral("zz"));
    EXPECT_TRUE(d->txtOutput->text().startsWith(QStringLiteral("zz")));
    d->Text1->setSelection(d->Text1->textLength(), 0);
    d->Text1->setSelectedText(QStringLiteral("a"));
    EXPECT_EQ(d->txtOutput->text(), converted(QStringLiteral("ka\r\nkhaa")));
}
