// Opening and saving documents: the workers every command goes through (LoadDocumentFromFile,
// AskSaveFileName, WriteDocumentToFile) and the document window's Save and Save As. Failures
// are told to the user here, in message boxes titled with the application's name.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class DocumentRegistry;
class UiServices;
class QWidget;
class Document;
class frmNotePad;

class FileCommands {
public:
    // A file chosen through the Open command may be at most this many bytes long.
    static constexpr qint64 kOpenSizeLimit = 65000;
    // No file longer than this is read at all, wherever it is opened from: beyond it the text
    // could not be held and edited safely.
    static constexpr qint64 kHoldLimit = 64LL * 1024 * 1024;

    // dialogOwner: the main window, which owns the file dialog and the message boxes.
    // rememberRecent: puts a file opened or saved under a new name on the recent-files list.
    FileCommands(DocumentRegistry& registry, UiServices& ui, std::function<void(const QString&)> rememberRecent,
                 QWidget* dialogOwner);

    // The Open command's check of a chosen file: false, after telling the user, for a file that
    // is too large or whose length cannot be taken.
    bool MayOpen(const QString& path);

    // Reads a file into a new document window, shown and active. Only a regular file of at most
    // `limit` bytes is read. Gives nullptr, after telling the user, when the file cannot be read;
    // then no slot is taken. A file already open in a window brings that window to the front
    // instead: two windows on one file would undo each other's saves.
    frmNotePad* LoadDocumentFromFile(const QString& path, qint64 limit = kHoldLimit);

    // The open document window bound to the file at `path` (links resolved), or nullptr.
    frmNotePad* windowOfFile(const QString& path);

    // The path chosen in the save dialog, or empty text when the user cancelled.
    QString AskSaveFileName(const QString& preset);

    // Writes the document's input text to the path and binds the document to it. When the
    // document's own file changed on disk since it was read or written, the user is asked first.
    // False, after telling the user, when nothing was written (the write failed, or the user kept
    // the file); the document and the old file are then as they were.
    bool WriteDocumentToFile(Document& document, const QString& path);

    // Save and Save As; true when the text was written.
    bool Save(Document& document);
    bool SaveAs(Document& document);
    // Yes in the save prompt: true only when the text was written.
    bool SaveBeforeClose(Document& document);

    // A caption that starts with "Untitled" marks a document never written to a file.
    static bool IsUntitled(const QString& caption);

    // Told after a document's text was written to its file.
    std::function<void(Document&)> onWritten;

private:
    void tell(const QString& text, bool warning = false);
    // Asks for a name (the dialog preset with `preset`), writes there and lists the name among
    // the recent files.
    bool saveUnderNewName(Document& document, const QString& preset);
    bool mayOverwrite(const Document& document, const QString& path);
    // Asks before the text changes its file's encoding; `format` then says UTF-8.
    bool mayChangeEncoding(const Document& document, const QString& path, struct TextFileFormat& format);
    // Where Save writes a bound document: the real path of its file.
    static QString boundPath(const Document& document);

    DocumentRegistry& registry_;
    UiServices& ui_;
    std::function<void(const QString&)> rememberRecent_;
    QWidget* dialogOwner_;
};
