// The command table's contract, row by row: every row's item stands in the menus its layout
// names, with the row's caption and shortcuts; no window uses a shortcut twice; and an item
// chosen in a window's menu runs its command on the window its kind names, the window whose
// menu was used or the active document. Also the menus built from a table of the test's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <set>

#include "AppFixture.h"
#include "CommandMenus.h"
#include "MenuLayouts.h"
#include "TestFiles.h"
#include "Toolbar.h"

namespace {

QList<QAction*> itemsOf(QMenu* menu) {
    QList<QAction*> items;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        if (a->menu()) items += itemsOf(a->menu());
        else items << a;
    }
    return items;
}

// The item named `id` in one of the window's menus, as a user reaches it.
QAction* itemIn(const std::vector<QMenu*>& bar, const QString& id) {
    for (QMenu* menu : bar) {
        for (QAction* a : itemsOf(menu)) {
            if (a->objectName() == id) return a;
        }
    }
    return nullptr;
}

std::vector<QMenu*> frameBar(QMainWindow* frame) {
    std::vector<QMenu*> bar;
    for (QAction* a : frame->menuBar()->actions()) bar.push_back(a->menu());
    return bar;
}

class CommandTableTest : public AppFixture {
protected:
    // Every item the layout names stands in the window's menu of that name, in the layout's
    // order, with the caption and shortcuts the row (or the layout, where it differs) gives.
    void checkLayout(std::span<const MenuLayout> layout, const std::vector<QMenu*>& bar, std::set<QString>& placed) {
        ASSERT_EQ(bar.size(), layout.size());
        for (std::size_t m = 0; m < layout.size(); ++m) {
            const MenuLayout& menuLayout = layout[m];
            SCOPED_TRACE(menuLayout.id.toStdString());
            QMenu* menu = bar[m];
            ASSERT_EQ(menu->objectName(), menuLayout.id);
            EXPECT_EQ(menu->title(), menuLayout.title);
            QStringList expectedOrder;
            for (const MenuEntry& entry : menuLayout.entries) {
                if (entry.kind == MenuEntry::Kind::Item) expectedOrder << entry.id;
                if (entry.kind != MenuEntry::Kind::Item && entry.kind != MenuEntry::Kind::RecentFiles) continue;
                SCOPED_TRACE(entry.id.toStdString());
                const Command* row = mdi->commands().find(entry.id);
                ASSERT_NE(row, nullptr) << "the layout names a command without a row";
                placed.insert(row->id);
                if (entry.kind == MenuEntry::Kind::RecentFiles) {
                    // Five items, each running the row's command.
                    for (int n = 1; n <= 5; ++n) {
                        EXPECT_NE(itemIn({menu}, entry.id + QString::number(n)), nullptr);
                    }
                    continue;
                }
                QAction* item = itemIn({menu}, entry.id);
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->text(), entry.caption.value_or(row->caption));
                EXPECT_EQ(item->shortcuts(), entry.shortcuts.value_or(row->shortcuts));
                EXPECT_EQ(item->isCheckable(), static_cast<bool>(row->checkedWhen));
            }
            QStringList order;
            for (QAction* a : menu->actions()) {
                if (!a->isSeparator() && !a->menu() && expectedOrder.contains(a->objectName())) order << a->objectName();
            }
            EXPECT_EQ(order, expectedOrder);
        }
    }
};

}  // namespace

TEST_F(CommandTableTest, EveryRowStandsInTheMenusItsLayoutNamesWithItsCaptionAndShortcuts) {
    std::set<QString> placed;
    {
        SCOPED_TRACE("document window");
        checkLayout(documentMenuLayout(), doc(1)->menus(), placed);
    }
    doc(1)->closeConfirmed();
    QApplication::processEvents();
    ASSERT_EQ(mdi->menuBar()->actions().size(), 3);
    {
        SCOPED_TRACE("main window");
        checkLayout(frameMenuLayout(), frameBar(mdi.get()), placed);
    }
    // No row is left out of every menu, and a row with a picture has its toolbar button.
    for (const Command& row : mdi->commands().rows()) {
        EXPECT_TRUE(placed.contains(row.id)) << row.id.toStdString();
        if (!row.icon.isEmpty()) {
            EXPECT_NE(mdi->picToolbar()->button(row.icon), nullptr) << row.id.toStdString();
        }
    }
}

