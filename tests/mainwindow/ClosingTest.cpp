/*
 * Tests how closing document windows and the main window asks to save, saves or refuses. The
 * fixture's scripted ui queues the answers to message boxes and file dialogs, records every
 * message and dialog it shows, and counts end-process calls. Helpers create an untitled document
 * or one bound to a file in a temporary folder, each with unsaved text, and check the save prompt.
 * Table cases then compare, for each answer, whether the window stays open, whether it keeps its
 * modified mark, and what ended up on disk.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QTest>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "AppFixture.h"
#include "MdiBackground.h"
#include "RecentFileList.h"
#include "RecentFiles.h"

namespace {

// The expected prompt is "The text in [", then the caption, then this tail, with a CR LF line
// break inside it.
const QString kPromptEnd = QStringLiteral("] has changed.\r\nDo you want to save the changes?");

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

}  // namespace

// Adds a temporary folder that lives as long as the fixture, and reads registry flags by slot
// number.
class ClosingTest : public AppFixture {
protected:
    DocumentRegistry& registry() { return mdi->state().registry; }
    bool isOpen(int slot) { return !registry().DocumentStates[slot].IsClosed; }
    bool modified(int slot) { return registry().DocumentStates[slot].IsModified; }
    // A document bound to a new file of the temporary folder, with unsaved text.
    frmNotePad* boundDocument(const QString& name, const QString& text) {
        // The file is created holding "on disk" so that a test can later tell whether a save
        // overwrote it. The queued path answers the open dialog that PromptAndOpenFile shows, and
        // setText then leaves the opened document modified.
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("on disk");
        file.close();
        ui.answerFile(path);
        mdi->PromptAndOpenFile();
        frmNotePad* d = mdi->activeDocument();
        d->Text1->setText(text);
        return d;
    }
    // A new untitled document with text set, which leaves it modified.
    frmNotePad* untitledDocument(const QString& text) {
        mdi->NewDocument();
        frmNotePad* d = mdi->activeDocument();
        d->Text1->setText(text);
        return d;
    }
    // Checks the message at index: its text, title, Yes/No/Cancel buttons and warning icon. A
    // failed ASSERT_LT returns only from this helper, not from the test.
    void expectPrompt(std::size_t index, const QString& caption) {
        ASSERT_LT(index, ui.messages.size());
        EXPECT_EQ(ui.messages[index].text, QStringLiteral("The text in [") + caption + kPromptEnd);
        EXPECT_EQ(ui.messages[index].title, QStringLiteral("Tamberlo"));
        EXPECT_EQ(ui.messages[index].buttons, UiServices::Buttons::YesNoCancel);
        EXPECT_EQ(ui.messages[index].icon, UiServices::Icon::Warning);
    }

    QTemporaryDir dir;
};

// The fixture's document plus two new ones fill slots 1 to 3; closing the frame closes all three,
// hides the edit buttons and ends the run exactly once.
TEST_F(ClosingTest, ClosingTheMainWindowUnloadsEveryDocumentThenEndsTheRun) {
    mdi->NewDocument();
    mdi->NewDocument();
    EXPECT_TRUE(mdi->close());
    DocumentRegistry& registry = mdi->state().registry;
    for (int slot = 1; slot <= 3; ++slot) EXPECT_TRUE(registry.DocumentStates[slot].IsClosed);
    EXPECT_FALSE(registry.HasOpenDocuments());
    EXPECT_TRUE(mdi->state().EditButtonsHidden);
    EXPECT_EQ(ui.endProcessCalls, 1);
}

// Exit from the second document's menu closes the whole main window, not just that document.
TEST_F(ClosingTest, ExitOfADocumentWindowClosesTheMainWindow) {
    mdi->NewDocument();
    doc(2)->mnuFileExit->trigger();
    EXPECT_FALSE(mdi->state().registry.HasOpenDocuments());
    EXPECT_FALSE(mdi->isVisible());
    EXPECT_EQ(ui.endProcessCalls, 1);
}

// The new document takes slot 1 again, as doc(1) shows. It is changed, yet the frame's Exit shows
// no prompt and leaves the slot open.
TEST_F(ClosingTest, ExitOfTheMainWindowEndsAtOnceWithoutClosingAnything) {
    doc(1)->requestClose();
    QApplication::processEvents();
    mdi->NewDocument();  // a document is open again, but the frame's Exit asks nobody
    doc(1)->Text1->setText(QStringLiteral("changed"));
    mdi->mnuFileExit->trigger();
    EXPECT_EQ(ui.endProcessCalls, 1);
    EXPECT_FALSE(mdi->state().registry.DocumentStates[1].IsClosed);
    EXPECT_TRUE(ui.messages.empty());
}

// The sub-window's own close box goes through the same closing path; slot 1 remains open, so the
// edit buttons stay.
TEST_F(ClosingTest, TheCloseBoxOfADocumentRunsTheProtocol) {
    mdi->NewDocument();
    frmNotePad* second = doc(2);
    second->subWindow()->close();
    QApplication::processEvents();
    EXPECT_TRUE(mdi->state().registry.DocumentStates[2].IsClosed);
    EXPECT_FALSE(mdi->state().EditButtonsHidden);  // slot 1 is still open
    EXPECT_EQ(ui.endProcessCalls, 0);
}

// Typing marks the document changed. Answering No closes it without writing, so no save dialog
// appears.
TEST_F(ClosingTest, ClosingAChangedDocumentAsksFirst) {
    type(doc(1)->Text1, QStringLiteral("x"));
    ui.answerMessage(UiServices::Button::No);
    doc(1)->mnuFileClose->trigger();
    ASSERT_EQ(ui.messages.size(), 1u);
    expectPrompt(0, QStringLiteral("Untitled"));
    EXPECT_EQ(ui.messages[0].text,
              QStringLiteral("The text in [Untitled] has changed.\r\nDo you want to save the changes?"));
    EXPECT_FALSE(isOpen(1));
    EXPECT_TRUE(ui.dialogs.empty());
}

// An empty answer means no prompt is expected; dialog is the save dialog's answer, where an empty
// optional cancels it; writeFails makes the target file read-only.
TEST_F(ClosingTest, TheAnswersOfTheSavePrompt) {
    struct Case {
        const char* name;
        bool bound;
        std::optional<UiServices::Button> answer;  // none: no question is expected
        std::optional<QString> dialog;             // the save dialog's answer, for a never-written one
        bool writeFails;
        bool closes;
        bool written;
    };
    using B = UiServices::Button;
    const QString chosen = dir.filePath(QStringLiteral("chosen.txt"));
    const Case cases[] = {
        {"unchanged", false, std::nullopt, std::nullopt, false, true, false},
        {"No", false, B::No, std::nullopt, false, true, false},
        {"Cancel", false, B::Cancel, std::nullopt, false, false, false},
        {"Yes, never written", false, B::Yes, chosen, false, true, true},
        {"Yes, bound to a file", true, B::Yes, std::nullopt, false, true, true},
        {"Yes, bound, No", true, B::No, std::nullopt, false, true, false},
        // A Yes whose save did not happen keeps the window, its text and its mark.
        {"Yes, save dialog cancelled", false, B::Yes, std::nullopt, false, false, false},
        {"Yes, write failed", true, B::Yes, std::nullopt, true, false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(chosen);
        const QString text = QStringLiteral("text %1").arg(++n);
        frmNotePad* d = c.bound ? boundDocument(QStringLiteral("Bound%1.txt").arg(n), text) : untitledDocument(text);
        // Clearing the flag makes the document count as unchanged even though it holds text, so
        // closing it should ask nothing.
        if (!c.answer) registry().DocumentStates[d->slot()].IsModified = false;
        const int slot = d->slot();
        const QString caption = d->caption();
        const QString file = c.bound ? d->document().file().path : chosen;
        if (c.writeFails) {
            // Mode 0444 makes the bound file read-only, so saving it fails. Only bound cases set
            // writeFails.
            ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);
        }
        ui.messages.clear();
        ui.dialogs.clear();
        if (c.answer) ui.answerMessage(*c.answer);
        // Only a Yes for a document with no file behind it asks for a name.
        const bool asksForName = c.answer == B::Yes && !c.bound;
        if (asksForName) ui.answerFile(c.dialog);
        // A failed write shows a second message, answered with Ok.
        if (c.writeFails) ui.answerMessage(B::Ok);

        d->mnuFileClose->trigger();
        // Runs the pending deferred deletions, so a closed window is gone before the checks below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        if (c.answer) expectPrompt(0, caption);
        // One message for the prompt plus one warning if the write failed; "Yes, write failed"
        // expects two.
        EXPECT_EQ(ui.messages.size(), (c.answer ? 1u : 0u) + (c.writeFails ? 1u : 0u));
        if (c.writeFails) {
            EXPECT_EQ(ui.messages[1].icon, UiServices::Icon::Warning);
        }
        ASSERT_EQ(ui.dialogs.size(), asksForName ? 1u : 0u);
        if (asksForName) {
            EXPECT_EQ(ui.dialogs[0].preset, QStringLiteral("untitled.txt"));
        }
        EXPECT_EQ(isOpen(slot), !c.closes);
        if (!c.closes) {
            EXPECT_TRUE(modified(slot));
            EXPECT_EQ(d->caption(), caption);
            EXPECT_EQ(d->Text1->text(), text);
        }
        EXPECT_EQ(contentsOf(file), c.written ? text.toUtf8() : c.bound ? QByteArray("on disk") : QByteArray("<none>"));
        EXPECT_TRUE(ui.allAnswersUsed());
    }
    // The recent list holds the files opened above and the one name chosen in the save dialog;
    // saving a bound document lists nothing.
    const QStringList listed = storedRecentFiles();
    // The chosen name appears exactly once, and every other entry is one of the Bound files opened
    // above.
    EXPECT_EQ(listed.count(chosen), 1);
    for (const QString& path : listed) EXPECT_TRUE(path == chosen || path.contains(QStringLiteral("Bound"))) << path.toStdString();
}

// The edit buttons disappear only when slot 2, the last open document, closes. The recent-file
// setting is written in between, so the refilled menu has to read it again from the settings.
TEST_F(ClosingTest, TheLastDocumentToCloseHidesTheEditButtonsAndRefillsTheMenus) {
    mdi->NewDocument();
    doc(1)->requestClose();
    Toolbar* bar = mdi->picToolbar();
    EXPECT_TRUE(bar->imgCutButton->isVisible());
    EXPECT_FALSE(mdi->state().EditButtonsHidden);
    {
        QSettings settings;
        settings.setValue(QStringLiteral("Recent Files/RecentFile1"), QStringLiteral("/listed/elsewhere.txt"));
    }
    doc(2)->requestClose();
    EXPECT_TRUE(mdi->state().EditButtonsHidden);
    for (ImageButton* b : bar->editButtons()) EXPECT_FALSE(b->isVisible());
    EXPECT_TRUE(bar->imgFileNewButton->isVisible());
    EXPECT_TRUE(bar->imgFileOpenButton->isVisible());
    EXPECT_TRUE(mdi->mnuRecentFile[1]->isVisible());
    EXPECT_EQ(RecentFiles::pathOf(mdi->mnuRecentFile[1]), QStringLiteral("/listed/elsewhere.txt"));
}

// Exit from the active second window still asks in slot order: Untitled, Untitled:2, then
// Untitled:3.
TEST_F(ClosingTest, ExitAsksEveryDocumentInSlotOrder) {
    doc(1)->Text1->setText(QStringLiteral("one"));
    untitledDocument(QStringLiteral("two"));
    untitledDocument(QStringLiteral("three"));
    activate(doc(2));
    for (int i = 0; i < 3; ++i) ui.answerMessage(UiServices::Button::No);
    doc(2)->mnuFileExit->trigger();
    ASSERT_EQ(ui.messages.size(), 3u);
    expectPrompt(0, QStringLiteral("Untitled"));
    expectPrompt(1, QStringLiteral("Untitled:2"));
    expectPrompt(2, QStringLiteral("Untitled:3"));
    EXPECT_FALSE(registry().HasOpenDocuments());
    EXPECT_EQ(ui.endProcessCalls, 1);
}

// The fixture's unchanged first document is closed before the exit starts, so only the two prompts
// below are answered. The bound document is saved to its own file without a dialog; the untitled
// one gets a name from the queued dialog answer.
TEST_F(ClosingTest, YesDuringAnExitWritesEachDocumentsOwnText) {
    frmNotePad* first = boundDocument(QStringLiteral("First.txt"), QStringLiteral("first's own text"));
    frmNotePad* second = untitledDocument(QStringLiteral("second's text"));
    doc(1)->requestClose();
    const QString firstPath = first->document().file().path;
    const QString secondPath = dir.filePath(QStringLiteral("second.txt"));
    ASSERT_EQ(mdi->activeDocument(), second);
    ui.messages.clear();
    ui.answerMessage(UiServices::Button::Yes);
    ui.answerMessage(UiServices::Button::Yes);
    ui.answerFile(secondPath);
    second->mnuFileExit->trigger();
    EXPECT_EQ(contentsOf(firstPath), QByteArray("first's own text"));
    EXPECT_EQ(contentsOf(secondPath), QByteArray("second's text"));
    EXPECT_FALSE(registry().HasOpenDocuments());
    EXPECT_EQ(ui.endProcessCalls, 1);
}

// In each case, firstSaved is also whether the second document gets asked at all: Cancel on the
// second document stops the exit after a save, while a cancelled dialog or a failed write stops it
// at the first document.
TEST_F(ClosingTest, OneRefusalStopsTheExit) {
    struct Case {
        const char* name;
        bool firstBound;
        UiServices::Button answer;
        bool writeFails;
        bool firstSaved;
    };
    const Case cases[] = {
        {"Yes, then Cancel", true, UiServices::Button::Yes, false, true},
        {"Yes with the save dialog cancelled", false, UiServices::Button::Yes, false, false},
        {"Yes with a failed write", true, UiServices::Button::Yes, true, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every open slot is closed without questions, so each case starts with only the two
        // documents it creates.
        for (int slot = 1; slot <= registry().upperBound(); ++slot) {
            if (isOpen(slot)) doc(slot)->closeConfirmed();
        }
        ++n;
        frmNotePad* first = c.firstBound ? boundDocument(QStringLiteral("Exit%1.txt").arg(n), QStringLiteral("first"))
                                         : untitledDocument(QStringLiteral("first"));
        frmNotePad* second = untitledDocument(QStringLiteral("second"));
        // Slots are asked in order, so the first document must hold the lower slot.
        ASSERT_LT(first->slot(), second->slot());
        if (c.writeFails) {
            ASSERT_EQ(::chmod(QFile::encodeName(first->document().file().path).constData(), 0444), 0);
        }
        ui.messages.clear();
        ui.answerMessage(c.answer);
        // An untitled first document needs a name; the empty answer cancels the save dialog.
        if (!c.firstBound) ui.answerFile(std::nullopt);
        if (c.writeFails) ui.answerMessage(UiServices::Button::Ok);
        const bool secondAsked = c.firstSaved;
        if (secondAsked) ui.answerMessage(UiServices::Button::Cancel);

        // A refused exit returns false, keeps both windows and their marks, leaves the frame
        // visible and never ends the run.
        EXPECT_FALSE(mdi->close());
        EXPECT_TRUE(ui.allAnswersUsed());
        EXPECT_EQ(ui.messages.size(), 1u + (c.writeFails ? 1u : 0u) + (secondAsked ? 1u : 0u));
        EXPECT_TRUE(isOpen(first->slot()));
        EXPECT_TRUE(isOpen(second->slot()));
        EXPECT_EQ(modified(first->slot()), !c.firstSaved);
        EXPECT_TRUE(modified(second->slot()));
        if (c.firstBound) {
            EXPECT_EQ(contentsOf(first->document().file().path), c.firstSaved ? QByteArray("first") : QByteArray("on disk"));
        }
        EXPECT_TRUE(mdi->isVisible());
        EXPECT_EQ(ui.endProcessCalls, 0);
    }
}
