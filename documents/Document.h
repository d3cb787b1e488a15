// Document: what a document is, apart from how a window shows it: the Roman input text, the file
// it is bound to, its slot, whether it is modified, and how its Odia is rendered. The document
// window (frmNotePad) is its view: it edits the input in its input pane and shows the Odia.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "FileStamp.h"

class QTextDocument;
namespace tamberlo {
class clsOriya;
}

// The file a document is bound to, and how that file keeps its text, so that a save writes it
// back the same way.
struct FileBinding {
    // A new document is saved with the system's own line break.
#ifdef Q_OS_WIN
    static inline const QString kNewLineBreak = QStringLiteral("\r\n");
#else
    static inline const QString kNewLineBreak = QStringLiteral("\n");
#endif
    // The file as named when it was opened or last written (the caption shows it in upper case,
    // which names another file where file names tell case apart). Empty while never written.
    QString path;
    QString lineBreak = kNewLineBreak;
    bool utf8 = false;
    // The file as it was last read or written; Save asks before overwriting a later change.
    FileStamp onDisk;
};

class Document : public QObject {
    Q_OBJECT
public:
    // input: the text the input pane edits; the pane keeps it, the document reads and loads it.
    explicit Document(QTextDocument* input, QObject* parent = nullptr);
    ~Document() override;

    QTextDocument* input() const { return input_; }
    // The whole input, lines joined by CR LF, and the same split into its lines.
    QString text() const;
    QStringList lines() const;

    // The registry slot the document occupies (0 before it has one).
    int slot() const { return slot_; }
    void setSlot(int slot) { slot_ = slot; }

    // The caption names the document: "Untitled..." or its file's name in upper case.
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    const FileBinding& file() const { return file_; }
    void bindFile(const FileBinding& file) { file_ = file; }

    // The document is modified while its text differs from the one last opened or saved; undo or
    // redo back to exactly that text makes it unmodified again.
    bool isModified() const;
    void markModified();
    void markUnmodified();

    // The one load sequence: the text replaces the input with its conversion held back, is
    // converted once, and the document is bound to `file`. A text read from its file is
    // unmodified; a restored recovery copy differs from any file's and is modified.
    void load(const QString& text, const FileBinding& file, const QString& caption);
    void restore(const QString& text, const FileBinding& file, const QString& caption);

    // How the Odia is rendered: the converter (with its Odia digits), the Unicode view and its font.
    tamberlo::clsOriya& converter() const { return *converter_; }
    static inline const QString kDefaultOdiaFont = QStringLiteral("Lohit Odia");
    bool unicodeOutput() const { return unicode_; }
    void setUnicodeOutput(bool on);
    QString odiaFont() const { return odiaFont_; }
    void setOdiaFont(const QString& family);
    bool odiaDigits() const;
    void setOdiaDigits(bool on);

signals:
    // Marked modified or unmodified, also again with the same state: whoever keeps the state
    // follows the document, not the other way round.
    void modifiedMarked(bool modified);
    void captionChanged();
    // Around the input's text being replaced by load or restore: the view holds the conversion
    // back while `replacing` and converts the whole text when told `replaced`.
    void textReplacing();
    void textReplaced();
    void unicodeOutputChanged(bool on);
    void odiaFontChanged(const QString& family);
    void odiaDigitsChanged(bool on);

private:
    void replaceText(const QString& text, const FileBinding& file, const QString& caption);
    void onInputChange();

    QTextDocument* input_;
    std::unique_ptr<tamberlo::clsOriya> converter_;
    int slot_ = 0;
    QString caption_ = QStringLiteral("Untitled");
    FileBinding file_;
    bool unicode_ = false;
    QString odiaFont_ = kDefaultOdiaFont;
};
