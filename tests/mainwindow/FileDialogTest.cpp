// The real file dialog (QtUiServices), answered through its own widgets: where it starts, and
// which name it gives back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "AppFixture.h"
#include "QtUiServices.h"
#include "TestFiles.h"

namespace {

// Runs `act` on the next file dialog once it is up. Anything modal still up a few seconds later
// (a dialog the test did not expect) is closed, so that a failing test cannot hang.
class DialogDriver {
public:
    explicit DialogDriver(std::function<void(QFileDialog*)> act) : act_(std::move(act)) {
        poll_.setInterval(20);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                poll_.stop();
                seenDirectory = dialog->directory().absolutePath();
                act_(dialog);
            }
        });
        poll_.start();
        watchdog_.setInterval(5000);
        QObject::connect(&watchdog_, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        watchdog_.start();
    }
    QString seenDirectory;

private:
    std::function<void(QFileDialog*)> act_;
    QTimer poll_;
    QTimer watchdog_;
};

// Types a name into the dialog's name field and presses its accept button.
void typeAndAccept(QFileDialog* dialog, const QString& name) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
    QMetaObject::invokeMethod(dialog, "accept");
}

// The user's documents folder, as the desktop's user-dirs file names it.
void setDocumentsFolder(const QString& folder) {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    ASSERT_TRUE(writeBytes(config + QStringLiteral("/user-dirs.dirs"),
                           "XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(folder) + "\"\n"));
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), folder);
}

}  // namespace

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearStoredSettings();
        setDocumentsFolder(documents.path());
    }
    void TearDown() override {
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      QStringLiteral("/user-dirs.dirs"));
    }
    QTemporaryDir documents;
    QTemporaryDir work;
    QtUiServices ui;
};

TEST_F(FileDialogTest, OpenTakesTheNameAsTypedAndSaveAddsTheExtension) {
    ASSERT_TRUE(writeBytes(work.filePath(QStringLiteral("notes")), "ka"));
    QSettings().setValue(QStringLiteral("Options/LastFolder"), work.path());
    {
        DialogDriver driver([](QFileDialog* d) { typeAndAccept(d, QStringLiteral("notes")); });
        EXPECT_EQ(ui.openFileName(nullptr, QString()), work.filePath(QStringLiteral("notes")));
    }
    {
        DialogDriver driver([](QFileDialog* d) { typeAndAccept(d, QStringLiteral("draft")); });
        EXPECT_EQ(ui.saveFileName(nullptr, QString()), work.filePath(QStringLiteral("draft.txt")));
    }
    {
        DialogDriver driver([](QFileDialog* d) { d->reject(); });
        EXPECT_EQ(ui.openFileName(nullptr, QString()), std::nullopt);
    }
}

TEST_F(FileDialogTest, TheDialogsStartInTheFolderLastUsedElseInDocuments) {
    // Nothing remembered: the documents folder, not the program's own or the current one.
    {
        DialogDriver driver([](QFileDialog* d) { d->reject(); });
        ui.openFileName(nullptr, QString());
        EXPECT_EQ(driver.seenDirectory, documents.path());
    }
    // A file chosen in another folder: the next dialog, Open or Save, starts there.
    ASSERT_TRUE(writeBytes(work.filePath(QStringLiteral("a.txt")), "ka"));
    {
        DialogDriver driver([this](QFileDialog* d) { typeAndAccept(d, work.filePath(QStringLiteral("a.txt"))); });
        EXPECT_EQ(ui.openFileName(nullptr, QString()), work.filePath(QStringLiteral("a.txt")));
    }
    EXPECT_EQ(QSettings().value(QStringLiteral("Options/LastFolder")).toString(), work.path());
    {
        DialogDriver driver([](QFileDialog* d) { d->reject(); });
        ui.saveFileName(nullptr, QString());
        EXPECT_EQ(driver.seenDirectory, work.path());
    }
    // A remembered folder that is gone: the documents folder again.
    QSettings().setValue(QStringLiteral("Options/LastFolder"), work.filePath(QStringLiteral("gone")));
    {
        DialogDriver driver([](QFileDialog* d) { d->reject(); });
        ui.openFileName(nullptr, QString());
        EXPECT_EQ(driver.seenDirectory, documents.path());
    }
}
