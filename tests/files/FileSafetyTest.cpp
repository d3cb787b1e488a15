// What the user sees when files are not what they seem: a full disk, links through linked
// folders, pipes and devices, a file changed on disk by someone else, a file already open.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextCursor>
#include <fcntl.h>
#include <filesystem>
#include <iterator>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "AppFixture.h"
#include "AtomicFileWrite.h"
#include "FileCommands.h"
#include "FileNames.h"
#include "RegularFile.h"
#include "RecentFileList.h"
#include "RecentFiles.h"
#include "TestFiles.h"

namespace {

// Has the signature of write(2) and fails every call with ENOSPC, the error a full disk gives. The
// tests hand it to ScopedWriteCalls next to the system's own fsync, so only the writes fail.
ssize_t diskFull(int, const void*, size_t) {
    errno = ENOSPC;
    return -1;
}

// The system's own wording for ENOSPC, decoded from the local 8-bit encoding. The expected failure
// messages end with it, so the tests hold under any locale's text.
const QString kNoSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));

}  // namespace

// Each test gets a fresh temporary folder. The helpers name files inside it and read a window's
// state from the frame's registry.
class FileSafetyTest : public AppFixture {
protected:
    // Joins a bare name onto the test's temporary folder. For example, "notes.txt" becomes
    // "<temp>/notes.txt".
    QString path(const QString& name) const { return dir.filePath(name); }
    DocumentRegistry& registry() { return mdi->state().registry; }
    // Reads IsModified from the registry entry at the window's slot. The check therefore sees what
    // the frame records, not a flag kept by the window.
    bool modified(frmNotePad* d) { return registry().DocumentStates[d->slot()].IsModified; }
    frmNotePad* open(const QString& file) {
        // The file answer is queued first, because the dialog that the command opens takes queued
        // answers in order.
        ui.answerFile(file);
        // The active document's File > Open, or the frame's while none is open.
        QAction* command = mdi->activeDocument() ? mdi->activeDocument()->mnuFileOpen : mdi->mnuFileOpen;
        command->trigger();
        // This is the opened window on success. When opening fails, it is whichever window was
        // already active, and may be null if none was.
        return mdi->activeDocument();
    }
    // Puts a path in the recent list and opens it from there, as a click on the item does.
    void openFromRecentList(const QString& file) {
        mdi->recentFiles().PushRecentFile(file);
        mdi->LoadRecentFileMenus();
        // Item 0 of mnuRecentFile is a separator, as OpenSaveTest checks. Item 1 is therefore the
        // newest entry, the path just pushed. LoadRecentFileMenus must run first or the items
        // would still show the old list.
        mdi->mnuRecentFile[1]->trigger();
    }
    // Every file a test makes lives here, so tests never see each other's files.
    QTemporaryDir dir;
};

TEST_F(FileSafetyTest, AWriteThatFailsNamesTheFileAndKeepsTheDocumentModified) {
    const QString file = path(QStringLiteral("notes.txt"));
    ASSERT_TRUE(writeBytes(file, "the old text, 25 bytes..."));
    frmNotePad* d = open(file);
    d->Text1->setText(QString(9000, u'n'));
    // Answers the warning that the failed save shows. Without it the message would find no queued
    // answer.
    ui.answerMessage(UiServices::Button::Ok);
    {
        // The override lasts only until the closing brace. The checks after it run with the
        // system's write again.
        ScopedWriteCalls full({diskFull, systemWriteCalls().fsync});
        d->mnuFileSave->trigger();
    }
    ASSERT_EQ(ui.messages.size(), 1u);
    // The message is "Can't save file: ", the path, a CR LF, then the system's error text.
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Can't save file: ") + file + QStringLiteral("\r\n") + kNoSpace);
    EXPECT_EQ(ui.messages[0].icon, UiServices::Icon::Warning);
    // The file still holds all 25 old bytes, although the new text is 9000 characters long.
    EXPECT_EQ(readBytes(file), QByteArray("the old text, 25 bytes..."));
    EXPECT_TRUE(modified(d));
    // The caption stays the upper-cased path, so the window is still bound to the same file.
    EXPECT_EQ(d->caption(), file.toUpper());
}

