// A document is modified while its text differs from the text last opened or saved: an input
// method's pre-edit changes nothing, and undo back to that text makes it unmodified again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

#include "AppFixture.h"

namespace {

class ModifiedStateTest : public FirstDocumentFixture {
protected:
    bool modified() { return mdi->state().registry.DocumentStates[d->slot()].IsModified; }
    void send(const QString& preedit) {
        QInputMethodEvent event(preedit, {});
        QApplication::sendEvent(d->Text1, &event);
    }
};

}  // namespace

TEST_F(ModifiedStateTest, APreEditStartedAndCancelledLeavesTheDocumentUnmodified) {
    ASSERT_FALSE(modified());
    d->Text1->setSelection(3, 0);
    send(QStringLiteral("ka"));
    EXPECT_FALSE(modified());
    send(QStringLiteral("kaa"));
    send(QString());  // cancelled
    EXPECT_FALSE(modified());
    EXPECT_EQ(d->Text1->text(), QStringLiteral("eThaare lekhantu"));

    // Nothing is asked on closing.
    d->requestClose();
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ModifiedStateTest, ACommittedCompositionModifies) {
    d->Text1->setSelection(0, 0);
    send(QStringLiteral("k"));
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("ka"));
    QApplication::sendEvent(d->Text1, &commit);
    EXPECT_EQ(d->Text1->text(), QStringLiteral("kaeThaare lekhantu"));
    EXPECT_TRUE(modified());
}

TEST_F(ModifiedStateTest, UndoBackToTheSavedTextIsUnmodifiedAndRedoModifiesAgain) {
    d->Text1->setSelection(d->Text1->textLength(), 0);
    type(d->Text1, QStringLiteral(" ka"));
    EXPECT_TRUE(modified());
    key(d->Text1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(d->Text1->text(), QStringLiteral("eThaare lekhantu"));
    EXPECT_FALSE(modified());
    key(d->Text1, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(d->Text1->text(), QStringLiteral("eThaare lekhantu ka"));
    EXPECT_TRUE(modified());

    // Saved now: this text is the clean one, the start-up text no longer.
    QTemporaryDir dir;
    ui.answerFile(dir.filePath(QStringLiteral("saved.txt")));
    d->mnuFileSave->trigger();
    EXPECT_FALSE(modified());
    d->mnuEditUndo->trigger();
    EXPECT_EQ(d->Text1->text(), QStringLiteral("eThaare lekhantu"));
    EXPECT_TRUE(modified());
    d->mnuEditRedo->trigger();
    EXPECT_FALSE(modified());

    // A new edit after undoing past the saved text never comes back to it by undo alone.
    d->mnuEditUndo->trigger();
    d->Text1->setSelection(0, 0);
    type(d->Text1, QStringLiteral("x"));
    EXPECT_TRUE(modified());
    d->mnuEditUndo->trigger();
    EXPECT_EQ(d->Text1->text(), QStringLiteral("eThaare lekhantu"));
    EXPECT_TRUE(modified());
}

TEST_F(ModifiedStateTest, AnOpenedFileIsTheCleanText) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("opened.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("ka\r\nkha");
    }
    ui.answerFile(path);
    d->mnuFileOpen->trigger();
    frmNotePad* opened = mdi->activeDocument();
    ASSERT_NE(opened, d);
    auto isModified = [&] { return mdi->state().registry.DocumentStates[opened->slot()].IsModified; };
    EXPECT_FALSE(isModified());
    opened->Text1->setFocus();
    opened->Text1->setSelection(2, 0);
    key(opened->Text1, Qt::Key_Backspace);
    EXPECT_TRUE(isModified());
    key(opened->Text1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(opened->Text1->text(), QStringLiteral("ka\r\nkha"));
    EXPECT_FALSE(isModified());
    // The close asks nothing.
    opened->requestClose();
    EXPECT_TRUE(ui.messages.empty());
}

// The title bar and the Window menu show "*" after the caption exactly while the text is modified.
TEST_F(ModifiedStateTest, AModifiedDocumentShowsAStarInItsTitleAndWindowMenuEntry) {
    auto windowMenuEntry = [&] {
        emit d->mnuWindow->aboutToShow();
        return d->mnuWindow->actions().last()->text();
    };
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Untitled"));
    EXPECT_EQ(d->subWindow()->windowTitle(), QStringLiteral("Untitled"));
    EXPECT_EQ(windowMenuEntry(), QStringLiteral("&1 Untitled"));

    d->Text1->setSelection(d->Text1->textLength(), 0);
    type(d->Text1, QStringLiteral(" ka"));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Untitled*"));
    EXPECT_EQ(d->subWindow()->windowTitle(), QStringLiteral("Untitled*"));
    EXPECT_EQ(windowMenuEntry(), QStringLiteral("&1 Untitled*"));
    // The mark is shown, not part of the caption: the document is still a never-written one.
    EXPECT_EQ(d->caption(), QStringLiteral("Untitled"));

    key(d->Text1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Untitled"));
    key(d->Text1, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Untitled*"));

    // Saved, it carries its file's name without the mark.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("note.txt"));
    ui.answerFile(file);
    d->mnuFileSave->trigger();
    EXPECT_EQ(d->caption(), file.toUpper());
    EXPECT_EQ(d->subWindow()->windowTitle(), file.toUpper());
    EXPECT_EQ(windowMenuEntry(), QStringLiteral("&1 ") + file.toUpper());
    type(d->Text1, QStringLiteral("x"));
    EXPECT_EQ(d->subWindow()->windowTitle(), file.toUpper() + QLatin1Char('*'));
}