TEST_F(CommandTableTest, NoWindowUsesAShortcutTwice) {
    const auto check = [](const std::vector<QMenu*>& bar) {
        std::map<QKeySequence, QString> taken;
        for (QMenu* menu : bar) {
            for (QAction* item : itemsOf(menu)) {
                for (const QKeySequence& key : item->shortcuts()) {
                    const auto [at, fresh] = taken.emplace(key, item->objectName());
                    EXPECT_TRUE(fresh) << key.toString().toStdString() << ": " << at->second.toStdString() << " and "
                                       << item->objectName().toStdString();
                }
            }
        }
        return taken.size();
    };
    EXPECT_GT(check(doc(1)->menus()), 10u);
    doc(1)->closeConfirmed();
    QApplication::processEvents();
    EXPECT_GT(check(frameBar(mdi.get())), 0u);
}

// Items chosen in the menu of window A while window B is active.
TEST_F(CommandTableTest, EachCommandRunsOnTheWindowItsKindNames) {
    enum class Acts { OnWindowWhoseMenuWasUsed, OnActiveDocument };
    struct Case {
        const char* id;
        Acts acts;
        std::function<void(frmNotePad*)> prepare;  // each window, before
        std::function<QString(frmNotePad*)> observe;
    };
    const auto text = [](frmNotePad* w) { return w->Text1->text(); };
    const auto plainText = [](frmNotePad* w) {
        w->Text1->setText(QStringLiteral("abc"));
        w->Text1->setSelection(0, 0);
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Case cases[] = {
        {"mnuEditTime", Acts::OnWindowWhoseMenuWasUsed, plainText, text},
        {"mnuEditUndo", Acts::OnWindowWhoseMenuWasUsed,
         [](frmNotePad* w) {
             w->Text1->setText(QStringLiteral("abc"));
             w->Text1->setSelection(3, 0);
             w->Text1->setSelectedText(QStringLiteral("d"));
         },
         text},
        {"mnuOptionsLarger", Acts::OnWindowWhoseMenuWasUsed, [](frmNotePad*) {},
         [](frmNotePad* w) { return QString::number(w->VScroll1->value()); }},
        {"mnuFileSaveAs", Acts::OnWindowWhoseMenuWasUsed, [](frmNotePad*) {},
         [](frmNotePad* w) { return w->document().file().path; }},
        {"mnuEditSelectAll", Acts::OnActiveDocument, plainText,
         [](frmNotePad* w) { return QString::number(w->Text1->selLength()); }},
        {"mnuEditCut", Acts::OnActiveDocument,
         [](frmNotePad* w) {
             w->Text1->setText(QStringLiteral("abc"));
             w->Text1->setSelection(0, 1);
         },
         text},
        // Delete acts on the focus, which is in the active document here.
        {"mnuEditDelete", Acts::OnActiveDocument, plainText, text},
    };
    mdi->NewDocument();
    frmNotePad* a = doc(1);
    frmNotePad* b = doc(2);
    ASSERT_NE(b, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        c.prepare(a);
        c.prepare(b);
        activate(b);
        b->Text1->setFocus();
        const QString aBefore = c.observe(a);
        const QString bBefore = c.observe(b);
        if (QLatin1String(c.id) == QLatin1String("mnuFileSaveAs")) ui.answerFile(dir.filePath(QStringLiteral("a.txt")));
        QAction* item = itemIn(a->menus(), QString::fromLatin1(c.id));
        ASSERT_NE(item, nullptr);
        item->trigger();
        QApplication::processEvents();
        const bool onA = c.acts == Acts::OnWindowWhoseMenuWasUsed;
        EXPECT_NE(c.observe(onA ? a : b), onA ? aBefore : bBefore);
        EXPECT_EQ(c.observe(onA ? b : a), onA ? bBefore : aBefore);
    }
}

TEST_F(CommandTableTest, TheMainWindowsOwnItemsAndTheToolbarRunWithoutADocumentWindow) {
    // Close from a document's menu closes that window only.
    mdi->NewDocument();
    doc(1)->document().markUnmodified();
    doc(2)->document().markUnmodified();
    activate(doc(2));
    itemIn(doc(1)->menus(), QStringLiteral("mnuFileClose"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(doc(1), nullptr);
    ASSERT_NE(doc(2), nullptr);
    // The toolbar's Copy takes the active document's selection.
    doc(2)->Text1->setText(QStringLiteral("xyz"));
    doc(2)->Text1->setSelection(1, 2);
    QApplication::clipboard()->clear();
    QTest::mouseClick(mdi->picToolbar()->button(QStringLiteral("edit-copy")), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("yz"));

    doc(2)->closeConfirmed();
    QApplication::processEvents();
    // With no document open, the main window's New makes one.
    itemIn(frameBar(mdi.get()), QStringLiteral("mnuFileNew"))->trigger();
    EXPECT_TRUE(mdi->state().registry.HasOpenDocuments());
}

TEST(CommandMenusTest, ItemsRunTheirRowForTheirWindowWhileTheRowAllowsIt) {
    bool allowed = false;
    std::vector<CommandChoice> runs;
    CommandTable table;
    ASSERT_TRUE(table.add({.id = QStringLiteral("mnuTrial"), .caption = QStringLiteral("&Trial"),
                           .enabledWhen = [&](const CommandChoice&) { return allowed; },
                           .run = [&](const CommandChoice& c) { runs.push_back(c); }}));
    ASSERT_TRUE(table.add({.id = QStringLiteral("mnuList"), .run = [&](const CommandChoice& c) { runs.push_back(c); }}));
    // A second row of one name is refused; the first stays.
    EXPECT_FALSE(table.add({.id = QStringLiteral("mnuTrial"), .caption = QStringLiteral("Other")}));
    EXPECT_EQ(table.find(QStringLiteral("mnuTrial"))->caption, QStringLiteral("&Trial"));

    const MenuLayout layout[] = {{QStringLiteral("mnuMenu"),
                                  QStringLiteral("&Menu"),
                                  {MenuEntry::item(QStringLiteral("mnuTrial")), MenuEntry::item(QStringLiteral("mnuNoRow")),
                                   {MenuEntry::Kind::RecentFiles, QStringLiteral("mnuList"), {}, {}}}}};
    QWidget owner;
    const BuiltMenus built = buildMenus(table, layout, nullptr, &owner);
    ASSERT_EQ(built.bar.size(), 1u);
    QMenu* menu = built.bar[0];
    QAction* trial = built.item(QStringLiteral("mnuTrial"));
    ASSERT_NE(trial, nullptr);
    EXPECT_EQ(built.item(QStringLiteral("mnuNoRow")), nullptr);  // a name without a row is left out

    // Asked when the menu opens, and again when chosen.
    emit menu->aboutToShow();
    EXPECT_FALSE(trial->isEnabled());
    table.find(QStringLiteral("mnuTrial"))->runFor({});
    EXPECT_TRUE(runs.empty());
    allowed = true;
    emit menu->aboutToShow();
    ASSERT_TRUE(trial->isEnabled());
    trial->trigger();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].window, nullptr);
    EXPECT_EQ(runs[0].item, trial);

    // Each entry of a list runs the list's row, telling which entry it was.
    ASSERT_EQ(built.recentFiles.size(), 6u);
    built.recentFiles[3]->trigger();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].item, built.recentFiles[3]);
}