TEST_F(FileSafetyTest, DuringAnExitTheMessageSaysWhichDocumentFailed) {
    const QString first = path(QStringLiteral("first.txt"));
    const QString second = path(QStringLiteral("second.txt"));
    ASSERT_TRUE(writeBytes(first, "1"));
    ASSERT_TRUE(writeBytes(second, "2"));
    // Closes the starting window first, so only a and b are left for the exit to go through.
    doc(1)->requestClose();
    frmNotePad* a = open(first);
    frmNotePad* b = open(second);
    a->Text1->setText(QStringLiteral("one"));
    b->Text1->setText(QStringLiteral("two"));
    // Answers are used in order: Yes to the save prompt for first.txt, then Ok to its failure
    // warning. Two messages in all show that second.txt was never asked about once the save
    // failed.
    ui.answerMessage(UiServices::Button::Yes);  // save first.txt: fails
    ui.answerMessage(UiServices::Button::Ok);   // the failure
    {
        ScopedWriteCalls full({diskFull, systemWriteCalls().fsync});
        // Closing the frame starts the exit while every write fails.
        mdi->close();
    }
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].text, QStringLiteral("Can't save file: ") + first + QStringLiteral("\r\n") + kNoSpace);
    // The exit stops: nothing closed, nothing lost.
    EXPECT_EQ(ui.endProcessCalls, 0);
    EXPECT_TRUE(modified(a));
    EXPECT_TRUE(modified(b));
    EXPECT_EQ(readBytes(first), QByteArray("1"));
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST_F(FileSafetyTest, SaveWritesTheFileThatWasReadThroughLinkedFolders) {
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("real/deep/a"))));
    // The link "a" holds the relative target "real/deep/a", resolved from the temporary folder.
    ASSERT_TRUE(QFile::link(QStringLiteral("real/deep/a"), path(QStringLiteral("a"))));
    // "../t.txt" is resolved from the link's real folder real/deep/a, so it reaches
    // real/deep/t.txt. Resolved from the path as typed, a/l.txt, it would reach <temp>/t.txt, the
    // unrelated file.
    ASSERT_EQ(::symlink("../t.txt", QFile::encodeName(path(QStringLiteral("real/deep/a/l.txt"))).constData()), 0);
    ASSERT_TRUE(writeBytes(path(QStringLiteral("real/deep/t.txt")), "deep text"));
    // A file with the same name where the typed path would lead. It must stay untouched.
    ASSERT_TRUE(writeBytes(path(QStringLiteral("t.txt")), "unrelated"));

    frmNotePad* d = open(path(QStringLiteral("a/l.txt")));
    // The read followed the links to the real file: "deep text", not "unrelated".
    EXPECT_EQ(d->Text1->text(), QStringLiteral("deep text"));
    d->Text1->setText(QStringLiteral("edited"));
    d->mnuFileSave->trigger();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(readBytes(path(QStringLiteral("real/deep/t.txt"))), QByteArray("edited"));
    EXPECT_EQ(readBytes(path(QStringLiteral("t.txt"))), QByteArray("unrelated"));
    // The save wrote through the link without replacing the link itself with a regular file.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("real/deep/a/l.txt"))).isSymLink());
    EXPECT_FALSE(modified(d));
}

