// The main window's status bar: the cluster being typed at the caret and its Odia, and the
// current view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QStatusBar>

#include "AppFixture.h"

using StatusBarTest = FirstDocumentFixture;

TEST_F(StatusBarTest, ShowsTheClusterAsItIsTyped) {
    EXPECT_TRUE(mdi->statusBar()->isVisible());
    d->Text1->setText(QString());
    EXPECT_EQ(mdi->lblView->text(), QStringLiteral("Legacy"));
    struct Step {
        QString keys;
        QString shown;
    };
    const Step steps[] = {
        {QStringLiteral("k"), QStringLiteral("k → କ (legacy codes 4C)")},
        {QStringLiteral("S"), QStringLiteral("kS → କ୍ଷ (legacy codes 4C E7 69)")},
        {QStringLiteral("h"), QStringLiteral("kSh → କ୍ଷ (legacy codes 4C E7 69)")},
        {QStringLiteral("a"), QStringLiteral("kSha → କ୍ଷ (legacy codes 4C E7 69)")},
        {QStringLiteral(" "), QString()},
        {QStringLiteral("ksh"), QStringLiteral("ksh → କ୍ଷ (legacy codes 6C)")},
    };
    for (const Step& s : steps) {
        type(d->Text1, s.keys);
        EXPECT_EQ(mdi->lblCluster->text(), s.shown) << s.keys.toStdString();
    }
    // The caret, not the end of the text: back over "ksh" and the space.
    for (int i = 0; i < 4; ++i) key(d->Text1, Qt::Key_Left);
    EXPECT_EQ(mdi->lblCluster->text(), QStringLiteral("kSha → କ୍ଷ (legacy codes 4C E7 69)"));
    // Nothing while text is selected.
    key(d->Text1, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(mdi->lblCluster->text(), QString());
}

TEST_F(StatusBarTest, FollowsTheViewAndTheActiveWindow) {
    d->Text1->setText(QString());
    type(d->Text1, QStringLiteral("kSh"));
    emit d->mnuOptions->aboutToShow();
    d->mnuOptionsUnicode->trigger();
    EXPECT_EQ(mdi->lblView->text(), QStringLiteral("Unicode"));
    EXPECT_EQ(mdi->lblCluster->text(), QStringLiteral("kSh → କ୍ଷ"));

    // Another window: its own caret.
    mdi->NewDocument();
    frmNotePad* second = doc(2);
    activate(second);
    second->Text1->setFocus();
    second->Text1->setText(QString());
    type(second->Text1, QStringLiteral("nd"));
    EXPECT_EQ(mdi->lblCluster->text(), QStringLiteral("nd → ନ୍ଦ"));
    // Typing in a window that is not active changes nothing.
    type(d->Text1, QStringLiteral("r"));
    EXPECT_EQ(mdi->lblCluster->text(), QStringLiteral("nd → ନ୍ଦ"));
    activate(d);
    EXPECT_EQ(mdi->lblCluster->text(), QStringLiteral("kShr → କ୍ଷ୍ର"));

    emit d->mnuOptions->aboutToShow();
    d->mnuOptionsUnicode->trigger();
    EXPECT_EQ(mdi->lblView->text(), QStringLiteral("Legacy"));

    // No document: no cluster, the view stays named.
    d->closeConfirmed();
    second->closeConfirmed();
    QApplication::processEvents();
    ASSERT_FALSE(mdi->state().registry.HasOpenDocuments());
    EXPECT_EQ(mdi->lblCluster->text(), QString());
    EXPECT_EQ(mdi->lblView->text(), QStringLiteral("Legacy"));
}

TEST_F(StatusBarTest, TheMainWindowKeepsItsClientArea) {
    // The status bar comes on top of the client area, which keeps its size.
    EXPECT_EQ(mdi->centralWidget()->size(), QSize(777, 572));
}
