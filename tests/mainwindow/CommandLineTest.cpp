// `tamberlo [FILE...]`, --help and --version, and files opened from the command line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "AppFixture.h"
#include "CommandLine.h"
#include "MdiBackground.h"
#include "RecentFileList.h"
#include "TestFiles.h"

// Table-driven check of parseCommandLine: each row gives the arguments and the action, files and
// error expected back. The rows show that Help or Version wins wherever it stands, even after a
// file or an unknown option. They also show that "--" makes every later argument a file and that a
// lone "-" is a file. Without help or version, the first unknown option gives Error naming it, and
// the files read before it are kept.
TEST(CommandLineTest, ParsesFilesAndOptions) {
    using A = CommandLine::Action;
    struct Case {
        QStringList args;
        A action;
        QStringList files;
        QString error;
    };
    const Case cases[] = {
        {{}, A::Run, {}, {}},
        {{"notes.txt", "odia/lekha"}, A::Run, {"notes.txt", "odia/lekha"}, {}},
        {{"--help"}, A::Help, {}, {}},
        {{"-h"}, A::Help, {}, {}},
        {{"--version"}, A::Version, {}, {}},
        {{"a.txt", "--version"}, A::Version, {}, {}},
        {{"-x", "--help"}, A::Help, {}, {}},
        {{"--", "--help", "-x"}, A::Run, {"--help", "-x"}, {}},
        {{"-"}, A::Run, {"-"}, {}},
        {{"a.txt", "--bogus", "-y"}, A::Error, {"a.txt"}, "unknown option: --bogus"},
    };
    for (const Case& c : cases) {
        // Tags any failure with the row's arguments joined by spaces, so a failing row can be told
        // apart from the others.
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const CommandLine line = parseCommandLine(c.args);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.files, c.files);
        // Compared as std::string so that a mismatch is printed as readable text.
        EXPECT_EQ(line.error.toStdString(), c.error.toStdString());
    }
}

// Runs the built program once with --help and once with --version, each with no display in its
// environment. Each run must exit normally with code 0 and print exactly commandLineUsage() or
// commandLineVersion().
TEST(CommandLineTest, HelpAndVersionNeedNoDisplay) {
    struct Case {
        QString option;
        QString output;
    };
    for (const Case& c : {Case{"--help", commandLineUsage()}, Case{"--version", commandLineVersion()}}) {
        SCOPED_TRACE(c.option.toStdString());
        QProcess editor;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM removed the child has no display to
        // reach, so a pass shows both options print and exit before any window is needed.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(name));
        editor.setProcessEnvironment(env);
        editor.start(QStringLiteral(TAMBERLO_EXE), {c.option});
        // Stops this case after 30 seconds instead of reading output from a process that has not
        // finished.
        ASSERT_TRUE(editor.waitForFinished(30000));
        EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(editor.exitCode(), 0);
        // Standard output comes as bytes, decoded with the local 8-bit encoding before the
        // comparison.
        EXPECT_EQ(QString::fromLocal8Bit(editor.readAllStandardOutput()), c.output);
    }
    EXPECT_TRUE(commandLineUsage().startsWith(QStringLiteral("Usage: tamberlo [FILE...]\n")));
    EXPECT_EQ(commandLineVersion(), QStringLiteral("tamberlo 0.1.0\n"));
}

// Runs each test inside its own temporary folder. SetUp makes it current before AppFixture::SetUp,
// so relative names given later resolve inside it. TearDown restores the previous folder only
// after AppFixture::TearDown. The folder member outlives both, being built before SetUp and
// destroyed after TearDown.
class CommandLineFilesTest : public AppFixture {
protected:
    void SetUp() override {
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        AppFixture::SetUp();
    }
    void TearDown() override {
        AppFixture::TearDown();
        QDir::setCurrent(previous);
    }
    QTemporaryDir dir;
    QString previous;
};