TEST_F(FileSafetyTest, SaveAsOntoAPipeIsRefused) {
    const QString pipe = path(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    // The starting untitled window.
    frmNotePad* d = doc(1);
    // The dialog answer is queued before the Ok that dismisses the refusal, matching the order
    // they are asked in.
    ui.answerFile(pipe);
    ui.answerMessage(UiServices::Button::Ok);
    d->mnuFileSaveAs->trigger();
    ASSERT_EQ(ui.messages.size(), 1u);
    // The refusal names the path, then gives the reason after a CR LF.
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Can't save file: ") + pipe + QStringLiteral("\r\nIt is not a regular file."));
    struct stat st {};
    // lstat, so the pipe is checked itself: it is still a FIFO and was not replaced by a regular
    // file.
    ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    // The window was not bound to the pipe.
    EXPECT_EQ(d->caption(), QStringLiteral("Untitled"));
}

TEST_F(FileSafetyTest, AFileChangedOnDiskIsOverwrittenOnlyWhenTheUserSaysSo) {
    struct Case {
        const char* name;
        UiServices::Button answer;
        QByteArray onDisk;
        bool modifiedAfter;
    };
    // No leaves the other program's text on disk and the document still modified. Yes writes
    // "mine" and clears the modified flag.
    const Case cases[] = {
        {"No keeps the other program's text", UiServices::Button::No, "changed elsewhere, longer", true},
        {"Yes overwrites it", UiServices::Button::Yes, "mine", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case takes its own file, so the first case's save leaves nothing behind for the
        // second.
        const QString file = path(QStringLiteral("shared-%1.txt").arg(++n));
        ASSERT_TRUE(writeBytes(file, "as opened"));
        frmNotePad* d = open(file);
        d->Text1->setText(QStringLiteral("mine"));
        // Rewritten after the open, with text of a different length than "as opened".
        ASSERT_TRUE(writeBytes(file, "changed elsewhere, longer"));
        // Cleared per case, so the size check counts only this case's prompt.
        ui.messages.clear();
        ui.answerMessage(c.answer);
        d->mnuFileSave->trigger();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, QStringLiteral("The file ") + file +
                                           QStringLiteral(" has changed on disk since it was opened or last saved.\r\n"
                                                          "Do you want to overwrite it?"));
        // Overwriting is never the default answer.
        EXPECT_EQ(ui.messages[0].buttons, UiServices::Buttons::YesNoSafe);
        EXPECT_EQ(readBytes(file), c.onDisk);
        EXPECT_EQ(modified(d), c.modifiedAfter);
        // Neither answer touches the text in the window.
        EXPECT_EQ(d->Text1->text(), QStringLiteral("mine"));
    }
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST_F(FileSafetyTest, OnlyAChangeMadeElsewhereIsAskedAbout) {
    const QString file = path(QStringLiteral("mine.txt"));
    ASSERT_TRUE(writeBytes(file, "opened"));
    frmNotePad* d = open(file);
    // Saving twice in a row: the second save finds what the first one wrote.
    for (const char* text : {"first save", "second save"}) {
        d->Text1->setText(QString::fromLatin1(text));
        d->mnuFileSave->trigger();
        EXPECT_EQ(readBytes(file), QByteArray(text));
    }
    // A save does not count its own earlier write as a change made elsewhere.
    EXPECT_TRUE(ui.messages.empty());

    // Another window saved onto the same file since: that is a change made elsewhere.
    mdi->NewDocument();
    frmNotePad* other = mdi->activeDocument();
    other->Text1->setText(QStringLiteral("the other window's text"));
    ui.answerFile(file);
    other->mnuFileSaveAs->trigger();
    // Save As onto the existing file asked nothing in that window.
    ASSERT_TRUE(ui.messages.empty());
    d->Text1->setText(QStringLiteral("third save"));
    // No keeps the other window's text on disk. The single message is the changed-on-disk prompt.
    ui.answerMessage(UiServices::Button::No);
    d->mnuFileSave->trigger();
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(readBytes(file), QByteArray("the other window's text"));
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST_F(FileSafetyTest, OnlyRegularFilesAreRead) {
    const QString pipe = path(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    const QString folder = path(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString linkToZero = path(QStringLiteral("zero-link"));
    // A link whose target is a device rather than a regular file.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), linkToZero));
    // Every target is tried through Open and through the recent list, which makes eight rounds.
    // Each round queues one Ok for its refusal.
    for (const QString& target : {pipe, QStringLiteral("/dev/zero"), linkToZero, folder}) {
        for (bool recent : {false, true}) {
            SCOPED_TRACE(target.toStdString() + (recent ? " from the recent list" : " through Open"));
            // Cleared per round, so each round must show exactly one message.
            ui.messages.clear();
            ui.answerMessage(UiServices::Button::Ok);
            if (recent) {
                openFromRecentList(target);
            } else {
                open(target);
            }
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text, QStringLiteral("Can't open file: ") + target);
            // No window beyond the starting one was registered.
            EXPECT_EQ(registry().upperBound(), 1);
        }
    }
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST_F(FileSafetyTest, TheRecentListRefusesAFileTooLargeToHold) {
    const QString huge = path(QStringLiteral("huge.txt"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte over kHoldLimit.
        ASSERT_TRUE(file.resize(FileCommands::kHoldLimit + 1));  // sparse: costs no disk
    }
    ui.answerMessage(UiServices::Button::Ok);
    openFromRecentList(huge);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("The file is too large to open."));
    EXPECT_EQ(registry().upperBound(), 1);
    // The refusal leaves the path in the recent list, as openFromRecentList put it there.
    EXPECT_EQ(storedRecentFiles(), QStringList{huge});
}

// proj -> projA when the file was opened, re-pointed to projB before Save: the name now leads to
// another file, which must not be overwritten without a word.
TEST_F(FileSafetyTest, ARepointedFolderLinkIsAskedAboutAndNoKeepsBothFiles) {
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("projA"))));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("projB"))));
    ASSERT_TRUE(writeBytes(path(QStringLiteral("projA/notes.txt")), "A notes"));
    ASSERT_TRUE(writeBytes(path(QStringLiteral("projB/notes.txt")), "B notes"));
    ASSERT_TRUE(QFile::link(QStringLiteral("projA"), path(QStringLiteral("proj"))));
    frmNotePad* d = open(path(QStringLiteral("proj/notes.txt")));
    d->Text1->setText(QStringLiteral("edited A"));
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("proj"))));
    // The link is removed and made again pointing at projB, so "proj/notes.txt" now reaches the B
    // file.
    ASSERT_TRUE(QFile::link(QStringLiteral("projB"), path(QStringLiteral("proj"))));

    // No declines writing to the file the name now leads to.
    ui.answerMessage(UiServices::Button::No);
    d->mnuFileSave->trigger();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("now leads to")));
    EXPECT_EQ(ui.messages[0].buttons, UiServices::Buttons::YesNoSafe);
    // Neither the file that was read nor the one the name now reaches was written.
    EXPECT_EQ(readBytes(path(QStringLiteral("projA/notes.txt"))), QByteArray("A notes"));
    EXPECT_EQ(readBytes(path(QStringLiteral("projB/notes.txt"))), QByteArray("B notes"));
    EXPECT_TRUE(modified(d));
}

