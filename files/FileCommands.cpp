#include "FileCommands.h"

#include <QFileInfo>

#include "AtomicFileWrite.h"
#include "DocumentRegistry.h"
#include "RegularFile.h"
#include "TextFileFormat.h"
#include "UiServices.h"
#include "frmNotePad.h"

namespace {

const QString kUntitled = QStringLiteral("Untitled");

TextFileFormat formatOf(const Document& document) {
    TextFileFormat format;
    format.lineBreak = document.file().lineBreak;
    format.utf8 = document.file().utf8;
    return format;
}

}  // namespace

FileCommands::FileCommands(DocumentRegistry& registry, UiServices& ui,
                           std::function<void(const QString&)> rememberRecent,
                           QWidget* dialogOwner)
    : registry_(registry), ui_(ui), rememberRecent_(std::move(rememberRecent)), dialogOwner_(dialogOwner) {}

bool FileCommands::IsUntitled(const QString& caption) { return caption.startsWith(kUntitled); }

QString FileCommands::boundPath(const Document& document) {
    return document.file().path.isEmpty() ? document.caption() : document.file().path;
}

void FileCommands::tell(const QString& text, bool warning) {
    ui_.messageBox(dialogOwner_, text, kAppTitle, UiServices::Buttons::Ok,
                   warning ? UiServices::Icon::Warning : UiServices::Icon::None);
}

bool FileCommands::MayOpen(const QString& path) {
    const FileStamp file = currentStamp(path);
    if (!file.known()) {
        // No length to take: the name is of no file at all, which is not a matter of size.
        tell(QStringLiteral("Can't open file: ") + path);
        return false;
    }
    if (file.size > kOpenSizeLimit) {
        tell(QStringLiteral("The file is too large to open."));
        return false;
    }
    return true;
}

frmNotePad* FileCommands::windowOfFile(const QString& path) {
    const QString real = currentStamp(path).realPath;
    if (real.isEmpty()) return nullptr;
    for (int slot = 1; slot <= registry_.upperBound(); ++slot) {
        if (registry_.DocumentStates[slot].IsClosed) continue;
        frmNotePad* window = registry_.existingWindow(slot);
        if (window && window->document().file().onDisk.realPath == real) return window;
    }
    return nullptr;
}

frmNotePad* FileCommands::LoadDocumentFromFile(const QString& path, qint64 limit) {
    if (frmNotePad* open = windowOfFile(path)) {
        open->showActive();
        return open;
    }
    // Anything but a regular file (a pipe, a device, a folder) is refused before a byte is read.
    if (!isRegularFile(path)) {
        tell(QStringLiteral("Can't open file: ") + path);
        return nullptr;
    }
    BusyPointer busy(ui_);
    const RegularFileRead read = readRegularFile(path, limit);
    // A document bound to a file it was only partly read from would overwrite that file with
    // the part on the next save, so a read that fails opens nothing.
    switch (read.result) {
    case RegularFileRead::Result::Read:
        break;
    case RegularFileRead::Result::TooLarge:
        tell(QStringLiteral("The file is too large to open."));
        return nullptr;
    case RegularFileRead::Result::NotReadable:
        tell(QStringLiteral("Can't open file: ") + path);
        return nullptr;
    }
    frmNotePad* window = registry_.windowForNewDocument();
    if (!window) return nullptr;
    const TextFileContents contents = decodeTextFile(read.bytes);
    window->document().load(contents.text,
                            FileBinding{path, contents.format.lineBreak, contents.format.utf8, read.stamp},
                            path.toUpper());
    window->showActive();
    return window;
}

QString FileCommands::AskSaveFileName(const QString& preset) {
    return ui_.saveFileName(dialogOwner_, preset).value_or(QString());
}

