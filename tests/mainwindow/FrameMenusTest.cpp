/*
 * Checks how the frame's menu bar follows the active document window, and how the menus behave.
 * While a document is active, the bar shows that document's menus; once every document closes, it
 * falls back to the frame's own File, Options and Help. Shortcuts fire only in the active window.
 * Each Window menu lists the open documents and is rebuilt every time it opens. The Options
 * Toolbar check mark is refreshed only when its menu is about to show, while choosing the item
 * always flips the toolbar. Two helpers read menus as caption lists, so the tests can compare them
 * whole.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>

#include "AppFixture.h"
#include "MdiBackground.h"

namespace {

// Reads the top-level captions in bar order, so a comparison also checks the order of the menus,
// with "&File" first.
QStringList menuBarTitles(QMainWindow* window) {
    QStringList titles;
    for (QAction* a : window->menuBar()->actions()) titles << a->text();
    return titles;
}

// Hidden actions are left out, and each visible separator becomes "-", so separator positions are
// compared along with the captions.
QStringList captions(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions()) {
        if (a->isVisible()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    return out;
}

}  // namespace

using FrameMenusTest = AppFixture;

TEST_F(FrameMenusTest, TheActiveDocumentsMenusReplaceTheFramesOwn) {
    EXPECT_EQ(menuBarTitles(mdi.get()),
              (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&Search"),
                           QStringLiteral("&Options"), QStringLiteral("&Window"), QStringLiteral("&Help")}));
    // The bar's first action tells whose File menu is shown: doc(1)'s now, doc(2)'s after
    // NewDocument, and doc(1)'s again once it is activated.
    EXPECT_EQ(mdi->menuBar()->actions().first(), doc(1)->mnuFile->menuAction());
    mdi->NewDocument();
    EXPECT_EQ(mdi->menuBar()->actions().first(), doc(2)->mnuFile->menuAction());
    activate(doc(1));
    EXPECT_EQ(mdi->menuBar()->actions().first(), doc(1)->mnuFile->menuAction());

    doc(1)->requestClose();
    doc(2)->requestClose();
    // The bar is read only after processEvents, so any close work posted to the event loop has run
    // for both documents.
    QApplication::processEvents();
    EXPECT_EQ(menuBarTitles(mdi.get()), (QStringList{QStringLiteral("&File"), QStringLiteral("&Options"),
                                                     QStringLiteral("&Help")}));
    // With no document left, the File entry is the frame's own mnuFile.
    EXPECT_EQ(mdi->menuBar()->actions().first(), mdi->mnuFile->menuAction());
    // The frame's File menu: New, Open, Convert Legacy Document, Exit, a separator; the recent
    // items stay hidden.
    EXPECT_EQ(captions(mdi->mnuFile), (QStringList{QStringLiteral("&New"), QStringLiteral("&Open"),
                                                   QStringLiteral("Convert &Legacy Document..."),
                                                   QStringLiteral("E&xit"), QStringLiteral("-")}));
    // The frame keeps six recent-file entries, the first a separator and the last captioned
    // "RecentFile5"; none of them appear among the visible captions above.
    ASSERT_EQ(mdi->mnuRecentFile.size(), 6u);
    EXPECT_TRUE(mdi->mnuRecentFile[0]->isSeparator());
    EXPECT_EQ(mdi->mnuRecentFile[5]->text(), QStringLiteral("RecentFile5"));

    // New from the frame's menu brings a document and its menus back.
    mdi->mnuFileNew->trigger();
    ASSERT_NE(doc(1), nullptr);
    // The document made after all were closed carries the ":1" suffix, unlike the startup
    // document, which the Window menu test lists as plain "Untitled".
    EXPECT_EQ(doc(1)->caption(), QStringLiteral("Untitled:1"));
    EXPECT_EQ(mdi->menuBar()->actions().first(), doc(1)->mnuFile->menuAction());
}

TEST_F(FrameMenusTest, OnlyTheActiveWindowsShortcutsWork) {
    mdi->NewDocument();
    int firstNew = 0;
    int secondNew = 0;
    // Each window has its own New action on Ctrl+N; a counter per action shows which one fired.
    QObject::connect(doc(1)->mnuFileNew, &QAction::triggered, [&] { ++firstNew; });
    QObject::connect(doc(2)->mnuFileNew, &QAction::triggered, [&] { ++secondNew; });
    activate(doc(2));
    doc(2)->Text1->setFocus();
    key(doc(2)->Text1, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(secondNew, 1);
    EXPECT_EQ(firstNew, 0);
    ASSERT_NE(doc(3), nullptr);  // Ctrl+N made a document
    activate(doc(1));
    doc(1)->Text1->setFocus();
    key(doc(1)->Text1, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(firstNew, 1);
    EXPECT_EQ(secondNew, 1);
}

TEST_F(FrameMenusTest, WindowMenuListsTheOpenDocumentsAndActivatesOne) {
    mdi->NewDocument();
    mdi->NewDocument();
    frmNotePad* third = doc(3);
    // The document list is filled on aboutToShow, so the signal is emitted by hand before the
    // items are read.
    emit third->mnuWindow->aboutToShow();
    const QStringList items = captions(third->mnuWindow);
    EXPECT_EQ(items, (QStringList{QStringLiteral("&Cascade"), QStringLiteral("&Tile"),
                                  QStringLiteral("&Arrange Icons"), QStringLiteral("-"),
                                  QStringLiteral("&1 Untitled"), QStringLiteral("&2 Untitled:2"),
                                  QStringLiteral("&3 Untitled:3")}));
    // Index 5 is "&2 Untitled:2": three arrangement items and a separator come first. Only the
    // active third document, at index 6, is checked.
    QAction* second = third->mnuWindow->actions().at(5);
    EXPECT_FALSE(second->isChecked());
    EXPECT_TRUE(third->mnuWindow->actions().at(6)->isChecked());
    second->trigger();
    EXPECT_EQ(mdi->activeDocument(), doc(2));
    // Opened again, the list is rebuilt rather than appended to.
    emit doc(2)->mnuWindow->aboutToShow();
    emit doc(2)->mnuWindow->aboutToShow();
    // After two aboutToShow emits there are still seven items, so the old entries are cleared
    // before the list is refilled.
    EXPECT_EQ(captions(doc(2)->mnuWindow).size(), 7);
}

TEST_F(FrameMenusTest, ToolbarToggleAndItsMarks) {
    frmNotePad* d = doc(1);
    emit d->mnuOptions->aboutToShow();
    EXPECT_TRUE(d->mnuOptionsToolbar->isChecked());
    d->mnuOptionsToolbar->trigger();  // from the document window
    // Choosing the item in a document hides the frame's toolbar and clears the mark on both the
    // document's item and the frame's item.
    EXPECT_FALSE(mdi->picToolbar()->isVisible());
    EXPECT_FALSE(d->mnuOptionsToolbar->isChecked());
    EXPECT_FALSE(mdi->mnuOptionsToolbar->isChecked());

    mdi->NewDocument();
    frmNotePad* e = doc(2);
    EXPECT_FALSE(e->mnuOptionsToolbar->isChecked());  // each item starts without a mark
    emit e->mnuOptions->aboutToShow();
    EXPECT_FALSE(e->mnuOptionsToolbar->isChecked());
    e->mnuOptionsToolbar->trigger();
    EXPECT_TRUE(mdi->picToolbar()->isVisible());

    // The main window's item changes no document's item until that menu opens.
    emit mdi->mnuOptions->aboutToShow();
    mdi->mnuOptionsToolbar->trigger();
    EXPECT_FALSE(mdi->picToolbar()->isVisible());
    // e keeps the mark it got when it showed the toolbar, because choosing the frame's item does
    // not refresh any document's item.
    EXPECT_TRUE(e->mnuOptionsToolbar->isChecked());
    EXPECT_FALSE(d->mnuOptionsToolbar->isChecked());
    emit d->mnuOptions->aboutToShow();
    EXPECT_FALSE(d->mnuOptionsToolbar->isChecked());
    // Choosing it always turns the visible state over, whoever changed it last.
    emit e->mnuOptions->aboutToShow();
    // Refreshed to unchecked by aboutToShow, e's item turns the toolbar on again.
    e->mnuOptionsToolbar->trigger();
    EXPECT_TRUE(mdi->picToolbar()->isVisible());
    EXPECT_EQ(mdi->mdiArea()->y(), 27);
}
