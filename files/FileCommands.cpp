#include "FileCommands.h"

#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "AtomicFileWrite.h"
#include "DocumentRegistry.h"
#include "RecentFiles.h"
#include "TextFileFormat.h"
#include "UiServices.h"
#include "frmNotePad.h"

namespace {

const QString kUntitled = QStringLiteral("Untitled");

// The hourglass for as long as the guard lives.
class BusyPointer {
public:
    explicit BusyPointer(UiServices& ui) : ui_(ui) { ui_.setBusy(true); }
    ~BusyPointer() { ui_.setBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    UiServices& ui_;
};

TextFileFormat formatOf(const frmNotePad& window) {
    TextFileFormat format;
    format.lineBreak = window.FileLineBreak;
    format.utf8 = window.FileIsUtf8;
    return format;
}

void showDocument(frmNotePad& window) {
    QMdiSubWindow* sub = window.subWindow();
    if (!sub) {
        window.show();
        return;
    }
    sub->show();
    if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
}

}  // namespace

FileCommands::FileCommands(DocumentRegistry& registry, UiServices& ui, RecentFiles& recent,
                           QWidget* dialogOwner)
    : registry_(registry), ui_(ui), recent_(recent), dialogOwner_(dialogOwner) {}

bool FileCommands::IsUntitled(const QString& caption) { return caption.startsWith(kUntitled); }

QString FileCommands::boundPath(const frmNotePad& window) {
    return window.FilePath.isEmpty() ? window.caption() : window.FilePath;
}

void FileCommands::tell(const QString& text, bool warning) {
    ui_.messageBox(dialogOwner_, text, kAppTitle, UiServices::Buttons::Ok,
                   warning ? UiServices::Icon::Warning : UiServices::Icon::None);
}

bool FileCommands::MayOpen(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        // No length to take: the name is of no file at all, which is not a matter of size.
        tell(QStringLiteral("Can't open file: ") + path);
        return false;
    }
    if (info.size() > kOpenSizeLimit) {
        tell(QStringLiteral("The file is too large to open."));
        return false;
    }
    return true;
}

frmNotePad* FileCommands::LoadDocumentFromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        tell(QStringLiteral("Can't open file: ") + path);
        return nullptr;
    }
    BusyPointer busy(ui_);
    const QByteArray bytes = file.readAll();
    const bool readFailed = file.error() != QFileDevice::NoError;
    file.close();
    // A document bound to a file it was only partly read from would overwrite that file with
    // the part on the next save, so a read that fails opens nothing.
    if (readFailed) {
        tell(QStringLiteral("Can't open file: ") + path);
        return nullptr;
    }
    const int slot = registry_.AllocateDocumentSlot();
    if (slot < 0) return nullptr;
    frmNotePad* window = registry_.window(slot);
    if (!window) return nullptr;
    window->Tag = QString::number(slot);
    window->setCaption(path.toUpper());
    const TextFileContents contents = decodeTextFile(bytes);
    window->FilePath = path;
    window->FileLineBreak = contents.format.lineBreak;
    window->FileIsUtf8 = contents.format.utf8;
    window->setImporting(true);
    window->Text1->setText(contents.text);
    window->setImporting(false);
    window->RefreshTheOdiaTextBox();
    window->MarkUnmodified();
    showDocument(*window);
    return window;
}

QString FileCommands::AskSaveFileName(const QString& preset) {
    return ui_.saveFileName(dialogOwner_, preset).value_or(QString());
}

bool FileCommands::WriteDocumentToFile(frmNotePad& window, const QString& path) {
    TextFileFormat written;
    const QByteArray bytes = encodeTextFile(window.Text1->text(), formatOf(window), &written);
    QString error;
    bool ok;
    {
        BusyPointer busy(ui_);
        ok = writeFileAtomically(path, bytes, &error);
    }
    if (!ok) {
        tell(error, true);
        return false;
    }
    window.setCaption(path.toUpper());
    window.FilePath = path;
    window.FileLineBreak = written.lineBreak;
    window.FileIsUtf8 = written.utf8;
    window.MarkUnmodified();
    return true;
}

bool FileCommands::Save(frmNotePad& window) {
    const QString path = IsUntitled(window.caption()) ? AskSaveFileName(QString()) : boundPath(window);
    return !path.isEmpty() && WriteDocumentToFile(window, path);
}

bool FileCommands::SaveAs(frmNotePad& window) {
    const QString caption = window.caption();
    const QString path = AskSaveFileName(IsUntitled(caption) ? QStringLiteral("Untitled.txt") : caption);
    if (path.isEmpty()) return false;
    const bool written = WriteDocumentToFile(window, path);
    recent_.RememberRecentFile(path);
    return written;
}

bool FileCommands::SaveBeforeClose(frmNotePad& window) {
    const QString path =
        IsUntitled(window.caption()) ? AskSaveFileName(QStringLiteral("untitled.txt")) : boundPath(window);
    return !path.isEmpty() && WriteDocumentToFile(window, path);
}
