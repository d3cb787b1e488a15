/*
 * Tests for the recent-files list: each file opened through File > Open or saved under a new name
 * is pushed onto numbered keys in the "Recent Files" settings group, and each window's File menu
 * is refilled from those keys. The fixture builds files in a temporary folder, scripts the dialog
 * answers through ui, and reads or writes the stored keys directly. That lets tests set up a store
 * by hand, including odd ones, before calling LoadRecentFileMenus. Menus are compared by their
 * visible items only, read back through RecentFiles::pathOf.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTemporaryDir>

#include "AppFixture.h"
#include "MdiBackground.h"
#include "RecentFileList.h"
#include "RecentFiles.h"
#include "TestFiles.h"

class RecentFilesTest : public AppFixture {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    DocumentRegistry& registry() { return mdi->state().registry; }

    // A file that exists, chosen through File > Open.
    void openNew(const QString& name, const QByteArray& bytes = "ka") {
        // The file is written before the scripted answer so the dialog names a file that exists; a
        // failed ASSERT here returns from this helper only, not from the test.
        ASSERT_TRUE(writeBytes(path(name), bytes));
        ui.answerFile(path(name));
        mdi->PromptAndOpenFile();
    }
    // The keys of the section as stored, with their values.
    static QMap<QString, QString> stored() {
        // Reads the raw keys rather than the parsed list, so tests can check key names and how
        // many keys there are.
        QSettings settings;
        settings.beginGroup(QStringLiteral("Recent Files"));
        QMap<QString, QString> pairs;
        for (const QString& key : settings.childKeys()) pairs[key] = settings.value(key).toString();
        return pairs;
    }
    // Sets only the given keys and leaves any others in the group as they are; empty values are
    // written as given.
    static void store(const QList<std::pair<QString, QString>>& pairs) {
        QSettings settings;
        settings.beginGroup(QStringLiteral("Recent Files"));
        for (const auto& [key, value] : pairs) settings.setValue(key, value);
    }
    // The paths a File menu shows, in order; "-" for the visible separator.
    static QStringList shown(const std::vector<QAction*>& items) {
        // Hidden items are skipped, so unused items past the end of the list never appear in the
        // result.
        QStringList out;
        for (QAction* item : items) {
            if (!item->isVisible()) continue;
            out << (item->isSeparator() ? QStringLiteral("-") : RecentFiles::pathOf(item));
        }
        return out;
    }

    QTemporaryDir dir;
};

TEST_F(RecentFilesTest, AnEmptyStoreShowsNoItems) {
    // With the fixture's first document this gives two document windows besides the main window,
    // and all three menus are checked.
    mdi->NewDocument();
    mdi->LoadRecentFileMenus();
    EXPECT_TRUE(shown(mdi->mnuRecentFile).isEmpty());
    EXPECT_TRUE(shown(doc(1)->mnuRecentFile).isEmpty());
    EXPECT_TRUE(shown(doc(2)->mnuRecentFile).isEmpty());
    // A hidden item keeps its placeholder text.
    EXPECT_EQ(mdi->mnuRecentFile[1]->text(), QStringLiteral("RecentFile1"));
}

TEST_F(RecentFilesTest, TheFourLastFilesMostRecentFirstInEveryMenu) {
    // Each open pushes its path to the front, so the last file opened comes first.
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"}) openNew(QString::fromLatin1(name));
    const QStringList four = {path("d.txt"), path("c.txt"), path("b.txt"), path("a.txt")};
    EXPECT_EQ(storedRecentFiles(), four);
    const QMap<QString, QString> keys = stored();
    EXPECT_EQ(keys.keys(), (QStringList{"RecentFile1", "RecentFile2", "RecentFile3", "RecentFile4"}));
    EXPECT_EQ(keys.value("RecentFile1"), path("d.txt"));

    // A fifth file drops the oldest, a.txt, and the store still holds four keys.
    openNew(QStringLiteral("e.txt"));
    const QStringList five = {path("e.txt"), path("d.txt"), path("c.txt"), path("b.txt")};
    EXPECT_EQ(storedRecentFiles(), five);
    EXPECT_EQ(stored().size(), 4);
    // Every open window shows entry n at item n, under the separator.
    EXPECT_EQ(shown(mdi->mnuRecentFile), QStringList{"-"} + five);
    registry().forEachOpen([&](int slot, frmNotePad* window) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(shown(window->mnuRecentFile), QStringList{"-"} + five);
        // Item n shows entry n - 1 of the list, because item 0 is the separator.
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(window->mnuRecentFile[n]->text(), five[n - 1]);
    });
    // The menu has an item 5, but with only four entries it stays hidden.
    EXPECT_FALSE(mdi->mnuRecentFile[5]->isVisible());
}

TEST_F(RecentFilesTest, AListedPathKeepsItsPlaceButTheMenusAreRefilled) {
    openNew(QStringLiteral("a.txt"));
    openNew(QStringLiteral("b.txt"));
    mdi->NewDocument();
    frmNotePad* fresh = mdi->activeDocument();
    EXPECT_TRUE(shown(fresh->mnuRecentFile).isEmpty());  // New shows none until the next refill
    // a.txt is already listed, so opening it again keeps b.txt first; the refill still fills the
    // fresh window's menu.
    ui.answerFile(path("a.txt"));
    mdi->PromptAndOpenFile();
    EXPECT_EQ(storedRecentFiles(), (QStringList{path("b.txt"), path("a.txt")}));
    EXPECT_EQ(shown(fresh->mnuRecentFile), (QStringList{"-", path("b.txt"), path("a.txt")}));
}

TEST_F(RecentFilesTest, APathInOtherLettersIsANewEntry) {
    openNew(QStringLiteral("notes.txt"));
    // The lookup compares paths letter for letter, so an upper-case spelling of a listed path is
    // not found.
    EXPECT_TRUE(mdi->recentFiles().IsInRecentMenu(path("notes.txt")));
    EXPECT_FALSE(mdi->recentFiles().IsInRecentMenu(path("NOTES.TXT")));
    // Save As keeping the preset offers the caption, the path in upper case.
    // Here the folders of that path do not exist in upper case, so the write fails; the path is
    // remembered all the same.
    frmNotePad* d = mdi->activeDocument();
    // The caption is given back unchanged as the Save As answer; the Ok answer covers the warning
    // about the failed write.
    ui.answerFile(d->caption());
    ui.answerMessage(UiServices::Button::Ok);
    d->mnuFileSaveAs->trigger();
    ASSERT_EQ(ui.dialogs.back().preset, path("notes.txt").toUpper());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, UiServices::Icon::Warning);
    // The upper-case path goes to the front even though nothing was written.
    EXPECT_EQ(storedRecentFiles(), (QStringList{path("notes.txt").toUpper(), path("notes.txt")}));
}

TEST_F(RecentFilesTest, ChoosingAnItemOpensTheFileWithoutSizeCheckAndKeepsTheOrder) {
    ui.answerMessage(UiServices::Button::Ok);
    // 70000 bytes is over what File > Open accepts; its message is answered with Ok and nothing is
    // added to the list.
    openNew(QStringLiteral("large.txt"), QByteArray(70000, 'k'));
    ASSERT_EQ(ui.messages.size(), 1u);  // too large for the Open command...
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("The file is too large to open."));
    ui.messages.clear();
    EXPECT_FALSE(mdi->recentFiles().IsInRecentMenu(path("large.txt")));
    // ...but a listed file opens whatever its size.
    openNew(QStringLiteral("small.txt"));
    // large.txt was never pushed, so it is put into the store directly and the menus are reloaded
    // from it.
    store({{"RecentFile1", path("large.txt")}, {"RecentFile2", path("small.txt")}});
    mdi->LoadRecentFileMenus();
    // Choosing an item opens the file in a new slot, one past the last one.
    const int lastSlot = registry().upperBound();
    doc(1)->mnuRecentFile[1]->trigger();
    frmNotePad* large = mdi->activeDocument();
    EXPECT_EQ(registry().upperBound(), lastSlot + 1);
    EXPECT_EQ(large->caption(), path("large.txt").toUpper());
    EXPECT_EQ(large->Text1->textLength(), 70000);
    EXPECT_EQ(shown(large->mnuRecentFile), (QStringList{"-", path("large.txt"), path("small.txt")}));
    // From the main window's menu too; the order stays.
    mdi->mnuRecentFile[2]->trigger();
    EXPECT_EQ(mdi->activeDocument()->caption(), path("small.txt").toUpper());
    EXPECT_EQ(storedRecentFiles(), (QStringList{path("large.txt"), path("small.txt")}));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(RecentFilesTest, RefillingNeverBringsAClosedWindowBack) {
    mdi->NewDocument();
    mdi->NewDocument();
    // Closing slot 2 lets the next open take it again; the same happens twice, so slot 2 ends
    // closed and only windows 1 and 3 remain.
    doc(2)->requestClose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    openNew(QStringLiteral("a.txt"));  // takes slot 2 again
    doc(2)->requestClose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    openNew(QStringLiteral("b.txt"));
    doc(2)->requestClose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The refill must skip the closed slot instead of bringing its window back.
    mdi->LoadRecentFileMenus();
    EXPECT_EQ(registry().existingWindow(2), nullptr);
    EXPECT_TRUE(registry().DocumentStates[2].IsClosed);
    EXPECT_EQ(mdi->mdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(shown(doc(3)->mnuRecentFile), (QStringList{"-", path("b.txt"), path("a.txt")}));
}

TEST_F(RecentFilesTest, PushMovesEntriesDownAndSkipsEmptyOnes) {
    // Each entry moves down one place, but an empty source is not copied: 4 takes c from 3, 3
    // keeps c because 2 is empty, 2 takes a, 1 takes p, and d is gone.
    store({{"RecentFile1", "a"}, {"RecentFile2", ""}, {"RecentFile3", "c"}, {"RecentFile4", "d"}});
    mdi->recentFiles().PushRecentFile(QStringLiteral("p"));
    const QMap<QString, QString> keys = stored();
    EXPECT_EQ(keys.value("RecentFile1"), QStringLiteral("p"));
    EXPECT_EQ(keys.value("RecentFile2"), QStringLiteral("a"));
    EXPECT_EQ(keys.value("RecentFile3"), QStringLiteral("c"));  // the empty entry was not copied
    EXPECT_EQ(keys.value("RecentFile4"), QStringLiteral("c"));
}

TEST_F(RecentFilesTest, AStoreEditedFromOutsideBreaksNothing) {
    const QString missing = path("gone.txt");
    openNew(QStringLiteral("here.txt"));
    // The keys are read by their number, so RecentFile10 comes after RecentFile6; the empty
    // RecentFile2 is skipped and "Other" ends up last.
    store({{"RecentFile1", missing},
           {"RecentFile2", ""},
           {"RecentFile3", path("here.txt")},
           {"RecentFile10", "/ten"},
           {"RecentFile4", "/four"},
           {"RecentFile5", "/five"},
           {"RecentFile6", "/six"},
           {"Other", "/other"}});
    mdi->LoadRecentFileMenus();
    // By number, not by name; the empty value is no entry; five items, the rest left out.
    EXPECT_EQ(storedRecentFiles(),
              (QStringList{missing, path("here.txt"), "/four", "/five", "/six", "/ten", "/other"}));
    const QStringList five = {"-", missing, path("here.txt"), "/four", "/five", "/six"};
    EXPECT_EQ(shown(mdi->mnuRecentFile), five);
    EXPECT_EQ(shown(mdi->activeDocument()->mnuRecentFile), five);

    // A listed file that is gone: its message, and the entry stays.
    ui.answerMessage(UiServices::Button::Ok);
    const int lastSlot = registry().upperBound();
    // The missing file gives its message, no slot is used, and the entry stays in the store.
    mdi->mnuRecentFile[1]->trigger();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Can't open file: ") + missing);
    EXPECT_EQ(registry().upperBound(), lastSlot);
    EXPECT_EQ(stored().value("RecentFile1"), missing);

    // A start with this store fills the first window's menu.
    ScriptedUiServices otherUi;
    // A second main window on the same settings fills its menus from the store at startup.
    frmMDI other(otherUi);
    other.startUp();
    EXPECT_EQ(shown(other.mnuRecentFile), five);
    EXPECT_EQ(shown(other.registry().window(1)->mnuRecentFile), five);
}

TEST_F(RecentFilesTest, ACaptionShowsThePathLiterally) {
    openNew(QStringLiteral("Tom & Jerry.txt"), "tom");
    // Qt reads & in an action text as a mnemonic marker, so the text doubles it while pathOf gives
    // the path back as stored.
    QAction* item = doc(1)->mnuRecentFile[1];
    EXPECT_EQ(item->text(), path("Tom && Jerry.txt"));
    EXPECT_EQ(RecentFiles::pathOf(item), path("Tom & Jerry.txt"));
    EXPECT_TRUE(mdi->recentFiles().IsInRecentMenu(path("Tom & Jerry.txt")));
    item->trigger();
    EXPECT_EQ(mdi->activeDocument()->Text1->text(), QStringLiteral("tom"));
    EXPECT_EQ(storedRecentFiles(), QStringList{path("Tom & Jerry.txt")});
}

TEST_F(RecentFilesTest, OpeningFromTheListBringsHiddenEditButtonsBack) {
    openNew(QStringLiteral("a.txt"));
    // Closing both document windows leaves none open, which hides the edit buttons.
    doc(1)->requestClose();
    doc(2)->requestClose();
    ASSERT_TRUE(mdi->state().EditButtonsHidden);
    // The last window's close refilled the main window's menu.
    EXPECT_EQ(shown(mdi->mnuRecentFile), (QStringList{"-", path("a.txt")}));
    // Opening from the main window's menu with no document open must show the edit buttons again.
    mdi->mnuRecentFile[1]->trigger();
    EXPECT_TRUE(registry().HasOpenDocuments());
    EXPECT_FALSE(mdi->state().EditButtonsHidden);
    for (ImageButton* button : mdi->picToolbar()->editButtons()) EXPECT_TRUE(button->isVisible());
}
