// Files dropped onto the main window, or onto a document's panes, open as from the Open dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include "AppFixture.h"
#include "RecentFileList.h"
#include "TestFiles.h"

namespace {

// A drag entering `target` and dropped there; whether each step was accepted.
std::pair<bool, bool> dragAndDrop(QWidget* target, const QMimeData& mime) {
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QApplication::processEvents();
    return {enter.isAccepted(), drop.isAccepted()};
}

}  // namespace

class FileDropTest : public AppFixture {
protected:
    QTemporaryDir dir;
};

TEST_F(FileDropTest, FilesDroppedOnTheFrameOpen) {
    const QString a = dir.filePath(QStringLiteral("a.txt"));
    const QString b = dir.filePath(QStringLiteral("b.txt"));
    ASSERT_TRUE(writeBytes(a, "ka"));
    ASSERT_TRUE(writeBytes(b, "kha"));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)});
    EXPECT_EQ(dragAndDrop(mdi.get(), mime), std::make_pair(true, true));
    ASSERT_NE(doc(2), nullptr);
    ASSERT_NE(doc(3), nullptr);
    EXPECT_EQ(doc(2)->document().file().path, a);
    EXPECT_EQ(doc(3)->document().file().path, b);
    EXPECT_EQ(doc(3)->Text1->text(), QStringLiteral("kha"));
    EXPECT_EQ(mdi->activeDocument(), doc(3));
    EXPECT_EQ(storedRecentFiles(), (QStringList{b, a}));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FileDropTest, AFileDroppedOnAPaneOpensAndTextStaysText) {
    const QString file = dir.filePath(QStringLiteral("lekha.txt"));
    ASSERT_TRUE(writeBytes(file, "lekhantu"));
    frmNotePad* first = doc(1);
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(file)});
    files.setText(file);
    EXPECT_EQ(dragAndDrop(first->Text1->viewport(), files), std::make_pair(true, true));
    ASSERT_NE(doc(2), nullptr);
    EXPECT_EQ(doc(2)->document().file().path, file);
    EXPECT_EQ(first->Text1->text(), QStringLiteral("eThaare lekhantu"));

    // Neither the frame nor the drop layer takes a drag without files.
    QMimeData text;
    text.setText(QStringLiteral("ka"));
    EXPECT_FALSE(dragAndDrop(mdi.get(), text).first);
    // A file that cannot be opened gets the Open command's message.
    const QString missing = dir.filePath(QStringLiteral("gone.txt"));
    QMimeData gone;
    gone.setUrls({QUrl::fromLocalFile(missing)});
    ui.answerMessage(UiServices::Button::Ok);
    dragAndDrop(mdi.get(), gone);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Can't open file: ") + missing);
}
