/*
 * Drives the editor's Open, Save and Save As commands end to end through the menu actions of the
 * frame (mdi) or of a document window. Dialog and message answers are queued on ui before the
 * action that asks for them runs, and are taken in order; ui.allAnswersUsed shows that none was
 * left over. Each test then inspects the bytes on disk, the window's caption and file binding, the
 * registry's modified flag, the busy-pointer changes and the stored recent list. Every test works
 * in its own temporary folder, so stored state starts empty.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include "AppFixture.h"
#include "MdiBackground.h"
#include "RecentFileList.h"
#include "TestFiles.h"

class OpenSaveTest : public AppFixture {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    DocumentRegistry& registry() { return mdi->state().registry; }
    // Reads the frame's record of the window, found by its slot, not a flag of the window.
    bool modified(frmNotePad* d) { return registry().DocumentStates[d->slot()].IsModified; }

    // File > Open of the active document window, the dialog answered with `file`.
    frmNotePad* open(const QString& file) {
        ui.answerFile(file);
        mdi->activeDocument()->mnuFileOpen->trigger();
        return mdi->activeDocument();
    }
    // The output a document shows for `text`, from a window made for the comparison.
    QString convertedInFreshWindow(const QString& text) {
        mdi->NewDocument();
        frmNotePad* reference = mdi->activeDocument();
        reference->Text1->setText(text);
        const QString output = reference->txtOutput->text();
        reference->closeConfirmed();
        return output;
    }
    // The ASSERT returns only from this helper, so the test goes on after a missing message. The
    // title, buttons and icon are checked along with the text.
    void expectMessage(std::size_t index, const QString& text, UiServices::Icon icon) {
        ASSERT_LT(index, ui.messages.size());
        EXPECT_EQ(ui.messages[index].text, text);
        EXPECT_EQ(ui.messages[index].title, QStringLiteral("Tamberlo"));
        EXPECT_EQ(ui.messages[index].buttons, UiServices::Buttons::Ok);
        EXPECT_EQ(ui.messages[index].icon, icon);
    }

    QTemporaryDir dir;
};

namespace {

// Lines of Roman text, exactly `size` bytes long.
QByteArray romanText(qsizetype size) {
    QByteArray bytes;
    while (bytes.size() < size) bytes += bytes.size() % 64 == 62 ? "\r\n" : "k";
    bytes.truncate(size);
    return bytes;
}

}  // namespace

TEST_F(OpenSaveTest, TheOpenCommandTakesFilesUpTo65000Bytes) {
    struct Case {
        qsizetype size;
        bool opens;
    };
    // 65000 bytes is the largest size Open takes. One byte more is refused.
    for (const Case c : {Case{65000, true}, Case{65001, false}}) {
        SCOPED_TRACE(c.size);
        const QString file = path(QStringLiteral("size-%1.txt").arg(c.size));
        ASSERT_TRUE(writeBytes(file, romanText(c.size)));
        ui.messages.clear();
        // A refused file must not raise the slot count.
        const int slotsBefore = registry().upperBound();
        // Only the refusal shows a message, so only that case queues an Ok.
        if (!c.opens) ui.answerMessage(UiServices::Button::Ok);
        frmNotePad* d = open(file);
        if (c.opens) {
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_EQ(d->caption(), file.toUpper());
            // The file uses CR LF, which the pane shows unchanged, so its text equals the bytes.
            EXPECT_EQ(d->Text1->text().toLatin1(), romanText(c.size));
            EXPECT_EQ(storedRecentFiles(), QStringList{file});
        } else {
            expectMessage(0, QStringLiteral("The file is too large to open."), UiServices::Icon::None);
            EXPECT_EQ(registry().upperBound(), slotsBefore);
            // The one entry is the 65000-byte file from the first case.
            EXPECT_EQ(storedRecentFiles().size(), 1);  // not remembered
        }
    }
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST_F(OpenSaveTest, ALoadedDocumentIsBoundToItsFileAndNotModified) {
    // A nested folder with mixed case, so the checks compare the exact path and the upper-cased
    // caption.
    const QString file = path(QStringLiteral("Mixed Case/Notes.txt"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    ASSERT_TRUE(writeBytes(file, "eThaare\nlekhantu\n"));
    ui.busyChanges.clear();
    frmNotePad* d = open(file);
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_FALSE(ui.dialogs[0].save);
    EXPECT_EQ(ui.dialogs[0].preset, QString());
    // The starting window holds slot 1, so this window takes slot 2. Tag is the slot as text.
    EXPECT_EQ(d->slot(), 2);
    EXPECT_EQ(d->Tag(), QStringLiteral("2"));
    EXPECT_EQ(d->caption(), file.toUpper());
    EXPECT_EQ(d->document().file().path, file);
    // The file's own break is remembered for saving, while the pane shows CR LF.
    EXPECT_EQ(d->document().file().lineBreak, QStringLiteral("\n"));
    EXPECT_EQ(d->Text1->text(), QStringLiteral("eThaare\r\nlekhantu\r\n"));
    EXPECT_FALSE(d->Importing());
    EXPECT_FALSE(modified(d));
    EXPECT_TRUE(d->subWindow()->isVisible());
    // The busy pointer is set once and cleared once around the load.
    EXPECT_EQ(ui.busyChanges, (std::vector<bool>{true, false}));
    EXPECT_EQ(d->txtOutput->text(), convertedInFreshWindow(d->Text1->text()));
    EXPECT_EQ(d->document().file().onDisk.realPath, QFileInfo(file).canonicalFilePath());
    // 17 bytes: "eThaare\n" is 8 and "lekhantu\n" is 9.
    EXPECT_EQ(d->document().file().onDisk.size, 17);
    // Opening it again brings its window to the front instead of a second window on the file.
    mdi->NewDocument();
    ASSERT_NE(mdi->activeDocument(), d);
    // The same window comes back rather than a second window on the file.
    EXPECT_EQ(open(file), d);
    EXPECT_EQ(mdi->activeDocument(), d);
    EXPECT_EQ(registry().upperBound(), 3);
    // Closing a document right after its load asks nothing.
    d->requestClose();
    // Slot 2 is marked closed, and no prompt was shown.
    EXPECT_TRUE(registry().DocumentStates[2].IsClosed);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(OpenSaveTest, NothingOpensWhenTheDialogIsCancelledOrTheNameIsOfNoFile) {
    // std::nullopt is a cancelled dialog: nothing opens and nothing is shown.
    ui.answerFile(std::nullopt);
    mdi->PromptAndOpenFile();
    EXPECT_TRUE(ui.messages.empty());

    const QString typed = path(QStringLiteral("typed-name.txt"));
    ui.answerMessage(UiServices::Button::Ok);
    // A name of no existing file gives the open failure message.
    open(typed);
    expectMessage(0, QStringLiteral("Can't open file: ") + typed, UiServices::Icon::None);

    EXPECT_EQ(registry().upperBound(), 1);
    // A name that led to no file is not remembered.
    EXPECT_TRUE(storedRecentFiles().isEmpty());
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST_F(OpenSaveTest, AFileThatCannotBeReadIsStillRememberedAndBringsTheEditButtonsBack) {
    // Closing the only window hides the edit buttons. No document window remains, so the frame's
    // own Open is used.
    doc(1)->requestClose();
    ASSERT_TRUE(mdi->state().EditButtonsHidden);
    const QString folder = path(QStringLiteral("a folder"));
    ASSERT_TRUE(QDir().mkdir(folder));
    ui.answerFile(folder);
    ui.answerMessage(UiServices::Button::Ok);
    ui.busyChanges.clear();
    mdi->mnuFileOpen->trigger();
    expectMessage(0, QStringLiteral("Can't open file: ") + folder, UiServices::Icon::None);
    EXPECT_FALSE(registry().HasOpenDocuments());
    EXPECT_TRUE(ui.busyChanges.empty());  // the pointer is left alone
    // The folder failed to open yet is remembered, unlike a name of no file.
    EXPECT_EQ(storedRecentFiles(), QStringList{folder});
    // The edit buttons return although no document opened.
    EXPECT_FALSE(mdi->state().EditButtonsHidden);
    EXPECT_TRUE(mdi->picToolbar()->imgCutButton->isVisibleTo(mdi->picToolbar()));
}

TEST_F(OpenSaveTest, SaveOfANeverWrittenDocumentAsksForAName) {
    frmNotePad* d = doc(1);
    d->Text1->setText(QStringLiteral("ka\r\nkha"));
    // Cancelling the name dialog leaves the window untitled and modified, with nothing written.
    ui.answerFile(std::nullopt);
    d->mnuFileSave->trigger();
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_TRUE(ui.dialogs[0].save);
    EXPECT_EQ(ui.dialogs[0].preset, QString());
    EXPECT_EQ(d->caption(), QStringLiteral("Untitled"));
    EXPECT_TRUE(modified(d));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    const QString file = path(QStringLiteral("First Draft.txt"));
    ui.answerFile(file);
    ui.busyChanges.clear();
    d->mnuFileSave->trigger();
    // A new document takes the system's line break (an opened file keeps its own).
#ifdef Q_OS_WIN
    EXPECT_EQ(readBytes(file), QByteArray("ka\r\nkha"));
#else
    EXPECT_EQ(readBytes(file), QByteArray("ka\nkha"));
#endif
    EXPECT_EQ(d->caption(), file.toUpper());
    EXPECT_EQ(d->document().file().path, file);
    EXPECT_FALSE(modified(d));
    // The busy pointer is set and cleared once around the write.
    EXPECT_EQ(ui.busyChanges, (std::vector<bool>{true, false}));
    // The name chosen in the dialog is listed, as one chosen by Save As is.
    EXPECT_EQ(storedRecentFiles(), QStringList{file});
    EXPECT_TRUE(ui.messages.empty());

    // Saved again under its name, it asks nothing and lists nothing more.
    d->Text1->setText(QStringLiteral("ga"));
    d->mnuFileSave->trigger();
    // The second save used the bound name, so no new dialog was opened.
    EXPECT_EQ(ui.dialogs.size(), 2u);
    EXPECT_EQ(readBytes(file), QByteArray("ga"));
    EXPECT_EQ(storedRecentFiles(), QStringList{file});
}

TEST_F(OpenSaveTest, AnOpenedFileKeepsItsLineBreaksAndANewDocumentTakesTheSystems) {
    struct Case {
        QByteArray onDisk;
        QByteArray saved;  // after a line "ga" is added at the end
    };
    // Each case adds a line in the pane with CR LF. The save writes it with the file's own break:
    // CR LF, LF or CR.
    const Case cases[] = {
        {"ka\r\nkha", "ka\r\nkha\r\nga"},
        {"ka\nkha", "ka\nkha\nga"},
        {"ka\rkha", "ka\rkha\rga"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onDisk.toStdString());
        const QString file = path(QStringLiteral("breaks-%1.txt").arg(++n));
        ASSERT_TRUE(writeBytes(file, c.onDisk));
        frmNotePad* d = open(file);
        d->Text1->setText(d->Text1->text() + QStringLiteral("\r\nga"));
        d->mnuFileSave->trigger();
        EXPECT_EQ(readBytes(file), c.saved);
    }
    // A window never bound to a file has no break of its own.
    mdi->NewDocument();
    frmNotePad* fresh = mdi->activeDocument();
    fresh->Text1->setText(QStringLiteral("ka\r\nkha"));
    const QString file = path(QStringLiteral("new.txt"));
    ui.answerFile(file);
    fresh->mnuFileSaveAs->trigger();
#ifdef Q_OS_WIN
    EXPECT_EQ(readBytes(file), QByteArray("ka\r\nkha"));
#else
    EXPECT_EQ(readBytes(file), QByteArray("ka\nkha"));
#endif
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST_F(OpenSaveTest, SaveWritesTheRealPathOfTheFileNotTheCaption) {
    const QString file = path(QStringLiteral("MixedCase.txt"));
    ASSERT_TRUE(writeBytes(file, "old"));
    frmNotePad* d = open(file);
    // The recent list as the open left it. A plain save must not change it.
    const QStringList listed = storedRecentFiles();
    d->Text1->setText(QStringLiteral("new text"));
    ui.dialogs.clear();
    d->mnuFileSave->trigger();
    EXPECT_TRUE(ui.dialogs.empty());
    EXPECT_EQ(readBytes(file), QByteArray("new text"));
    // The caption is upper case. The save must not create a second file under that spelling.
    EXPECT_FALSE(QFileInfo::exists(file.toUpper()));
    // The folder holds only the original name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("MixedCase.txt")});
    EXPECT_EQ(d->caption(), file.toUpper());
    EXPECT_FALSE(modified(d));
    EXPECT_EQ(storedRecentFiles(), listed);
}

TEST_F(OpenSaveTest, SaveAsOffersItsPresetAndRemembersThePath) {
    frmNotePad* d = doc(1);
    // For an untitled window the dialog offers "Untitled.txt". Cancelling changes nothing.
    ui.answerFile(std::nullopt);
    d->mnuFileSaveAs->trigger();
    EXPECT_EQ(ui.dialogs.back().preset, QStringLiteral("Untitled.txt"));
    EXPECT_EQ(d->caption(), QStringLiteral("Untitled"));
    EXPECT_TRUE(storedRecentFiles().isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    const QString first = path(QStringLiteral("one.txt"));
    ui.answerFile(first);
    d->mnuFileSaveAs->trigger();
    // The starting window's own text is written.
    EXPECT_EQ(readBytes(first), QByteArray("eThaare lekhantu"));
    EXPECT_EQ(d->caption(), first.toUpper());
    EXPECT_EQ(storedRecentFiles(), QStringList{first});

    // A bound document offers its caption; saving under another name rebinds it.
    const QString second = path(QStringLiteral("two.txt"));
    ui.answerFile(second);
    d->mnuFileSaveAs->trigger();
    EXPECT_TRUE(ui.dialogs.back().save);
    // Once bound, the window offers its caption, the upper-cased path, as the preset.
    EXPECT_EQ(ui.dialogs.back().preset, first.toUpper());
    EXPECT_EQ(d->caption(), second.toUpper());
    EXPECT_EQ(d->document().file().path, second);
    // The newest name comes first.
    EXPECT_EQ(storedRecentFiles(), (QStringList{second, first}));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(OpenSaveTest, AFailedWriteLeavesTheFileAndTheWindowAsTheyWere) {
    const QString bound = path(QStringLiteral("bound.txt"));
    ASSERT_TRUE(writeBytes(bound, "bound text"));
    const QString readOnly = path(QStringLiteral("read-only.txt"));
    ASSERT_TRUE(writeBytes(readOnly, "keep me"));
    ASSERT_TRUE(setMode(readOnly, 0444));

    // Made read-only before it is opened: a change of mode after it would be a change on disk.
    ASSERT_TRUE(setMode(bound, 0444));
    frmNotePad* d = open(bound);
    d->Text1->setText(QStringLiteral("edited"));
    ui.messages.clear();

    struct Case {
        const char* name;
        QAction* command;
        std::optional<QString> dialogAnswer;
        QString file;
        QByteArray kept;
        bool remembered;
    };
    // Save writes the bound read-only file. Save As targets a different read-only file and is
    // remembered even though the write fails.
    const Case cases[] = {
        {"Save", d->mnuFileSave, std::nullopt, bound, "bound text", false},
        {"Save As", d->mnuFileSaveAs, readOnly, readOnly, "keep me", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only Save As opens a dialog, so only it takes a file answer.
        if (c.dialogAnswer) ui.answerFile(c.dialogAnswer);
        ui.answerMessage(UiServices::Button::Ok);
        ui.messages.clear();
        ui.busyChanges.clear();
        c.command->trigger();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_FALSE(ui.messages[0].text.isEmpty());
        // The message's own text is passed back, since its wording can come from the system. Only
        // the title, buttons and icon are really checked.
        expectMessage(0, ui.messages[0].text, UiServices::Icon::Warning);
        EXPECT_EQ(readBytes(c.file), c.kept);
        // The failed write left the mode at 0444.
        EXPECT_EQ(modeOf(c.file), mode_t(0444));
        EXPECT_EQ(d->caption(), bound.toUpper());
        // A failed Save As leaves the window bound to bound.txt.
        EXPECT_EQ(d->document().file().path, bound);
        EXPECT_TRUE(modified(d));
        // The busy pointer is set and cleared even when the write fails.
        EXPECT_EQ(ui.busyChanges, (std::vector<bool>{true, false}));
        EXPECT_EQ(storedRecentFiles().contains(readOnly), c.remembered);
    }
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST_F(OpenSaveTest, SaveWritesTheWindowWhoseMenuWasUsed) {
    const QString file = path(QStringLiteral("a.txt"));
    ASSERT_TRUE(writeBytes(file, "a"));
    frmNotePad* a = open(file);
    a->Text1->setText(QStringLiteral("text of a"));
    mdi->NewDocument();
    frmNotePad* other = mdi->activeDocument();
    other->Text1->setText(QStringLiteral("text of the other"));
    // Another window is active when a's menu is used.
    ASSERT_NE(mdi->activeDocument(), a);
    a->mnuFileSave->trigger();
    EXPECT_EQ(readBytes(file), QByteArray("text of a"));
    EXPECT_FALSE(modified(a));
    EXPECT_TRUE(modified(other));
    // The other window is left unsaved and untitled.
    EXPECT_EQ(other->caption(), QStringLiteral("Untitled:3"));
}

TEST_F(OpenSaveTest, AFileOpenedAndSavedComesBackByteForByte) {
    // Covers each line-break style, mixed breaks, a missing final break, single-byte text, UTF-8
    // text, and characters the panes hold in another form.
    const QByteArray files[] = {
        "ka kha\r\nga gha\r\n",
        "ka kha\nga gha\n",
        "no break at the end\r\nka",
        "Windows-1252: caf\xE9, na\xEFve, \x80 5\r\n",
        "UTF-8: caf\xC3\xA9\n",
        "\xE0\xAC\x95\xE0\xAC\xBE kaa\r\n\xE0\xAC\x96 kha\r\n",
        // Characters the panes hold as stand-ins, and lone CR and LF inside CR LF lines.
        "U+2028 \xE2\x80\xA8 U+2029 \xE2\x80\xA9\r\nU+FDD0 \xEF\xB7\x90 U+FDD1 \xEF\xB7\x91\r\n",
        "ka\rkha\r\nga\ngha\r\n\r\r\n\n",
        "lf\nfile\r\n\xE2\x80\xA8\n",
        "\xF0\x9F\x90\x8A\xE2\x80\xA8\xF0\x9F\x98\x8D\r\xEF\xB7\x91",
    };
    int n = 0;
    for (const QByteArray& bytes : files) {
        // The hex form names the failing case in the trace.
        SCOPED_TRACE(bytes.toHex(' ').toStdString());
        const QString file = path(QStringLiteral("round-%1.txt").arg(++n));
        ASSERT_TRUE(writeBytes(file, bytes));
        frmNotePad* d = open(file);
        EXPECT_FALSE(modified(d));
        // Saving an unmodified document must give the same bytes back.
        d->mnuFileSave->trigger();
        EXPECT_EQ(readBytes(file).toHex(' '), bytes.toHex(' '));
        const QString copy = path(QStringLiteral("copy-%1.txt").arg(n));
        ui.answerFile(copy);
        // Save As to a new name must write the same bytes as well.
        d->mnuFileSaveAs->trigger();
        EXPECT_EQ(readBytes(copy), bytes);
    }
    EXPECT_TRUE(ui.messages.empty());
}

// A new document's lines end with the system's line break (LF outside Windows).
TEST_F(OpenSaveTest, NewTextIsWrittenWithTheSystemsLineBreakInTheNarrowestEncoding) {
    struct Case {
        QString text;
        QByteArray bytes;
    };
    // ASCII text, then é alone, which is written as one byte, then é alongside a character a
    // single-byte encoding lacks, where é takes two bytes and the file is written as UTF-8.
    const Case cases[] = {
        {QStringLiteral("ka\r\nkha"), "ka\r\nkha"},
        {QStringLiteral("caf\u00E9\r\n"), "caf\xE9\r\n"},
        {QStringLiteral("pasted \u0B15\r\ncaf\u00E9"), "pasted \xE0\xAC\x95\r\ncaf\xC3\xA9"},
    };
    int n = 0;
    for (const Case& c : cases) {
        mdi->NewDocument();
        frmNotePad* d = mdi->activeDocument();
        d->Text1->setText(c.text);
        const QString file = path(QStringLiteral("new-%1.txt").arg(++n));
        ui.answerFile(file);
        d->mnuFileSaveAs->trigger();
        const QByteArray expected =
            QByteArray(c.bytes).replace("\r\n", FileBinding::kNewLineBreak.toLatin1());
        EXPECT_EQ(readBytes(file).toHex(' '), expected.toHex(' '));
    }
#ifndef Q_OS_WIN
    EXPECT_EQ(FileBinding::kNewLineBreak, QStringLiteral("\n"));
#endif
}

TEST_F(OpenSaveTest, SavingThroughALinkKeepsTheLinkAndThePermissions) {
    const QString target = path(QStringLiteral("real.txt"));
    const QString link = path(QStringLiteral("Link.txt"));
    ASSERT_TRUE(writeBytes(target, "old"));
    ASSERT_TRUE(setMode(target, 0640));
    // A link to the real file. Saving through it must keep both the link and the target's 0640
    // mode.
    ASSERT_TRUE(QFile::link(target, link));
    frmNotePad* d = open(link);
    EXPECT_EQ(d->Text1->text(), QStringLiteral("old"));
    d->Text1->setText(QStringLiteral("new"));
    d->mnuFileSave->trigger();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readBytes(target), QByteArray("new"));
    EXPECT_EQ(modeOf(target), mode_t(0640));
    // The caption is the link's path, not the target's.
    EXPECT_EQ(d->caption(), link.toUpper());
}

TEST_F(OpenSaveTest, TheFileMenusAndTheirShortcuts) {
    frmNotePad* d = doc(1);
    QStringList items;
    for (QAction* a : d->mnuFile->actions()) {
        items << (a->isSeparator() ? QStringLiteral("-") : a->text()) +
                     (a->shortcut().isEmpty() ? QString() : QLatin1Char('\t') + a->shortcut().toString());
    }
    EXPECT_EQ(items, (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Import Odia Text...",
                                  "Convert &Legacy Document...", "&Close",
                                  "&Save\tCtrl+S", "Save &As...", "&Export Odia...", "&Print...\tCtrl+P", "-",
                                  "E&xit\tCtrl+Q", "-", "RecentFile1", "RecentFile2", "RecentFile3", "RecentFile4",
                                  "RecentFile5"}));
    // Index 9 is the separator before Exit, counting New as 0.
    EXPECT_EQ(d->mnuFSep, d->mnuFile->actions().at(9));
    // Six recent items. Item 0 is the separator listed before RecentFile1, and all are hidden
    // while the list is empty.
    ASSERT_EQ(d->mnuRecentFile.size(), 6u);
    for (QAction* item : d->mnuRecentFile) EXPECT_FALSE(item->isVisible());
    EXPECT_TRUE(d->mnuRecentFile[0]->isSeparator());

    activate(d);
    // The shortcuts are tried in the active window with the focus in the text pane.
    d->Text1->setFocus();
    ui.answerFile(std::nullopt);
    key(d->Text1, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_FALSE(ui.dialogs[0].save);
    ui.answerFile(std::nullopt);
    key(d->Text1, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(ui.dialogs.size(), 2u);
    EXPECT_TRUE(ui.dialogs[1].save);
    // Ctrl+S on an untitled window asks for a name with no preset, unlike Save As, which offers
    // "Untitled.txt".
    EXPECT_EQ(ui.dialogs[1].preset, QString());
}
