// Undo and Redo with the output following, copying clean Unicode text, Exit on Ctrl+Q and the
// size bars, through the real frame and its windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <QTextBlock>

#include "AppFixture.h"
#include "ConvertedText.h"

namespace {

QClipboard* clipboard() { return QGuiApplication::clipboard(); }

// Builds n lines "ka 0" to "ka n-1" joined by CRLF, with no break after the last; n = 2 gives "ka
// 0\r\nka 1".
QString numberedLines(int n) {
    QStringList lines;
    for (int i = 0; i < n; ++i) lines << QStringLiteral("ka %1").arg(i);
    return lines.join(QStringLiteral("\r\n"));
}

// Works on the fixture's document window d.
class EditorKeysTest : public FirstDocumentFixture {
protected:
    // findBlockByNumber gives the block of that line, and position() gives its offset in the text
    // document. toModelPosition maps that offset to the positions setSelection and selStart use.
    int lineStart(int line) {
        return d->Text1->toModelPosition(d->Text1->document()->findBlockByNumber(line).position());
    }
    // Opens the Options menu first so its aboutToShow handlers run, then triggers the Unicode
    // item. The test fails unless the document now gives Unicode output.
    void useUnicode() {
        emit d->mnuOptions->aboutToShow();
        d->mnuOptionsUnicode->trigger();
        ASSERT_TRUE(d->document().unicodeOutput());
    }
};

}  // namespace

