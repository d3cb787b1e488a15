// The document window's load state, fonts, size bars and resize rules, through the
// real window in the frame.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QMdiSubWindow>
#include <QTest>
#include <cmath>

#include "AppFixture.h"
#include "DocumentLayout.h"

namespace {

class DocumentWindowLayoutTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        d = doc(1);
        activate(d);
    }

    // Where the rules put the children for the window's present size, in pixels.
    void expectLaidOutForItsSize() {
        const int w = d->width();
        const int h = d->height();
        const int input = static_cast<int>(std::floor((w / 4.0 - 2) / 2 - 5));  // in 4-pixel units
        SCOPED_TRACE(testing::Message() << "interior " << w << " x " << h);
        ASSERT_GT(input, 0);
        ASSERT_GT(h, 10);
        EXPECT_EQ(d->Text1->geometry(), QRect(0, 0, 4 * input, h - 10));
        EXPECT_EQ(d->txtOutput->geometry(), QRect(4 * (input + 3), 0, 4 * (input + 9), h - 10));
        EXPECT_EQ(d->VScroll1->geometry(), QRect(4 * input, 10, 12, 24));
        EXPECT_EQ(d->VScroll2->geometry(), QRect(4 * input, 37, 12, 24));
        // Two halves with the bars in the gap, and nothing beyond the window's edge.
        EXPECT_LE(std::abs(d->Text1->width() - w / 2), 30);
        EXPECT_LE(std::abs(d->txtOutput->width() - w / 2), 30);
        EXPECT_LE(d->txtOutput->geometry().right(), w - 1);
        EXPECT_GE(d->txtOutput->x(), d->VScroll1->geometry().right() + 1);
        EXPECT_GE(d->VScroll2->geometry().top(), d->VScroll1->geometry().bottom() + 1);
    }

    frmNotePad* d = nullptr;
};

// Clicks the end of a vertical bar: its arrow button at the top or the bottom.
void clickArrow(QScrollBar* bar, bool bottom) {
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      QPoint(bar->width() / 2, bottom ? bar->height() - 2 : 1));
}

}  // namespace

