// The Window menu's arrangement of the document windows: Cascade, Tile and Arrange
// Icons, through the real frame.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <algorithm>

#include "AppFixture.h"
#include "MdiBackground.h"

namespace {

class WindowArrangementTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        mdi->NewDocument();
        mdi->NewDocument();
        for (int slot = 1; slot <= 3; ++slot) subs.push_back(doc(slot)->subWindow());
        QApplication::processEvents();
    }

    QRect area() const { return mdi->mdiArea()->viewport()->rect(); }

    std::vector<QMdiSubWindow*> subs;
};

}  // namespace

TEST_F(WindowArrangementTest, TileStacksThreeWindowsTopToBottomAcrossTheWholeArea) {
    doc(2)->mnuWindowTile->trigger();
    QApplication::processEvents();
    const QRect a = area();
    int nextTop = 0;
    for (QMdiSubWindow* sub : subs) {
        const QRect g = sub->geometry();
        EXPECT_EQ(g.left(), 0);
        EXPECT_EQ(g.width(), a.width());
        EXPECT_EQ(g.top(), nextTop);  // one above another, in the order they were made
        EXPECT_NEAR(g.height(), a.height() / 3, 1);
        nextTop = g.bottom() + 1;
        EXPECT_FALSE(sub->isMinimized());
        EXPECT_FALSE(sub->isMaximized());
    }
    EXPECT_EQ(nextTop, a.height());
    // Each tiled window lays out its panes for its new size.
    for (int slot = 1; slot <= 3; ++slot) {
        frmNotePad* d = doc(slot);
        EXPECT_EQ(d->Text1->height(), d->height() - 10);
        EXPECT_LE(d->txtOutput->geometry().right(), d->width() - 1);
    }
}

// A minimised window keeps its icon in the bottom row, which the tiled windows leave free.
TEST_F(WindowArrangementTest, TileLeavesMinimisedWindowsTheirRowAndRestoresAMaximisedOne) {
    subs[0]->showMinimized();
    subs[2]->showMaximized();
    QApplication::processEvents();
    subs[0]->move(200, 30);  // wherever it was left
    doc(2)->mnuWindowTile->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(subs[0]->isMinimized());
    const QRect a = area();
    const QRect icon = subs[0]->geometry();
    EXPECT_EQ(icon.bottom(), a.bottom());
    EXPECT_EQ(icon.left(), 0);
    const int free = icon.top();
    EXPECT_LT(free, a.height());
    EXPECT_FALSE(subs[2]->isMaximized());
    EXPECT_EQ(subs[1]->geometry(), QRect(0, 0, a.width(), free / 2));
    EXPECT_EQ(subs[2]->geometry(), QRect(0, free / 2, a.width(), free - free / 2));
    EXPECT_FALSE(subs[2]->geometry().intersects(icon));
}

TEST_F(WindowArrangementTest, CascadeStepsTheWindowsDownAndRight) {
    doc(2)->mnuWindowTile->trigger();
    doc(1)->mnuWindowCascade->trigger();
    QApplication::processEvents();
    std::vector<QPoint> corners;
    for (QMdiSubWindow* sub : subs) {
        EXPECT_TRUE(sub->isVisible());
        EXPECT_FALSE(sub->isMinimized());
        corners.push_back(sub->pos());
    }
    std::sort(corners.begin(), corners.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
    const QPoint step = corners[1] - corners[0];
    EXPECT_GT(step.x(), 0);
    EXPECT_GT(step.y(), 0);
    EXPECT_EQ(corners[2] - corners[1], step);
    EXPECT_EQ(corners[0], QPoint(0, 0));
    // The active window is the front one of the cascade.
    EXPECT_EQ(mdi->mdiArea()->activeSubWindow()->pos(), corners[2]);
}

TEST_F(WindowArrangementTest, ArrangeIconsLinesUpMinimisedWindowsAlongTheBottom) {
    subs[0]->showMinimized();
    subs[1]->showMinimized();
    QApplication::processEvents();
    subs[0]->move(120, 40);
    subs[1]->move(300, 90);
    const QRect normal = subs[2]->geometry();
    doc(3)->mnuWindowArrange->trigger();
    QApplication::processEvents();
    const QRect a = area();
    EXPECT_EQ(subs[0]->geometry().bottom(), a.bottom());
    EXPECT_EQ(subs[1]->geometry().bottom(), a.bottom());
    EXPECT_EQ(subs[0]->x(), 0);
    EXPECT_EQ(subs[1]->x(), subs[0]->geometry().right() + 1);
    EXPECT_TRUE(subs[0]->isMinimized());
    EXPECT_TRUE(subs[1]->isMinimized());
    EXPECT_EQ(subs[2]->geometry(), normal);  // a window that is not minimised stays put
}
