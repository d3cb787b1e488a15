// Zooming both panes of a document window: the keys, the Options items and Ctrl+wheel, the
// sizes kept for new windows and the next run, and the Options captions that name each pane.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QWheelEvent>

#include "AppFixture.h"

namespace {

class PaneZoomTest : public FirstDocumentFixture {
protected:
    std::pair<int, int> sizes(frmNotePad* w) const {
        return {static_cast<int>(w->Text1->fontSize()), static_cast<int>(w->txtOutput->fontSize())};
    }
    void wheel(QWidget* viewport, int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    }
};

}  // namespace

TEST_F(PaneZoomTest, TheStepsStayInTheBarsRange) {
    struct Case {
        int size;
        int steps;
        int expected;
    };
    const Case cases[] = {
        {8, 1, 9}, {20, 1, 22}, {20, 2, 24}, {9, -1, 8}, {22, -1, 20}, {72, 1, 79}, {8, -1, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frmNotePad::zoomedSize(c.size, c.steps), c.expected) << c.size << " " << c.steps;
    }
    // The bars hold the sizes in their range, and so do the panes.
    for (int i = 0; i < 40; ++i) d->zoomPanes(1);
    EXPECT_EQ(sizes(d), (std::pair{72, 72}));
    for (int i = 0; i < 40; ++i) d->zoomPanes(-1);
    EXPECT_EQ(sizes(d), (std::pair{8, 8}));
}

TEST_F(PaneZoomTest, KeysAndWheelZoomBothPanesAndCtrl0GoesBack) {
    ASSERT_EQ(d->VScroll1->value(), 8);
    ASSERT_EQ(d->VScroll2->value(), 20);
    for (QWidget* pane : {static_cast<QWidget*>(d->Text1), static_cast<QWidget*>(d->txtOutput)}) {
        SCOPED_TRACE(pane->objectName().toStdString());
        pane->setFocus();
        key(pane, Qt::Key_Plus, Qt::ControlModifier);
        EXPECT_EQ(sizes(d), (std::pair{9, 22}));
        key(pane, Qt::Key_Equal, Qt::ControlModifier);
        EXPECT_EQ(sizes(d), (std::pair{10, 24}));
        key(pane, Qt::Key_Minus, Qt::ControlModifier);
        EXPECT_EQ(sizes(d), (std::pair{9, 22}));
        EXPECT_EQ(d->VScroll1->value(), 9);
        EXPECT_EQ(d->VScroll2->value(), 22);
        key(pane, Qt::Key_0, Qt::ControlModifier);
        EXPECT_EQ(d->VScroll1->value(), 8);
        EXPECT_EQ(d->VScroll2->value(), 20);
        EXPECT_DOUBLE_EQ(d->Text1->fontSize(), 8.25);  // as the window was made
        EXPECT_DOUBLE_EQ(d->txtOutput->fontSize(), 20.0);
    }
    // A notch of the wheel with Ctrl is a step; without Ctrl the wheel scrolls and zooms nothing.
    wheel(d->Text1->viewport(), 120, Qt::ControlModifier);
    EXPECT_EQ(sizes(d), (std::pair{9, 22}));
    wheel(d->txtOutput->viewport(), -120, Qt::ControlModifier);
    EXPECT_EQ(sizes(d), (std::pair{8, 20}));
    wheel(d->txtOutput->viewport(), 60, Qt::ControlModifier);  // half a notch: not yet
    EXPECT_EQ(sizes(d), (std::pair{8, 20}));
    wheel(d->txtOutput->viewport(), 60, Qt::ControlModifier);
    EXPECT_EQ(sizes(d), (std::pair{9, 22}));
    wheel(d->Text1->viewport(), 120, Qt::NoModifier);
    EXPECT_EQ(sizes(d), (std::pair{9, 22}));
    // The text is not touched.
    EXPECT_EQ(d->Text1->text(), QStringLiteral("eThaare lekhantu"));
    EXPECT_FALSE(mdi->state().registry.DocumentStates[1].IsModified);
}

TEST_F(PaneZoomTest, TheZoomedSizesAreKeptForNewWindowsAndTheNextRun) {
    d->mnuOptionsLarger->trigger();
    d->mnuOptionsLarger->trigger();
    EXPECT_EQ(sizes(d), (std::pair{10, 24}));
    EXPECT_EQ(QSettings().value(QStringLiteral("Options/InputTextSize")).toInt(), 10);
    EXPECT_EQ(QSettings().value(QStringLiteral("Options/OdiaTextSize")).toInt(), 24);
    mdi->NewDocument();
    EXPECT_EQ(sizes(doc(2)), (std::pair{10, 24}));
    EXPECT_EQ(doc(2)->VScroll2->value(), 24);
    // A bar moved by hand sets its own window only.
    doc(2)->VScroll2->setValue(40);
    EXPECT_EQ(QSettings().value(QStringLiteral("Options/OdiaTextSize")).toInt(), 24);

    mdi.reset();
    QApplication::processEvents();
    mdi = std::make_unique<frmMDI>(ui);
    mdi->startUp();
    EXPECT_EQ(sizes(doc(1)), (std::pair{10, 24}));
    // Normal size is kept too.
    doc(1)->mnuOptionsNormalSize->trigger();
    mdi->NewDocument();
    EXPECT_EQ(doc(2)->VScroll1->value(), 8);
    EXPECT_EQ(doc(2)->VScroll2->value(), 20);
}

TEST_F(PaneZoomTest, TheOptionsItemsNameTheirPaneAndTheirKeys) {
    EXPECT_EQ(d->mnuFont->title(), QStringLiteral("Input &Font..."));
    EXPECT_EQ(d->mnuOptionsOdiaFont->text(), QStringLiteral("Odia F&ont..."));
    EXPECT_EQ(d->mnuOptionsLarger->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}));
    EXPECT_EQ(d->mnuOptionsSmaller->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    EXPECT_EQ(d->mnuOptionsNormalSize->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    // Every item of the Options menu has an access key of its own.
    QList<QChar> keys;
    for (QAction* item : d->mnuOptions->actions()) {
        if (item->isSeparator()) continue;
        const QString text = item->text();
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        ASSERT_GE(amp, 0) << text.toStdString();
        const QChar k = text[amp + 1].toLower();
        EXPECT_FALSE(keys.contains(k)) << text.toStdString();
        keys << k;
    }
}