bool FileCommands::mayOverwrite(const Document& document, const QString& path) {
    const FileStamp& known = document.file().onDisk;
    if (!known.known()) return true;
    // The document's own name, and whatever name leads to its file: Save As to any other file was
    // asked about by the save dialog.
    const QString target = writeTarget(path);
    if (path != document.file().path && target != known.realPath) return true;
    const FileStamp now = currentStamp(path);
    QString question;
    if (target != known.realPath) {
        // A folder link re-pointed since: the name leads somewhere else now.
        question = QStringLiteral("The name ") + path + QStringLiteral(" now leads to ") + target +
                   QStringLiteral(", not to the file that was opened or last saved (") + known.realPath +
                   QStringLiteral(").");
    } else if (!now.known() || now.sameFileAs(known)) {
        // A file deleted since is simply written again.
        return true;
    } else {
        question = QStringLiteral("The file ") + path +
                   QStringLiteral(" has changed on disk since it was opened or last saved.");
    }
    question += QStringLiteral("\r\nDo you want to overwrite it?");
    return ui_.messageBox(dialogOwner_, question, kAppTitle, UiServices::Buttons::YesNoSafe,
                          UiServices::Icon::Warning) == UiServices::Button::Yes;
}

bool FileCommands::mayChangeEncoding(const Document& document, const QString& path, TextFileFormat& format) {
    // A document that never had a file has no encoding to keep.
    if (document.file().path.isEmpty()) return true;
    QString question;
    switch (encodingQuestion(document.text(), format)) {
    case EncodingQuestion::None:
        return true;
    case EncodingQuestion::StrayBytes:
        question = QStringLiteral("The file ") + path +
                   QStringLiteral(" holds bytes that are not UTF-8.\r\nDo you want to save it as UTF-8, "
                                  "keeping those bytes as they are?");
        break;
    case EncodingQuestion::NotInWindows1252:
        question = QStringLiteral("The file ") + path +
                   QStringLiteral(" is in the Windows-1252 encoding, which can't hold all of its text now.\r\n"
                                  "Do you want to save it as UTF-8?");
        break;
    }
    if (ui_.messageBox(dialogOwner_, question, kAppTitle, UiServices::Buttons::YesNoSafe,
                       UiServices::Icon::Warning) != UiServices::Button::Yes) {
        return false;
    }
    format.utf8 = true;
    return true;
}

bool FileCommands::WriteDocumentToFile(Document& document, const QString& path) {
    if (!mayOverwrite(document, path)) return false;
    TextFileFormat format = formatOf(document);
    if (!mayChangeEncoding(document, path, format)) return false;
    TextFileFormat written;
    const QByteArray bytes = encodeTextFile(document.text(), format, &written);
    QString error;
    FileStamp stamp;
    bool ok;
    {
        BusyPointer busy(ui_);
        ok = writeFileAtomically(path, bytes, &error, &stamp);
    }
    if (!ok) {
        // Named, so that during an exit with several documents the user knows which one it was.
        tell(QStringLiteral("Can't save file: ") + path + QStringLiteral("\r\n") + error, true);
        return false;
    }
    document.setCaption(path.toUpper());
    document.bindFile(FileBinding{path, written.lineBreak, written.utf8, stamp});
    document.markUnmodified();
    if (onWritten) onWritten(document);
    return true;
}

bool FileCommands::Save(Document& document) {
    if (IsUntitled(document.caption())) return saveUnderNewName(document, QString());
    return WriteDocumentToFile(document, boundPath(document));
}

bool FileCommands::SaveAs(Document& document) {
    const QString caption = document.caption();
    return saveUnderNewName(document, IsUntitled(caption) ? QStringLiteral("Untitled.txt") : caption);
}

bool FileCommands::SaveBeforeClose(Document& document) {
    if (IsUntitled(document.caption())) return saveUnderNewName(document, QStringLiteral("untitled.txt"));
    return WriteDocumentToFile(document, boundPath(document));
}

bool FileCommands::saveUnderNewName(Document& document, const QString& preset) {
    const QString path = AskSaveFileName(preset);
    if (path.isEmpty()) return false;
    const bool written = WriteDocumentToFile(document, path);
    // A name chosen in the save dialog is listed as a name chosen in the open dialog is,
    // whether or not the file could be written.
    rememberRecent_(path);
    return written;
}