// Another program rewrote the file with the same size and put its time back: only the inode or
// the change time tells.
TEST_F(FileSafetyTest, AReplacementOfTheSameSizeAndTimeIsAskedAbout) {
    const QString file = path(QStringLiteral("same.txt"));
    ASSERT_TRUE(writeBytes(file, "abc"));
    frmNotePad* d = open(file);
    // The stamp recorded when the file was read. Its modification time is used below to forge the
    // replacement's.
    const FileStamp read = d->document().file().onDisk;
    d->Text1->setText(QStringLiteral("mine"));
    const QString other = path(QStringLiteral("other.txt"));
    ASSERT_TRUE(writeBytes(other, "xyz"));
    // times[0] is UTIME_OMIT, which keeps the access time. times[1] sets the modification time to
    // the recorded one, split into seconds and nanoseconds. For example, 5000000042 ns gives {5,
    // 42}.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {read.modifiedNs / 1000000000, read.modifiedNs % 1000000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(other).constData(), times, 0), 0);
    // Renaming puts a different file under the name. Both hold 3 bytes, so size and time match
    // what was read.
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()), 0);
    // The modification time matches the recorded one, leaving only the file's identity and change
    // time to differ.
    ASSERT_EQ(currentStamp(file).modifiedNs, read.modifiedNs);

    ui.answerMessage(UiServices::Button::No);
    d->mnuFileSave->trigger();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("has changed on disk")));
    EXPECT_EQ(readBytes(file), QByteArray("xyz"));
}

