// Recovery copies in the real program: written when typing pauses, removed on save and close,
// offered back after a run that stopped, never taken from a program still running.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QStatusBar>
#include <QTest>
#include <cerrno>
#include <cstring>

#include "AtomicFileWrite.h"

#include "AppFixture.h"
#include "DocumentRecovery.h"
#include "TestFiles.h"

namespace {

// Every copy file under the recovery folder, whoever wrote it.
QStringList copyFiles() {
    QStringList files;
    QDirIterator it(RecoveryStore::defaultFolder(), {QStringLiteral("*.copy")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    files.sort();
    return files;
}

RecoveryCopy readCopy(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return {};
    return decodeRecoveryCopy(in.readAll()).value_or(RecoveryCopy{});
}

const QString kQuestionStart = QStringLiteral("These documents were not saved when Tamberlo last stopped:\r\n");
const QString kQuestionEnd = QStringLiteral("\r\n\r\nDo you want to restore them?");

}  // namespace

class RecoveryTest : public AppFixture {
protected:
    DocumentRegistry& registry() { return mdi->state().registry; }
    bool modified(frmNotePad* d) { return registry().DocumentStates[d->slot()].IsModified; }
    // Where a slot's copy is, once the copies asked for so far are written.
    QString copyOfSlot(int slot) {
        mdi->recovery().waitForWrites();
        return mdi->recovery().store().fileOf(slot);
    }
    QStringList copies() {
        mdi->recovery().waitForWrites();
        return copyFiles();
    }
    // Waits for the copy of a slot to appear (or go), for a little more than the copy's delay.
    bool waitForCopy(int slot, bool present) {
        return QTest::qWaitFor([&] { return QFile::exists(copyOfSlot(slot)) == present; },
                               DocumentRecovery::kDelayMs + 3000);
    }
    // A new main window, started as the program starts, on the same data folder.
    void restart() {
        mdi.reset();
        QApplication::processEvents();
        mdi = std::make_unique<frmMDI>(ui);
        mdi->startUp();
    }
    // A bound document and an untitled one, both modified, with their copies written; then the
    // run ends without them being decided (as when the process is killed).
    void leaveCopies() {
        ASSERT_TRUE(writeBytes(file, "ka\nkha\n"));
        ui.answerFile(file);
        doc(1)->mnuFileOpen->trigger();
        frmNotePad* opened = doc(2);
        type(opened->Text1, QStringLiteral("ga "));
        openedText = opened->Text1->text();
        mdi->NewDocument();
        doc(3)->Text1->setText(QStringLiteral("navaa lekhaa"));
        ASSERT_TRUE(waitForCopy(2, true));
        ASSERT_TRUE(waitForCopy(3, true));
        ui.messages.clear();
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lekha.txt"));
    QString openedText;
};

TEST_F(RecoveryTest, ACopyIsWrittenWhenTypingPausesAndRemovedOnSave) {
    frmNotePad* d = doc(1);
    activate(d);
    type(d->Text1, QStringLiteral(" ka"));
    // Not at every key: only once the typing has paused.
    EXPECT_FALSE(QFile::exists(copyOfSlot(1)));
    ASSERT_TRUE(waitForCopy(1, true));
    RecoveryCopy copy = readCopy(copyOfSlot(1));
    EXPECT_EQ(copy.caption, QStringLiteral("Untitled"));
    EXPECT_EQ(copy.text, d->Text1->text());
    EXPECT_TRUE(copy.filePath.isEmpty());

    const QString file = dir.filePath(QStringLiteral("saved.txt"));
    ui.answerFile(file);
    d->mnuFileSave->trigger();
    EXPECT_FALSE(QFile::exists(copyOfSlot(1)));
    EXPECT_TRUE(copies().isEmpty());

    // Changed again, then closed without saving: the copy goes with the window.
    type(d->Text1, QStringLiteral(" kha"));
    ASSERT_TRUE(waitForCopy(1, true));
    EXPECT_EQ(readCopy(copyOfSlot(1)).filePath, file);
    ui.answerMessage(UiServices::Button::No);
    d->requestClose();
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(RecoveryTest, NoCopyForADocumentThatIsNotModified) {
    const QString file = dir.filePath(QStringLiteral("opened.txt"));
    ASSERT_TRUE(writeBytes(file, "ka"));
    ui.answerFile(file);
    doc(1)->mnuFileOpen->trigger();
    mdi->NewDocument();
    QTest::qWait(DocumentRecovery::kDelayMs + 500);
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(RecoveryTest, YesRestoresEachCopyAsAModifiedDocument) {
    leaveCopies();
    ui.answerChoice(QStringLiteral("Restore"));
    restart();
    ASSERT_EQ(ui.choices.size(), 1u);
    EXPECT_EQ(ui.choices[0].text,
              kQuestionStart + QStringLiteral("\r\n") + file + QStringLiteral("\r\nUntitled:3") + kQuestionEnd);
    EXPECT_EQ(ui.choices[0].choices,
              (QStringList{QStringLiteral("&Restore"), QStringLiteral("&Delete"), QStringLiteral("&Later")}));
    EXPECT_EQ(ui.choices[0].defaultChoice, 0);
    EXPECT_EQ(ui.choices[0].escapeChoice, 2);

    ASSERT_EQ(registry().upperBound(), 3);
    frmNotePad* restored = doc(2);
    EXPECT_EQ(restored->caption(), file.toUpper());
    EXPECT_EQ(restored->document().file().path, file);
    EXPECT_EQ(restored->document().file().lineBreak, QStringLiteral("\n"));
    EXPECT_EQ(restored->Text1->text(), openedText);
    EXPECT_TRUE(modified(restored));
    EXPECT_FALSE(restored->txtOutput->text().isEmpty());
    frmNotePad* untitled = doc(3);
    EXPECT_EQ(untitled->caption(), QStringLiteral("Untitled:3"));
    EXPECT_EQ(untitled->Text1->text(), QStringLiteral("navaa lekhaa"));
    EXPECT_TRUE(modified(untitled));
    // The restored documents have copies of this run at once; the old ones are gone.
    EXPECT_EQ(copies(), (QStringList{copyOfSlot(2), copyOfSlot(3)}));

    // Save writes the file the copy came from, which nobody changed since.
    restored->mnuFileSave->trigger();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(readBytes(file), openedText.toLatin1().replace("\r\n", "\n"));
    EXPECT_EQ(copies(), QStringList{copyOfSlot(3)});
}

TEST_F(RecoveryTest, DeleteConfirmedDeletesTheCopies) {
    leaveCopies();
    ui.answerChoice(QStringLiteral("Delete"));
    ui.answerChoice(QStringLiteral("Delete"));
    restart();
    ASSERT_EQ(ui.choices.size(), 2u);
    EXPECT_EQ(ui.choices[1].text, QStringLiteral("The unsaved text of 2 documents will be lost."));
    // Losing text is never the default.
    EXPECT_EQ(ui.choices[1].defaultChoice, 1);
    EXPECT_EQ(ui.choices[1].escapeChoice, 1);
    EXPECT_EQ(registry().upperBound(), 1);
    EXPECT_TRUE(copies().isEmpty());
    restart();
    EXPECT_EQ(ui.choices.size(), 2u);
    EXPECT_TRUE(ui.allAnswersUsed());
}

// Esc on the question, Esc on the confirmation of Delete, and Later: one keypress never loses text.
TEST_F(RecoveryTest, EscapeOrLaterKeepsTheCopiesAndAsksAgain) {
    leaveCopies();
    const QStringList left = copies();
    ASSERT_EQ(left.size(), 2u);
    struct Case {
        std::vector<std::optional<QString>> answers;
    };
    const Case cases[] = {
        {{std::nullopt}},
        {{QStringLiteral("Later")}},
        {{QStringLiteral("Delete"), std::nullopt}},
        {{QStringLiteral("Delete"), QStringLiteral("Cancel")}},
    };
    for (const Case& c : cases) {
        for (const auto& answer : c.answers) ui.answerChoice(answer);
        const std::size_t asked = ui.choices.size();
        restart();
        EXPECT_EQ(ui.choices.size(), asked + c.answers.size());
        EXPECT_TRUE(ui.choices[asked].text.startsWith(kQuestionStart));
        EXPECT_EQ(registry().upperBound(), 1);
        EXPECT_EQ(copyFiles(), left);
    }
    ui.answerChoice(QStringLiteral("Restore"));
    restart();
    EXPECT_EQ(registry().upperBound(), 3);
    EXPECT_EQ(doc(3)->Text1->text(), QStringLiteral("navaa lekhaa"));
}

namespace {

ssize_t fullDisk(int, const void*, size_t) {
    errno = ENOSPC;
    return -1;
}

}  // namespace

// A writer who types a key every half second never pauses for two seconds: the copy must still
// be written, at most two seconds after the first change.
TEST_F(RecoveryTest, SteadyTypingGetsACopyEveryTwoSeconds) {
    frmNotePad* d = doc(1);
    activate(d);
    QElapsedTimer clock;
    clock.start();
    QString firstCopied;
    while (clock.elapsed() < 3 * DocumentRecovery::kDelayMs) {
        type(d->Text1, QStringLiteral("k"));
        QTest::qWait(500);
        if (firstCopied.isEmpty() && QFile::exists(copyOfSlot(1))) {
            firstCopied = readCopy(copyOfSlot(1)).text;
            EXPECT_LE(clock.elapsed(), DocumentRecovery::kDelayMs + 1000);
        }
    }
    ASSERT_FALSE(firstCopied.isEmpty()) << "no copy in " << clock.elapsed() << " ms of typing";
    // Later copies follow while the typing goes on.
    EXPECT_NE(readCopy(copyOfSlot(1)).text, firstCopied);
}

TEST_F(RecoveryTest, ACopyThatCannotBeWrittenIsToldOnceRetriedAndMarked) {
    frmNotePad* d = doc(1);
    activate(d);
    type(d->Text1, QStringLiteral(" ka"));
    ASSERT_TRUE(waitForCopy(1, true));
    const QString copyFile = copyOfSlot(1);
    const QString copied = readCopy(copyFile).text;
    ASSERT_EQ(copied, d->Text1->text());
    {
        ScopedWriteCalls full(WriteCalls{fullDisk, ::fsync});
        ui.answerMessage(UiServices::Button::Ok);
        type(d->Text1, QStringLiteral(" kha"));
        // Told once, however often it is tried again.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ui.messages.empty(); }, DocumentRecovery::kDelayMs + 3000));
        type(d->Text1, QStringLiteral(" ga"));
        QTest::qWait(2 * DocumentRecovery::kDelayMs + 500);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, QStringLiteral("Unsaved changes can't be kept safe: ") +
                                           QString::fromLocal8Bit(std::strerror(ENOSPC)));
        EXPECT_EQ(ui.messages[0].icon, UiServices::Icon::Warning);
        EXPECT_TRUE(mdi->statusBar()->currentMessage().startsWith(QStringLiteral("Unsaved changes can't be kept safe")));
        // The copy on disk is the old one, and says so if it is ever offered.
        mdi->recovery().waitForWrites();
        EXPECT_EQ(readCopy(copyFile).text, copied);
        EXPECT_EQ(modeOf(copyFile), mode_t(0400));
    }
    // The disk has room again: without another key, the latest text reaches the copy.
    ASSERT_TRUE(QTest::qWaitFor([&] { return readCopy(copyFile).text == d->Text1->text(); },
                                DocumentRecovery::kDelayMs + 3000));
    EXPECT_EQ(modeOf(copyFile), mode_t(0600));
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(RecoveryTest, TheQuestionSaysWhichCopiesMayBeOutOfDateAndWhichCannotBeRead) {
    leaveCopies();
    // The bound document's copy could not be updated before the run ended.
    mdi->recovery().waitForWrites();
    ASSERT_TRUE(setMode(copyOfSlot(2), 0400));
    const QString unreadable = QFileInfo(copyOfSlot(2)).dir().filePath(QStringLiteral("7.copy"));
    ASSERT_TRUE(writeBytes(unreadable, "from another version"));
    ui.answerChoice(QStringLiteral("Restore"));
    restart();
    ASSERT_EQ(ui.choices.size(), 1u);
    EXPECT_EQ(ui.choices[0].text,
              kQuestionStart + QStringLiteral("\r\n") + file +
                  QStringLiteral(" (may be out of date: later changes could not be kept)\r\nUntitled:3\r\n") +
                  unreadable + QStringLiteral(" (can't be read by this version of Tamberlo; kept)") + kQuestionEnd);
    EXPECT_EQ(registry().upperBound(), 3);
    EXPECT_EQ(readBytes(unreadable), QByteArray("from another version"));
}

// The editor killed in the middle of its work: a real child process.
class CrashRecoveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearStoredSettings();
        clearRecoveryCopies();
    }
    void TearDown() override {
        if (child.state() != QProcess::NotRunning) {
            child.kill();
            child.waitForFinished(10000);
        }
        frame.reset();
        QApplication::processEvents();
        clearRecoveryCopies();
    }
    ScriptedUiServices ui;
    QProcess child;
    QTemporaryDir dir;
    std::unique_ptr<frmMDI> frame;
};

TEST_F(CrashRecoveryTest, TheTextOfAKilledEditorComesBack) {
    const QString file = dir.filePath(QStringLiteral("lekha.txt"));
    ASSERT_TRUE(writeBytes(file, "ka"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(RECOVERY_CHILD), {file});
    ASSERT_TRUE(child.waitForReadyRead(60000)) << child.errorString().toStdString();
    EXPECT_EQ(child.readAllStandardOutput(), QByteArray("typed\n"));
    ASSERT_TRUE(QTest::qWaitFor([] { return copyFiles().size() == 2; }, 20000));

    // A second program starting while the first still runs is offered nothing and takes nothing.
    {
        frmMDI other(ui);
        other.startUp();
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_TRUE(ui.choices.empty());
    }
    EXPECT_EQ(copyFiles().size(), 2u);

    child.kill();
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    EXPECT_FALSE(child.readAllStandardError().contains("unexpected message"));

    ui.answerChoice(QStringLiteral("Restore"));
    frame = std::make_unique<frmMDI>(ui);
    frame->startUp();
    ASSERT_EQ(ui.choices.size(), 1u);
    EXPECT_EQ(ui.choices[0].text, kQuestionStart + QStringLiteral("\r\nUntitled\r\n") + file + kQuestionEnd);
    DocumentRegistry& registry = frame->state().registry;
    ASSERT_EQ(registry.upperBound(), 3);
    frmNotePad* untitled = registry.existingWindow(2);
    EXPECT_EQ(untitled->caption(), QStringLiteral("Untitled"));
    EXPECT_EQ(untitled->Text1->text(), QStringLiteral("eThaare lekhantu ka kha"));
    EXPECT_TRUE(registry.DocumentStates[2].IsModified);
    frmNotePad* bound = registry.existingWindow(3);
    EXPECT_EQ(bound->caption(), file.toUpper());
    EXPECT_EQ(bound->document().file().path, file);
    EXPECT_EQ(bound->Text1->text(), QStringLiteral("ka\r\nnavaa dhaaDi"));
    EXPECT_TRUE(registry.DocumentStates[3].IsModified);
    EXPECT_EQ(readBytes(file), QByteArray("ka"));  // nothing was written behind the user's back
}