TEST_F(DocumentWindowLayoutTest, LoadState) {
    EXPECT_EQ(d->VScroll1->value(), 8);
    EXPECT_EQ(d->VScroll2->value(), 20);
    EXPECT_EQ(d->VScroll1->minimum(), 8);
    EXPECT_EQ(d->VScroll1->maximum(), 72);
    EXPECT_EQ(d->VScroll2->minimum(), 8);
    EXPECT_EQ(d->VScroll2->maximum(), 72);
    EXPECT_EQ(d->VScroll1->singleStep(), 1);
    EXPECT_EQ(d->VScroll1->pageStep(), 1);
    EXPECT_EQ(d->VScroll1->orientation(), Qt::Vertical);
    EXPECT_DOUBLE_EQ(d->Text1->fontSize(), 8.25);
    EXPECT_DOUBLE_EQ(d->txtOutput->fontSize(), 20.0);
    EXPECT_EQ(d->txtOutput->fontName(), QStringLiteral("OR-TTSarala"));
    EXPECT_EQ(d->Text1->fontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_TRUE(d->Text1->font().bold());
    // The focus order of the window's own children: input pane, output pane, bar 1, bar 2.
    QList<QWidget*> order;
    QWidget* w = d->Text1;
    do {
        if (w->parentWidget() == d && (w->focusPolicy() & Qt::TabFocus)) order << w;
        w = w->nextInFocusChain();
    } while (w != d->Text1);
    EXPECT_EQ(order, (QList<QWidget*>{d->Text1, d->txtOutput, d->VScroll1, d->VScroll2}));
}

TEST_F(DocumentWindowLayoutTest, TheFontSubmenuListsEveryScreenFontInOrder) {
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    EXPECT_EQ(d->mnuFont->title(), QStringLiteral("Input &Font..."));
    ASSERT_EQ(d->mnuFontName.size(), static_cast<std::size_t>(families.size()));
    const QList<QAction*> items = d->mnuFont->actions();
    ASSERT_EQ(items.size(), families.size());
    for (int i = 0; i < families.size(); ++i) {
        EXPECT_EQ(items.at(i), d->mnuFontName[i]);
        // The caption shows the name as it is: an "&" in a name is doubled so that it shows.
        QString shown = d->mnuFontName[i]->text();
        shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
        EXPECT_EQ(shown, families[i]) << i;
    }
}

TEST_F(DocumentWindowLayoutTest, AFontItemChangesOnlyTheInputPanesFontName) {
    const QStringList families = QFontDatabase::families();
    for (int i : {static_cast<int>(families.size()) - 1, 0}) {
        d->mnuFontName[i]->trigger();
        EXPECT_EQ(d->Text1->fontName(), families[i]);
        EXPECT_DOUBLE_EQ(d->Text1->fontSize(), 8.25);
        EXPECT_TRUE(d->Text1->font().bold());
        EXPECT_EQ(d->txtOutput->fontName(), QStringLiteral("OR-TTSarala"));
        EXPECT_DOUBLE_EQ(d->txtOutput->fontSize(), 20.0);
    }
    // The size bar changes the size and keeps the chosen name.
    d->VScroll1->setValue(30);
    EXPECT_EQ(d->Text1->fontName(), families[0]);
    EXPECT_DOUBLE_EQ(d->Text1->fontSize(), 30.0);
    // Another window keeps its own.
    mdi->NewDocument();
    EXPECT_EQ(doc(2)->Text1->fontName(), QStringLiteral("MS Sans Serif"));
}

TEST_F(DocumentWindowLayoutTest, TheBarsSetTheFontSizesAndStopAt8And72) {
    struct Bar {
        QScrollBar* bar;
        TextPane* pane;
        TextPane* other;
    };
    for (const Bar& b : {Bar{d->VScroll1, d->Text1, d->txtOutput}, Bar{d->VScroll2, d->txtOutput, d->Text1}}) {
        SCOPED_TRACE(b.bar->objectName().toStdString());
        const qreal otherSize = b.other->fontSize();
        b.bar->setFocus();
        const int start = b.bar->value();
        // The arrow at the bottom end adds 1.
        clickArrow(b.bar, true);
        EXPECT_EQ(b.bar->value(), start + 1);
        EXPECT_DOUBLE_EQ(b.pane->fontSize(), start + 1.0);
        QTest::keyClick(b.bar, Qt::Key_Home);  // the top end
        EXPECT_EQ(b.bar->value(), 8);
        EXPECT_DOUBLE_EQ(b.pane->fontSize(), 8.0);

        // The arrow at the top takes 1, but not beyond the top end.
        clickArrow(b.bar, true);
        EXPECT_EQ(b.bar->value(), 9);
        EXPECT_DOUBLE_EQ(b.pane->fontSize(), 9.0);
        clickArrow(b.bar, false);
        clickArrow(b.bar, false);  // already at the top end
        EXPECT_EQ(b.bar->value(), 8);
        EXPECT_DOUBLE_EQ(b.pane->fontSize(), 8.0);

        QTest::keyClick(b.bar, Qt::Key_Down);
        EXPECT_EQ(b.bar->value(), 9);
        QTest::keyClick(b.bar, Qt::Key_PageDown);  // the track moves by 1 as well
        EXPECT_EQ(b.bar->value(), 10);

        // Dragged to the bottom end: 72, and no further.
        b.bar->triggerAction(QAbstractSlider::SliderToMaximum);
        EXPECT_EQ(b.bar->value(), 72);
        EXPECT_DOUBLE_EQ(b.pane->fontSize(), 72.0);
        clickArrow(b.bar, true);
        QTest::keyClick(b.bar, Qt::Key_Down);
        b.bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        b.bar->setValue(100);
        EXPECT_EQ(b.bar->value(), 72);
        EXPECT_DOUBLE_EQ(b.pane->fontSize(), 72.0);

        b.bar->triggerAction(QAbstractSlider::SliderToMinimum);
        b.bar->setValue(3);
        EXPECT_EQ(b.bar->value(), 8);
        EXPECT_DOUBLE_EQ(b.pane->fontSize(), 8.0);
        EXPECT_DOUBLE_EQ(b.other->fontSize(), otherSize);
    }
}

TEST_F(DocumentWindowLayoutTest, ResizingTheWindowAppliesTheRules) {
    expectLaidOutForItsSize();  // as first shown
    QMdiSubWindow* sub = d->subWindow();
    const QSize frame = sub->size() - d->size();
    for (const QSize interior : {QSize(745, 483), QSize(400, 300), QSize(601, 222), QSize(900, 520)}) {
        sub->resize(interior + frame);
        QApplication::processEvents();
        ASSERT_EQ(d->size(), interior);
        expectLaidOutForItsSize();
    }
    sub->showMaximized();
    QApplication::processEvents();
    expectLaidOutForItsSize();
    sub->showNormal();
    QApplication::processEvents();
    expectLaidOutForItsSize();
}

TEST_F(DocumentWindowLayoutTest, ATooSmallWindowKeepsWhatItCannotFit) {
    QMdiSubWindow* sub = d->subWindow();
    const QSize frame = sub->size() - d->size();
    sub->resize(QSize(400, 300) + frame);
    QApplication::processEvents();
    const QRect input = d->Text1->geometry();
    // Too narrow for a positive input width, too low for positive heights: those rules are
    // refused and the others still run.
    d->resize(40, 8);  // the resize steps run at once
    ASSERT_EQ(d->size(), QSize(40, 8));
    EXPECT_EQ(d->Text1->width(), input.width());
    EXPECT_EQ(d->Text1->height(), input.height());
    EXPECT_EQ(d->txtOutput->x(), input.width() + 12);
    EXPECT_EQ(d->VScroll1->pos(), QPoint(input.width(), 10));
    EXPECT_EQ(d->VScroll2->pos(), QPoint(input.width(), 37));
}
