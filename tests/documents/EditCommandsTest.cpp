// The Edit menu through the real windows: the menu items, the shared procedures and
// the shortcut keys pressed in both panes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include "AppFixture.h"
#include "ConvertedText.h"
#include "EditCommands.h"

namespace {

// Shorthand for the application-wide clipboard that every test here reads and writes. SetUp clears
// it, so no test sees text left by an earlier one.
QClipboard* clipboard() { return QGuiApplication::clipboard(); }

// Gives a menu's item captions in order, with "-" for each separator, so a whole menu can be
// compared to one expected list. The "&" mnemonic markers stay in the captions.
QStringList captions(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

class EditCommandsTest : public FirstDocumentFixture {
protected:
    void SetUp() override {
        FirstDocumentFixture::SetUp();
        // The clipboard belongs to the process and outlives each test, so it is emptied after the
        // base setup and before any test body runs.
        clipboard()->clear();
    }

    // Reads a document's modified flag straight from the registry slot. Slot 1 is the default, and
    // the tests here use it for d.
    bool modified(int slot = 1) { return mdi->state().registry.DocumentStates[slot].IsModified; }
    // Clears the flag so that a test can see whether the next command alone sets it again.
    void setUnmodified(int slot = 1) { mdi->state().registry.DocumentStates[slot].IsModified = false; }

    // The expected output-pane text for an input: convertedOutput with its second argument left at
    // its default.
    static QString converted(const QString& input) { return convertedOutput(input); }

    // A fresh input text, converted and not modified, with the focus in `pane`.
    void start(const QString& input, TextPane* pane) {
        d->Text1->setText(input);
        // setText itself marks the document modified and reconverts, so the flag is cleared after
        // it, not before; the other order would leave every test starting out modified.
        setUnmodified();
        pane->setFocus();
        // The commands pick their pane by focus, so the premise is checked twice: by the window's
        // own record of the focused pane and by the application's focus widget.
        ASSERT_EQ(d->focusedPane(), pane);
        ASSERT_EQ(QApplication::focusWidget(), pane);
    }
};

}  // namespace

TEST_F(EditCommandsTest, MenuCaptionsAndShortcuts) {
    ASSERT_NE(d->mnuEdit, nullptr);
    EXPECT_EQ(d->mnuEdit->title(), QStringLiteral("&Edit"));
    // Undo and Redo lead the menu.
    EXPECT_EQ(captions(d->mnuEdit),
              (QStringList{QStringLiteral("&Undo"), QStringLiteral("&Redo"), QStringLiteral("-"),
                           QStringLiteral("Cu&t"), QStringLiteral("&Copy"), QStringLiteral("&Paste"),
                           QStringLiteral("Paste Odia as &Roman"), QStringLiteral("De&lete"), QStringLiteral("-"),
                           QStringLiteral("Select &All"), QStringLiteral("Time/&Date")}));
    // The indexes tie the list positions to the member actions: separators at 2 and 8, Cut at 3
    // and Time/Date last at 10.
    const QList<QAction*> items = d->mnuEdit->actions();
    EXPECT_EQ(items.at(2), d->mnuESep0);
    EXPECT_EQ(items.at(3), d->mnuEditCut);
    EXPECT_EQ(items.at(8), d->mnuESep1);
    EXPECT_EQ(items.at(10), d->mnuEditTime);
    EXPECT_EQ(d->mnuEditCut->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    EXPECT_EQ(d->mnuEditCopy->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(d->mnuEditPaste->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    // Delete carries no modifier, and Time/Date has no shortcut at all.
    EXPECT_EQ(d->mnuEditDelete->shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(d->mnuEditSelectAll->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_TRUE(d->mnuEditTime->shortcut().isEmpty());
}

TEST_F(EditCommandsTest, TheClipboardWorksInProcess) {
    // A CR LF text must come back unchanged within the process before the other tests rely on the
    // clipboard.
    clipboard()->setText(QStringLiteral("x\r\ny"));
    EXPECT_EQ(clipboard()->text(), QStringLiteral("x\r\ny"));
    clipboard()->clear();
    EXPECT_TRUE(clipboard()->text().isEmpty());
}

TEST_F(EditCommandsTest, CopyAndPasteInTheInputPane) {
    start(QStringLiteral("ka kha"), d->Text1);
    d->Text1->setSelection(0, 2);
    d->mnuEditCopy->trigger();
    EXPECT_EQ(clipboard()->text(), QStringLiteral("ka"));
    // Copy alone never marks the document modified.
    EXPECT_FALSE(modified());
    // The caret at 6 is the end of "ka kha"; after the paste it sits at 6 + 2 = 8, just past the
    // pasted text.
    d->Text1->setSelection(6, 0);
    d->mnuEditPaste->trigger();
    EXPECT_EQ(d->Text1->text(), QStringLiteral("ka khaka"));
    EXPECT_EQ(d->Text1->selStart(), 8);
    EXPECT_EQ(d->txtOutput->text(), converted(QStringLiteral("ka khaka")));
    EXPECT_TRUE(modified());
}

TEST_F(EditCommandsTest, CopyEmptiesTheClipboardFirstAndCutDoesNot) {
    start(QStringLiteral("ka kha"), d->Text1);
    // Counts each dataChanged signal, so a test can tell an emptying of the clipboard apart from
    // the write that follows it.
    QSignalSpy changes(clipboard(), &QClipboard::dataChanged);
    // Start 3 and length 3 select "kha".
    d->Text1->setSelection(3, 3);
    d->mnuEditCopy->trigger();
    // Copy first empties the clipboard and then writes: two signals. Cut below writes only once.
    EXPECT_EQ(changes.count(), 2);  // emptied, then the text
    changes.clear();
    d->mnuEditCut->trigger();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(clipboard()->text(), QStringLiteral("kha"));
    EXPECT_EQ(d->Text1->text(), QStringLiteral("ka "));
    EXPECT_EQ(d->txtOutput->text(), converted(QStringLiteral("ka ")));
    EXPECT_TRUE(modified());
}

TEST_F(EditCommandsTest, CopyWithNothingSelectedThenPasteDeletesTheSelection) {
    start(QStringLiteral("ka kha"), d->Text1);
    // The "old" text shows that Copy with an empty selection replaces the clipboard with empty
    // text and does not just leave it alone.
    clipboard()->setText(QStringLiteral("old"));
    d->Text1->setSelection(1, 0);
    d->mnuEditCopy->trigger();
    EXPECT_TRUE(clipboard()->text().isEmpty());
    // Selecting "ka " and pasting the empty clipboard removes those three characters, which leaves
    // "kha".
    d->Text1->setSelection(0, 3);
    d->mnuEditPaste->trigger();
    EXPECT_EQ(d->Text1->text(), QStringLiteral("kha"));
    EXPECT_EQ(d->txtOutput->text(), converted(QStringLiteral("kha")));
}

TEST_F(EditCommandsTest, CutWithNothingSelectedPutsEmptyTextAndLeavesThePane) {
    start(QStringLiteral("ka kha"), d->Text1);
    clipboard()->setText(QStringLiteral("old"));
    d->Text1->setSelection(2, 0);
    d->mnuEditCut->trigger();
    EXPECT_TRUE(clipboard()->text().isEmpty());
    EXPECT_EQ(d->Text1->text(), QStringLiteral("ka kha"));
}

TEST_F(EditCommandsTest, PasteWithNoTextOnTheClipboardDeletesTheSelection) {
    start(QStringLiteral("ka kha"), d->Text1);
    clipboard()->clear();
    // Start 2 and length 4 select " kha". Pasting with no clipboard text removes it, and the
    // document is still marked modified.
    d->Text1->setSelection(2, 4);
    d->mnuEditPaste->trigger();
    EXPECT_EQ(d->Text1->text(), QStringLiteral("ka"));
    EXPECT_TRUE(modified());
}

TEST_F(EditCommandsTest, PasteOfSeveralLinesConvertsAtOnceLineByLine) {
    start(QStringLiteral("ka"), d->Text1);
    clipboard()->setText(QStringLiteral("ksha\r\nrka\r\nnda"));
    // The caret goes after "ka", and the pasted text keeps its CR LF breaks inside the pane.
    d->Text1->setSelection(2, 0);
    d->mnuEditPaste->trigger();
    EXPECT_EQ(d->Text1->text(), QStringLiteral("kaksha\r\nrka\r\nnda"));
    EXPECT_EQ(d->Text1->lineCount(), 3);
    // The whole output must match a fresh conversion of the joined text, so each pasted line is
    // reconverted in the one paste.
    EXPECT_EQ(d->txtOutput->text(), converted(QStringLiteral("kaksha\r\nrka\r\nnda")));
    EXPECT_EQ(d->txtOutput->lineCount(), 4);  // three lines and the empty one after the last CR LF
}

// The legacy view's copy is the glyph codes of the lines as they are: without the space that
// starts each output line, lines joined by LF.
TEST_F(EditCommandsTest, CopyInTheOutputPaneGivesGlyphText) {
    start(QStringLiteral("ka\r\nkha"), d->txtOutput);
    const QString output = d->txtOutput->text();
    // Each converted line starts with a space and ends with CR LF. mid(1).chopped(2) strips both
    // and leaves that line's glyph codes; " L\r\n" for "ka" gives "L".
    const QString ka = converted(QStringLiteral("ka")).mid(1).chopped(2);
    const QString kha = converted(QStringLiteral("kha")).mid(1).chopped(2);
    d->txtOutput->setSelection(0, output.size());
    d->mnuEditCopy->trigger();
    EXPECT_EQ(clipboard()->text(), ka + QLatin1Char('\n') + kha);
    EXPECT_FALSE(clipboard()->text().startsWith(QLatin1Char(' ')));
    EXPECT_FALSE(modified());
    // From inside a line, the space before the selection is not there to drop.
    d->txtOutput->setSelection(1, ka.size());
    d->mnuEditCopy->trigger();
    EXPECT_EQ(clipboard()->text(), ka);
}

// The Roman pane's copy has LF line breaks for other programs; a paste back into a pane still
// gives every character.
TEST_F(EditCommandsTest, CopyInTheInputPaneGivesTheSystemsLineBreaks) {
    start(QStringLiteral("ka\r\nkha\r\n"), d->Text1);
    d->mnuEditSelectAll->trigger();
    d->mnuEditCopy->trigger();
#ifdef Q_OS_WIN
    EXPECT_EQ(clipboard()->text(), QStringLiteral("ka\r\nkha\r\n"));
#else
    EXPECT_EQ(clipboard()->text(), QStringLiteral("ka\nkha\n"));
#endif
    // Pasting the LF text back at the start turns each break into CR LF again, so the input is
    // exactly doubled.
    d->Text1->setSelection(0, 0);
    d->mnuEditPaste->trigger();
    EXPECT_EQ(d->Text1->text(), QStringLiteral("ka\r\nkha\r\nka\r\nkha\r\n"));
}

TEST_F(EditCommandsTest, CutPasteAndDeleteChangeTheLockedOutputUntilTheNextConversion) {
    start(QStringLiteral("ka\r\nkha"), d->txtOutput);
    const QString output = d->txtOutput->text();
    // Locked means typing cannot change the output, yet the edit commands below still do.
    ASSERT_TRUE(d->txtOutput->isLocked());

    d->txtOutput->setSelection(0, 2);  // " L"
    d->mnuEditCut->trigger();
    // Start 0 and length 2 cover the line's leading space and its first glyph; only the glyph
    // reaches the clipboard.
    EXPECT_EQ(clipboard()->text(), output.mid(1, 1));  // the line's own space is not copied
    EXPECT_EQ(d->txtOutput->text(), output.mid(2));

    clipboard()->setText(QStringLiteral("zz"));
    d->txtOutput->setSelection(0, 0);
    d->mnuEditPaste->trigger();
    EXPECT_EQ(d->txtOutput->text(), QStringLiteral("zz") + output.mid(2));

    d->txtOutput->setSelection(0, 0);
    // With an empty selection, Delete takes the one character after the caret: the first "z" of
    // the paste.
    d->mnuEditDelete->trigger();
    EXPECT_EQ(d->txtOutput->text(), QStringLiteral("z") + output.mid(2));
    // Edits in the output pane leave the input pane and the modified flag alone.
    EXPECT_EQ(d->Text1->text(), QStringLiteral("ka\r\nkha"));
    EXPECT_FALSE(modified());

    // The next conversion rewrites the whole output.
    d->Text1->setSelection(d->Text1->textLength(), 0);
    d->Text1->setSelectedText(QStringLiteral("a"));
    EXPECT_EQ(d->txtOutput->text(), converted(QStringLiteral("ka\r\nkhaa")));
}

TEST_F(EditCommandsTest, DeleteTakesCrLfTogetherAndNothingAtTheEnd) {
    struct Case {
        int start;
        int length;
        QString expected;
        bool modifies;
    };
    // Positions: a 0, b 1, CR 2, LF 3, c 4, d 5, and 6 is the end.
    const QString text = QStringLiteral("ab\r\ncd");
    const Case cases[] = {
        {0, 0, QStringLiteral("b\r\ncd"), true},   // the character after the caret
        {2, 0, QStringLiteral("abcd"), true},      // before a line break: CR and LF, the lines join
        {1, 4, QStringLiteral("ad"), true},        // exactly the selection, its line break included
        {4, 0, QStringLiteral("ab\r\nd"), true},
        {6, 0, QStringLiteral("ab\r\ncd"), false}, // at the very end: nothing
    };
    for (const Case& c : cases) {
        start(text, d->Text1);
        d->Text1->setSelection(c.start, c.length);
        d->mnuEditDelete->trigger();
        EXPECT_EQ(d->Text1->text(), c.expected) << c.start << "+" << c.length;
        EXPECT_EQ(modified(), c.modifies) << c.start << "+" << c.length;
        // In every case the caret stays at the start of the deleted range.
        EXPECT_EQ(d->Text1->selStart(), c.start);
        EXPECT_EQ(d->txtOutput->text(), converted(c.expected));
    }
}

TEST_F(EditCommandsTest, SelectAllInTheInputPaneThenTypingReplacesEverything) {
    start(QStringLiteral("ka\r\nkha"), d->Text1);
    d->Text1->setSelection(1, 0);
    d->mnuEditSelectAll->trigger();
    EXPECT_EQ(d->Text1->selStart(), 0);
    // The 7 characters are 2 + 2 + 3, because the pane counts CR LF as two characters.
    EXPECT_EQ(d->Text1->selLength(), 7);
    type(d->Text1, QStringLiteral("g"));
    EXPECT_EQ(d->Text1->text(), QStringLiteral("g"));
    EXPECT_EQ(d->txtOutput->text(), converted(QStringLiteral("g")));
}

TEST_F(EditCommandsTest, SelectAllInTheOutputPane) {
    start(QStringLiteral("ka\r\nkha"), d->txtOutput);
    d->mnuEditSelectAll->trigger();
    EXPECT_EQ(d->txtOutput->selStart(), 0);
    EXPECT_EQ(d->txtOutput->selectedText(), d->txtOutput->text());
    // The input pane's selection stays empty, so Select All acts only on the focused pane.
    EXPECT_EQ(d->Text1->selLength(), 0);
}

TEST_F(EditCommandsTest, TimeDateGoesIntoTheInputPaneEvenWithTheOutputPaneFocused) {
    start(QStringLiteral("ka kha"), d->txtOutput);
    d->Text1->setSelection(0, 2);
    // Sampling the time before and after the command lets the test pass even if the clock ticks
    // past a second while it runs.
    const QString before = TimeDateText(QDateTime::currentDateTime());
    d->mnuEditTime->trigger();
    const QString after = TimeDateText(QDateTime::currentDateTime());
    const QString text = d->Text1->text();
    EXPECT_TRUE(text == before + QStringLiteral(" kha") || text == after + QStringLiteral(" kha"))
        << text.toStdString();
    // The " kha" left behind is 4 characters, so the caret sits right after the inserted date.
    EXPECT_EQ(d->Text1->selStart(), text.size() - 4);  // the caret after the inserted text
    EXPECT_EQ(d->txtOutput->text(), converted(text));
    EXPECT_TRUE(modified());
    // The insertion does not move the focus out of the output pane.
    EXPECT_EQ(QApplication::focusWidget(), d->txtOutput);
}

// In braces, so that the Odia shows the date and time as typed, not as Odia letters.
TEST_F(EditCommandsTest, TimeDateTextIsTheShortDateAndTheLongTimeOfTheLocaleInBraces) {
    const QDateTime when(QDate(2024, 3, 9), QTime(14, 5, 7));
    const QLocale locale = QLocale::system();
    const QString shown = locale.toString(when.date(), QLocale::ShortFormat) + QStringLiteral(" ") +
                          locale.toString(when.time(), QLocale::LongFormat);
    // A locale whose formats held braces would make the expected braced text ambiguous, so the
    // test refuses to go on.
    ASSERT_FALSE(shown.contains(u'{') || shown.contains(u'}'));
    const QString text = TimeDateText(when);
    EXPECT_EQ(text, u'{' + shown + u'}');
    // The braces themselves are dropped from the output, and the text between them passes through
    // as typed.
    EXPECT_EQ(convertedOutput(text, true), u' ' + shown + QStringLiteral("\r\n"));
    // Outside the braces, "ka" and "kha" still become Odia letters, while the braced part in the
    // middle keeps its text.
    EXPECT_EQ(convertedOutput(QStringLiteral("ka ") + text + QStringLiteral(" kha"), true),
              QStringLiteral(u" କ ") + shown + QStringLiteral(u" ଖ\r\n"));
    // The legacy codes carry the text as it stands.
    EXPECT_EQ(convertedOutput(text, false), u' ' + shown + QStringLiteral("\r\n"));
}

// After a click on a size bar, Cut, Copy and Paste act on the pane last focused in the window;
// Delete and Select All, which act on the focused control, do nothing there.
TEST_F(EditCommandsTest, CutCopyAndPasteWithASizeBarFocusedActOnTheLastFocusedPane) {
    // All four pairs run: each pane, followed by a click on each bar.
    for (TextPane* pane : {d->Text1, d->txtOutput}) {
        for (QScrollBar* bar : {d->VScroll1, d->VScroll2}) {
            SCOPED_TRACE(pane->objectName().toStdString() + " then " + bar->objectName().toStdString());
            start(QStringLiteral("ka kha"), pane);
            const QString text = pane->text();
            pane->setSelection(1, 3);
            // The click moves the focus onto the bar. The window then has no focused pane but
            // still remembers the pane last focused.
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(6, 3));
            ASSERT_EQ(QApplication::focusWidget(), bar);
            ASSERT_EQ(d->focusedPane(), nullptr);
            EXPECT_EQ(d->lastFocusedPane(), pane);

            // The Delete menu item, the Delete key and Select All all act on the focused control,
            // so neither the text nor the 3-character selection changes.
            d->mnuEditDelete->trigger();
            key(bar, Qt::Key_Delete);
            d->mnuEditSelectAll->trigger();
            EXPECT_EQ(pane->text(), text);
            EXPECT_EQ(pane->selLength(), 3);

            // Ctrl+C pressed on the bar still copies the remembered pane's selection.
            key(bar, Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(clipboard()->text(), text.mid(1, 3));
            d->mnuEditCut->trigger();
            EXPECT_EQ(pane->text(), text.left(1) + text.mid(4));
            pane->setSelection(0, 0);
            d->mnuEditPaste->trigger();
            EXPECT_EQ(pane->text(), text.mid(1, 3) + text.left(1) + text.mid(4));
            // Only edits in the input pane mark the document modified; the same edits in the
            // output pane never do.
            EXPECT_EQ(modified(), pane == d->Text1);
        }
    }
}

TEST_F(EditCommandsTest, CommandsWithNoDocumentWindowDoNothing) {
    d->requestClose();
    // The closed window is only deleted once the posted deferred deletes are delivered, and only
    // then does the frame report no active document.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    ASSERT_FALSE(mdi->state().registry.HasOpenDocuments());
    ASSERT_EQ(mdi->activeDocument(), nullptr);
    clipboard()->setText(QStringLiteral("clip"));
    QSignalSpy changes(clipboard(), &QClipboard::dataChanged);
    // Each procedure gets a null document. DeleteSelection also gets the current focus widget and
    // nullptr, and the frame gets a Delete key; none of these may touch the clipboard.
    CutSelection(mdi->activeDocument());
    CopySelection(mdi->activeDocument());
    PasteClipboard(mdi->activeDocument());
    SelectAll(mdi->activeDocument());
    DeleteSelection(QApplication::focusWidget());
    DeleteSelection(nullptr);
    key(mdi.get(), Qt::Key_Delete);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(clipboard()->text(), QStringLiteral("clip"));
}

TEST_F(EditCommandsTest, TheProceduresActOnTheActiveWindowsLastFocusedPane) {
    d->Text1->setText(QStringLiteral("ka"));
    d->txtOutput->setFocus();
    // In d, the output pane keeps the focus and a selection of its leading space and first glyph,
    // for the copy at the end.
    d->txtOutput->setSelection(0, 2);
    mdi->NewDocument();
    frmNotePad* e = doc(2);
    e->Text1->setText(QStringLiteral("kha"));
    activate(e);
    e->Text1->setFocus();
    e->Text1->setSelection(0, 3);

    // The focus leaves the document for the frame: the active window's pane still serves.
    mdi->picToolbar()->setFocusPolicy(Qt::StrongFocus);
    mdi->picToolbar()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), mdi->picToolbar());
    ASSERT_EQ(mdi->activeDocument(), e);
    CopySelection(mdi->activeDocument());
    EXPECT_EQ(clipboard()->text(), QStringLiteral("kha"));

    // Back in the first window, the pane that had the focus there is the one that serves.
    activate(d);
    ASSERT_EQ(mdi->activeDocument(), d);
    EXPECT_EQ(d->focusedPane(), d->txtOutput);
    CopySelection(mdi->activeDocument());
    EXPECT_EQ(clipboard()->text(), d->txtOutput->text().mid(1, 1));
}

// The shortcuts, pressed as keys: they are the menu's in both panes.
TEST_F(EditCommandsTest, ShortcutKeysRunTheMenuCommandsInTheInputPane) {
    start(QStringLiteral("ka\r\nkha"), d->Text1);
    // A spy on each action proves that the keys reach the menu commands and not the pane's own key
    // handling.
    QSignalSpy deletes(d->mnuEditDelete, &QAction::triggered);
    QSignalSpy copies(d->mnuEditCopy, &QAction::triggered);
    QSignalSpy selects(d->mnuEditSelectAll, &QAction::triggered);
    QSignalSpy cuts(d->mnuEditCut, &QAction::triggered);
    QSignalSpy pastes(d->mnuEditPaste, &QAction::triggered);

    d->Text1->setSelection(2, 0);
    // Caret at 2 is just before the CR LF, so the command deletes both and joins the lines.
    key(d->Text1, Qt::Key_Delete);  // the command: CR and LF go together
    EXPECT_EQ(deletes.count(), 1);
    EXPECT_EQ(d->Text1->text(), QStringLiteral("kakha"));
    EXPECT_EQ(d->txtOutput->text(), converted(QStringLiteral("kakha")));

    setUnmodified();
    d->Text1->setSelection(5, 0);
    // Caret at 5 is the end of "kakha", where there is nothing to delete.
    key(d->Text1, Qt::Key_Delete);  // at the end: nothing, and the document stays unmodified
    EXPECT_EQ(deletes.count(), 2);
    EXPECT_EQ(d->Text1->text(), QStringLiteral("kakha"));
    EXPECT_FALSE(modified());

    key(d->Text1, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selects.count(), 1);
    key(d->Text1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copies.count(), 1);
    EXPECT_EQ(clipboard()->text(), QStringLiteral("kakha"));
    d->Text1->setSelection(0, 2);
    key(d->Text1, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(cuts.count(), 1);
    EXPECT_EQ(clipboard()->text(), QStringLiteral("ka"));
    EXPECT_EQ(d->Text1->text(), QStringLiteral("kha"));
    d->Text1->setSelection(3, 0);
    // Pasting "ka" at the end of "kha" gives "khaka".
    key(d->Text1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pastes.count(), 1);
    EXPECT_EQ(d->Text1->text(), QStringLiteral("khaka"));
    EXPECT_EQ(d->txtOutput->text(), converted(QStringLiteral("khaka")));

    // Ctrl+Z is Edit > Undo's; keys the menu does not carry stay the pane's own.
    QSignalSpy undos(d->mnuEditUndo, &QAction::triggered);
    // The undo reverts the last paste and gives back "kha".
    key(d->Text1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undos.count(), 1);
    EXPECT_EQ(d->Text1->text(), QStringLiteral("kha"));
    key(d->Text1, Qt::Key_Backspace);
    EXPECT_EQ(d->Text1->text(), QStringLiteral("kh"));
}

TEST_F(EditCommandsTest, ShortcutKeysRunTheMenuCommandsInTheOutputPane) {
    start(QStringLiteral("ka\r\nkha"), d->txtOutput);
    QSignalSpy copies(d->mnuEditCopy, &QAction::triggered);
    QSignalSpy deletes(d->mnuEditDelete, &QAction::triggered);
    const QString output = d->txtOutput->text();
    // Start 1 and length 1 select the first glyph after the leading space.
    d->txtOutput->setSelection(1, 1);
    key(d->txtOutput, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copies.count(), 1);
    EXPECT_EQ(clipboard()->text(), output.mid(1, 1));  // a glyph, not the Roman input
    EXPECT_NE(clipboard()->text(), QStringLiteral("k"));

    key(d->txtOutput, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(d->txtOutput->selectedText(), output);

    d->txtOutput->setSelection(0, 0);
    // With the caret at 0, Delete removes the leading space of the first line.
    key(d->txtOutput, Qt::Key_Delete);  // the command changes even the locked pane
    EXPECT_EQ(deletes.count(), 1);
    EXPECT_EQ(d->txtOutput->text(), output.mid(1));
    EXPECT_FALSE(modified());
    // Typing still cannot change it.
    type(d->txtOutput, QStringLiteral("q"));
    EXPECT_EQ(d->txtOutput->text(), output.mid(1));
}

TEST_F(EditCommandsTest, OnlyTheActiveWindowsShortcutsRun) {
    mdi->NewDocument();
    frmNotePad* e = doc(2);
    activate(e);
    e->Text1->setFocus();
    QSignalSpy firstCopies(d->mnuEditCopy, &QAction::triggered);
    // Each window has its own Copy action, and only the active window's action may fire.
    QSignalSpy secondCopies(e->mnuEditCopy, &QAction::triggered);
    e->Text1->setSelection(0, 3);
    key(e->Text1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(secondCopies.count(), 1);
    EXPECT_EQ(firstCopies.count(), 0);
    // The expected text is the first three characters of the new window's start-up text.
    EXPECT_EQ(clipboard()->text(), QStringLiteral("eTh"));
}