TEST_F(EditorKeysTest, UndoAndRedoInTheEditMenu) {
    const QList<QAction*> items = d->mnuEdit->actions();
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items.at(0), d->mnuEditUndo);
    EXPECT_EQ(items.at(1), d->mnuEditRedo);
    EXPECT_TRUE(items.at(2)->isSeparator());
    EXPECT_EQ(d->mnuEditUndo->text(), QStringLiteral("&Undo"));
    EXPECT_EQ(d->mnuEditRedo->text(), QStringLiteral("&Redo"));
    EXPECT_EQ(d->mnuEditUndo->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)});
    EXPECT_EQ(d->mnuEditRedo->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));

    // The keys run the items, from either pane, and act on the input pane.
    QSignalSpy undos(d->mnuEditUndo, &QAction::triggered);
    QSignalSpy redos(d->mnuEditRedo, &QAction::triggered);
    d->Text1->setText(QStringLiteral("ka"));
    d->Text1->setSelection(2, 0);
    // Typing "kha" after "ka" then undoing leaves "ka". Ctrl+Shift+Z from the output pane restores
    // "kakha", and Ctrl+Z then Ctrl+Y there leave it "kakha". That makes two undos and two redos,
    // all counted through the items' triggered signals.
    type(d->Text1, QStringLiteral("kha"));
    key(d->Text1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(d->Text1->text(), QStringLiteral("ka"));
    d->txtOutput->setFocus();
    key(d->txtOutput, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(d->Text1->text(), QStringLiteral("kakha"));
    key(d->txtOutput, Qt::Key_Z, Qt::ControlModifier);
    key(d->txtOutput, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(d->Text1->text(), QStringLiteral("kakha"));
    EXPECT_EQ(d->txtOutput->text(), convertedOutput(QStringLiteral("kakha")));
    EXPECT_EQ(undos.count(), 2);
    EXPECT_EQ(redos.count(), 2);
}

TEST_F(EditorKeysTest, AfterUndoAndRedoTheOutputFollowsTheCaretWhereItLands) {
    d->Text1->setText(numberedLines(2000));
    d->Text1->setSelection(lineStart(10) + 2, 0);
    type(d->Text1, QStringLiteral("x"));
    // Typing alone already brings the output's first visible line to the edited line.
    EXPECT_EQ(d->txtOutput->firstVisibleLine(), 10);
    key(d->Text1, Qt::Key_End, Qt::ControlModifier);
    ASSERT_EQ(d->Text1->lineFromChar(d->Text1->selStart()), 1999);

    struct Step {
        const char* name;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"Ctrl+Z", [&] { key(d->Text1, Qt::Key_Z, Qt::ControlModifier); }},
        {"Ctrl+Y", [&] { key(d->Text1, Qt::Key_Y, Qt::ControlModifier); }},
        {"Edit > Undo", [&] { d->mnuEditUndo->trigger(); }},
        {"Edit > Redo", [&] { d->mnuEditRedo->trigger(); }},
        // The pane's own undo (its context menu) is followed once the event is done.
        {"the pane's undo", [&] {
             d->Text1->undo();
             QApplication::processEvents();
         }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        key(d->Text1, Qt::Key_End, Qt::ControlModifier);
        // Scrolling far away first means a pass shows the step scrolled the output back, not that
        // it stayed put.
        d->txtOutput->lineScroll(1500);
        s.run();
        ASSERT_EQ(d->Text1->lineFromChar(d->Text1->selStart()), 10);
        EXPECT_EQ(d->txtOutput->firstVisibleLine(), 10);
        EXPECT_EQ(d->txtOutput->text(), convertedOutput(d->Text1->text()));
    }
}

// In the Unicode view, copying from the output drops each line's leading space and turns CRLF
// breaks into LF. Cut gives the same text, and pasting it into the input turns LF back into CRLF.
TEST_F(EditorKeysTest, CopyInTheUnicodeViewGivesCleanText) {
    useUnicode();
    d->Text1->setText(QStringLiteral("ka kha\r\n\r\nga"));
    // One line's Unicode text, without the output's leading space and line break.
    auto unicodeLine = [](const QString& line) {
        const QString out = convertedOutput(line, true);
        // The output of a line is a space, the text, then CRLF; mid(1, size - 3) keeps only the
        // text in between, so a 7-character output gives the 4 characters inside.
        return out.mid(1, out.size() - 3);
    };
    const QString k = unicodeLine(QStringLiteral("ka kha"));
    const QString g = unicodeLine(QStringLiteral("ga"));
    ASSERT_FALSE(k.isEmpty());
    const QString output = d->txtOutput->text();
    ASSERT_EQ(output, QStringLiteral(" ") + k + QStringLiteral("\r\n \r\n ") + g + QStringLiteral("\r\n"));

    struct Case {
        const char* name;
        int start;
        int length;
        QString clip;
    };
    // First line " " + k + "\r\n" fills k.size() + 3 positions, so this is where the empty line's
    // space starts.
    const int secondLine = static_cast<int>(k.size()) + 3;
    const Case cases[] = {
        {"everything", 0, static_cast<int>(output.size()), k + QStringLiteral("\n\n") + g},
        {"one whole line with its break", 0, static_cast<int>(k.size()) + 3, k},
        {"from inside a line to the next one's start", 2, static_cast<int>(k.size()) + 2, k.mid(1)},
        {"the empty line and the next", secondLine, 5, QStringLiteral("\n") + g},
        {"one letter", 1, 1, k.left(1)},
    };
    d->txtOutput->setFocus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A selection starting inside a line and ending on the next line's leading space copies
        // only the text, with that space and the break dropped.
        d->txtOutput->setSelection(c.start, c.length);
        key(d->txtOutput, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard()->text(), c.clip);
    }
    // Ctrl+A then Ctrl+C, the usual way.
    key(d->txtOutput, Qt::Key_A, Qt::ControlModifier);
    key(d->txtOutput, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard()->text(), k + QStringLiteral("\n\n") + g);
    // Cut gives the same text; pasted into the input it makes lines again.
    d->txtOutput->setSelection(0, static_cast<int>(output.size()));
    d->mnuEditCut->trigger();
    EXPECT_EQ(clipboard()->text(), k + QStringLiteral("\n\n") + g);
    d->Text1->setFocus();
    d->Text1->setText(QString());
    d->mnuEditPaste->trigger();
    EXPECT_EQ(d->Text1->text(), k + QStringLiteral("\r\n\r\n") + g);

    // The legacy view copies its glyph codes the same way: no line's own space, LF breaks.
    emit d->mnuOptions->aboutToShow();
    // A second trigger turns Unicode output off again, so the rest runs in the legacy view.
    d->mnuOptionsUnicode->trigger();
    d->Text1->setText(QStringLiteral("ka\r\nkha"));
    d->txtOutput->setFocus();
    key(d->txtOutput, Qt::Key_A, Qt::ControlModifier);
    key(d->txtOutput, Qt::Key_C, Qt::ControlModifier);
    // Each line's legacy output loses its first character and its CRLF; the lines are joined by a
    // single LF, with none after the last.
    EXPECT_EQ(clipboard()->text(), convertedOutput(QStringLiteral("ka")).mid(1).chopped(2) + QLatin1Char('\n') +
                                       convertedOutput(QStringLiteral("kha")).mid(1).chopped(2));
}

// Ctrl+Q in a document's input closes every document and asks ui to end the process once. A fresh
// frame with its only document closed then takes Ctrl+Q itself, ending the process a second time.
TEST_F(EditorKeysTest, CtrlQExitsFromADocumentWindowAndFromTheFrame) {
    EXPECT_EQ(d->mnuFileExit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(mdi->mnuFileExit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    key(d->Text1, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(mdi->state().registry.HasOpenDocuments());
    EXPECT_EQ(ui.endProcessCalls, 1);

    // The frame's own menu, with no document open.
    mdi.reset();
    mdi = std::make_unique<frmMDI>(ui);
    mdi->startUp();
    // Events are handled so the close finishes before the frame is activated.
    doc(1)->requestClose();
    QApplication::processEvents();
    mdi->activateWindow();
    // Waits until the frame is the active window, so the key press reaches its own Exit item.
    ASSERT_TRUE(QTest::qWaitForWindowActive(mdi.get()));
    ASSERT_FALSE(mdi->state().registry.HasOpenDocuments());
    key(mdi.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(ui.endProcessCalls, 2);
}

TEST_F(EditorKeysTest, SizeBarsHaveTooltips) {
    EXPECT_EQ(d->VScroll1->toolTip(), QStringLiteral("Input text size"));
    EXPECT_EQ(d->VScroll2->toolTip(), QStringLiteral("Odia text size"));
}
