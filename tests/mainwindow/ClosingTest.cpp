#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QTest>

#include "AppFixture.h"
#include "MdiBackground.h"

using ClosingTest = AppFixture;

TEST_F(ClosingTest, ClosingTheMainWindowUnloadsEveryDocumentThenEndsTheRun) {
    mdi->NewDocument();
    mdi->NewDocument();
    EXPECT_TRUE(mdi->close());
    DocumentRegistry& registry = mdi->state().registry;
    for (int slot = 1; slot <= 3; ++slot) EXPECT_TRUE(registry.DocumentStates[slot].IsClosed);
    EXPECT_FALSE(registry.HasOpenDocuments());
    EXPECT_TRUE(mdi->state().EditButtonsHidden);
    EXPECT_EQ(ui.endProcessCalls, 1);
}

TEST_F(ClosingTest, ExitOfADocumentWindowClosesTheMainWindow) {
    mdi->NewDocument();
    doc(2)->mnuFileExit->trigger();
    EXPECT_FALSE(mdi->state().registry.HasOpenDocuments());
    EXPECT_FALSE(mdi->isVisible());
    EXPECT_EQ(ui.endProcessCalls, 1);
}

TEST_F(ClosingTest, ExitOfTheMainWindowEndsAtOnceWithoutClosingAnything) {
    doc(1)->requestClose();
    QApplication::processEvents();
    mdi->NewDocument();  // a document is open again, but the frame's Exit asks nobody
    doc(1)->Text1->setText(QStringLiteral("changed"));
    mdi->mnuFileExit->trigger();
    EXPECT_EQ(ui.endProcessCalls, 1);
    EXPECT_FALSE(mdi->state().registry.DocumentStates[1].IsClosed);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ClosingTest, TheCloseBoxOfADocumentRunsTheProtocol) {
    mdi->NewDocument();
    frmNotePad* second = doc(2);
    second->subWindow()->close();
    QApplication::processEvents();
    EXPECT_TRUE(mdi->state().registry.DocumentStates[2].IsClosed);
    EXPECT_FALSE(mdi->state().EditButtonsHidden);  // slot 1 is still open
    EXPECT_EQ(ui.endProcessCalls, 0);
}