// Four names go through one OpenFiles call: a readable file, a file too large to open, a file in a
// subfolder and a missing file. The two that open become documents 2 and 3. Each of the two
// failures uses one queued Ok answer and leaves one message, in call order. The recent files list
// the later-opened file first.
TEST_F(CommandLineFilesTest, EachFileOpensAsIfChosenInTheOpenDialog) {
    // canonicalPath resolves links in the temporary folder's path, so the expected names match the
    // full paths the documents are given.
    const QString here = QDir(dir.path()).canonicalPath();
    ASSERT_TRUE(writeBytes(QStringLiteral("lekha.txt"), "lekhantu"));
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("sub")));
    ASSERT_TRUE(writeBytes(QStringLiteral("sub/two.txt"), "dui"));
    ASSERT_TRUE(writeBytes(QStringLiteral("big.txt"), QByteArray(65001, 'k')));
    // Answers are queued before the call because OpenFiles shows its messages while it runs.
    ui.answerMessage(UiServices::Button::Ok);  // big.txt
    ui.answerMessage(UiServices::Button::Ok);  // missing.txt
    mdi->OpenFiles({QStringLiteral("lekha.txt"), QStringLiteral("big.txt"), QStringLiteral("sub/two.txt"),
                    QStringLiteral("missing.txt")});
    // Named by their full paths, as the Open dialog names them.
    ASSERT_NE(doc(2), nullptr);
    EXPECT_EQ(doc(2)->document().file().path, here + QStringLiteral("/lekha.txt"));
    EXPECT_EQ(doc(2)->caption(), (here + QStringLiteral("/lekha.txt")).toUpper());
    EXPECT_EQ(doc(2)->Text1->text(), QStringLiteral("lekhantu"));
    ASSERT_NE(doc(3), nullptr);
    EXPECT_EQ(doc(3)->document().file().path, here + QStringLiteral("/sub/two.txt"));
    // upperBound stays at 3, so neither refused file took a document slot.
    EXPECT_EQ(mdi->state().registry.upperBound(), 3);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("The file is too large to open."));
    EXPECT_EQ(ui.messages[1].text, QStringLiteral("Can't open file: ") + here + QStringLiteral("/missing.txt"));
    EXPECT_EQ(storedRecentFiles(),
              (QStringList{here + QStringLiteral("/sub/two.txt"), here + QStringLiteral("/lekha.txt")}));
}

// `tamberlo a.txt b.txt`: just the two files, from slot 1 on, and no new document beside them;
// the new document comes only when no file opens.
TEST_F(CommandLineFilesTest, FilesOnTheCommandLineTakeThePlaceOfTheNewDocument) {
    ASSERT_TRUE(writeBytes(QStringLiteral("a.txt"), "ka"));
    ASSERT_TRUE(writeBytes(QStringLiteral("b.txt"), "kha"));
    // Destroys the frame, handles pending events before a new frmMDI is built on the same ui, then
    // starts it up with the given files.
    auto restart = [&](const QStringList& files) {
        mdi.reset();
        QApplication::processEvents();
        mdi = std::make_unique<frmMDI>(ui);
        mdi->startUp(files);
    };
    // Clears messages from the fixture's own start, so the count below covers only this run.
    ui.messages.clear();
    ui.answerMessage(UiServices::Button::Ok);  // missing.txt
    // The missing name sits between the two files: a.txt still takes slot 1 and b.txt slot 2,
    // leaving no gap.
    restart({QStringLiteral("a.txt"), QStringLiteral("missing.txt"), QStringLiteral("b.txt")});
    const QString here = QDir(dir.path()).canonicalPath();
    ASSERT_NE(doc(1), nullptr);
    ASSERT_NE(doc(2), nullptr);
    EXPECT_EQ(doc(1)->document().file().path, here + QStringLiteral("/a.txt"));
    EXPECT_EQ(doc(1)->Tag(), QStringLiteral("1"));
    EXPECT_EQ(doc(1)->Text1->text(), QStringLiteral("ka"));
    EXPECT_EQ(doc(2)->document().file().path, here + QStringLiteral("/b.txt"));
    EXPECT_EQ(mdi->state().registry.upperBound(), 2);
    EXPECT_EQ(mdi->mdiArea()->subWindowList().size(), 2);
    // The last file opened is the active document.
    EXPECT_EQ(mdi->activeDocument(), doc(2));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(mdi->state().search.SearchDirection, 1);
    // The next new document is the second of the run.
    mdi->NewDocument();
    EXPECT_EQ(doc(3)->caption(), QStringLiteral("Untitled:3"));

    // None of them opens: the start-up document as without files.
    ui.messages.clear();
    ui.answerMessage(UiServices::Button::Ok);
    // With only a missing file, its message is shown and the frame falls back to the start-up
    // document in slot 1: unmodified, and the only slot in use.
    restart({QStringLiteral("missing.txt")});
    ASSERT_NE(doc(1), nullptr);
    EXPECT_EQ(doc(1)->caption(), QStringLiteral("Untitled"));
    EXPECT_EQ(doc(1)->Text1->text(), QStringLiteral("eThaare lekhantu"));
    EXPECT_FALSE(mdi->state().registry.DocumentStates[1].IsModified);
    EXPECT_EQ(mdi->state().registry.upperBound(), 1);
    EXPECT_EQ(ui.messages.size(), 1u);
}