// A UTF-8 file with one stray byte (a Latin-1 letter pasted in) opens as UTF-8, and saving it
// never re-encodes the whole file: the user is asked, and lines not edited keep their bytes.
TEST_F(FileSafetyTest, AFileThatIsNotQuiteItsEncodingIsNeverReEncodedSilently) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString shownLine1;
        QString typed;  // appended to the first line
        QByteArray savedAfterYes;
    };
    const Case cases[] = {
        {"UTF-8 with a stray byte", "o.Diaa \xE0\xAC\x93\ncaf\xE9\n", QStringLiteral("o.Diaa \u0B13"),
         QStringLiteral(" ka"), "o.Diaa \xE0\xAC\x93 ka\ncaf\xE9\n"},
        {"Windows-1252 given a character it lacks", "caf\xE9\nka\n", QStringLiteral("caf\u00E9"),
         QStringLiteral(" \u0B15"), "caf\xC3\xA9 \xE0\xAC\x95\nka\n"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("mixed-%1.txt").arg(++n));
        ASSERT_TRUE(writeBytes(file, c.bytes));
        frmNotePad* d = open(file);
        // The pane joins lines with CR LF whatever the file used, so the first line is the text
        // before the first CR LF.
        EXPECT_EQ(d->Text1->text().section(QStringLiteral("\r\n"), 0, 0), c.shownLine1);
        QTextCursor end(d->Text1->document());
        end.movePosition(QTextCursor::Start);
        // Start, then EndOfBlock, places the cursor at the end of the first line. The typed text
        // joins only that line.
        end.movePosition(QTextCursor::EndOfBlock);
        end.insertText(c.typed);

        ui.messages.clear();
        // No leaves every byte on disk as it was and keeps the document modified.
        ui.answerMessage(UiServices::Button::No);
        d->mnuFileSave->trigger();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("UTF-8")));
        EXPECT_EQ(ui.messages[0].buttons, UiServices::Buttons::YesNoSafe);
        EXPECT_EQ(readBytes(file), c.bytes);
        EXPECT_TRUE(modified(d));

        // Yes writes the file. The hex form shows which byte differs when the check fails.
        ui.answerMessage(UiServices::Button::Yes);
        d->mnuFileSave->trigger();
        EXPECT_EQ(readBytes(file).toHex(' '), c.savedAfterYes.toHex(' '));
        EXPECT_FALSE(modified(d));
    }
}

// A name that is not UTF-8 (an old Latin-1 name) opens from the command line, saves to the
// same bytes and comes back from the recent list.
TEST_F(FileSafetyTest, ANameThatIsNotUtf8OpensSavesAndIsRemembered) {
    // The name is built as raw bytes, not through QString, so it can hold a byte that is not valid
    // UTF-8.
    const QByteArray name = QFile::encodeName(dir.path()) + "/caf\xE9.txt";
    {
        // Created through POSIX open, so the name on disk has exactly those bytes.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "ka", 2), 2);
        ::close(fd);
    }
    // The QString form of the byte name that the app is given.
    const QString path = decodeFileName(name);
    mdi->OpenFiles({path});
    // The text after << is evaluated only when the check fails, so messages[0] is read only when a
    // message exists.
    EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].text.toStdString();
    frmNotePad* d = mdi->activeDocument();
    // A new window was opened for the file.
    ASSERT_NE(d, doc(1));
    EXPECT_EQ(d->Text1->text(), QStringLiteral("ka"));
    d->Text1->setText(QStringLiteral("kha"));
    d->mnuFileSave->trigger();
    EXPECT_TRUE(ui.messages.empty());
    struct stat st {};
    ASSERT_EQ(::stat(name.constData(), &st), 0);
    // The 3 bytes of "kha" went to the file under its original byte name.
    EXPECT_EQ(st.st_size, 3);
    // Nothing else was left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path().toStdString()),
                            std::filesystem::directory_iterator()),
              1);

    // The list keeps the name's bytes; the item opens the same file again.
    EXPECT_EQ(storedRecentFiles().value(0), path);
    ui.answerMessage(UiServices::Button::No);
    d->requestClose();
    // The menus are rebuilt from the stored list after the close. Item 1 is the newest entry.
    mdi->LoadRecentFileMenus();
    mdi->mnuRecentFile[1]->trigger();
    ASSERT_NE(mdi->activeDocument(), nullptr);
    EXPECT_EQ(mdi->activeDocument()->Text1->text(), QStringLiteral("kha"));
}
