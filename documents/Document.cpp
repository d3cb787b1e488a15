/*
 * Wraps the QTextDocument of a pane as a document. It converts text between the pane's form and
 * the model's form through TextPane, keeps the caption, the file binding, the Unicode-output flag,
 * the font and the digit setting, and emits a signal for each change. The modified flag lives in
 * the QTextDocument and is reported through modifiedMarked, whether it is changed by editing or
 * set here.
 */
#include "Document.h"

#include <QTextDocument>

#include "TextPane.h"
#include "clsOriya.h"

Document::Document(QTextDocument* input, QObject* parent)
    : QObject(parent), input_(input), converter_(std::make_unique<tamberlo::clsOriya>()) {
    // The converter is initialised before any digit query reaches it.
    converter_->init();
    // The document's own flag turns on only when the text changes, after the change is told;
    // a change catches up with a flag that was cleared without the document knowing.
    connect(input_, &QTextDocument::contentsChange, this, &Document::onInputChange);
    connect(input_, &QTextDocument::modificationChanged, this, &Document::modifiedMarked);
}

Document::~Document() = default;

QString Document::text() const { return TextPane::toModelText(input_->toRawText()); }

// Split on "\r\n" only, so a text without it comes back as a single line.
QStringList Document::lines() const { return text().split(QStringLiteral("\r\n")); }

void Document::setCaption(const QString& caption) {
    caption_ = caption;
    emit captionChanged();
}

bool Document::isModified() const { return input_->isModified(); }

void Document::markModified() {
    // Emits even when the flag was already set; modificationChanged would stay silent then.
    input_->setModified(true);
    emit modifiedMarked(true);
}

void Document::markUnmodified() {
    input_->setModified(false);
    emit modifiedMarked(false);
}

void Document::onInputChange() {
    // Re-emits on each change while modified, so listeners catch up after the flag was cleared
    // unseen.
    if (input_->isModified()) emit modifiedMarked(true);
}

void Document::replaceText(const QString& text, const FileBinding& file, const QString& caption) {
    setCaption(caption);
    file_ = file;
    // Listeners get textReplacing before the text is swapped and textReplaced after it.
    emit textReplacing();
    // A new text, with a new undo history.
    input_->setPlainText(TextPane::toPaneText(text));
    emit textReplaced();
}

void Document::load(const QString& text, const FileBinding& file, const QString& caption) {
    replaceText(text, file, caption);
    // The flag is set after the replacement, overriding whatever replacing the text left.
    markUnmodified();
}

void Document::restore(const QString& text, const FileBinding& file, const QString& caption) {
    replaceText(text, file, caption);
    markModified();
}

void Document::setUnicodeOutput(bool on) {
    // Setting the same value emits nothing; setOdiaFont, in contrast, always emits.
    if (on == unicode_) return;
    unicode_ = on;
    emit unicodeOutputChanged(on);
}

void Document::setOdiaFont(const QString& family) {
    odiaFont_ = family;
    emit odiaFontChanged(family);
}

bool Document::odiaDigits() const { return converter_->odiaDigits(); }

void Document::setOdiaDigits(bool on) {
    // The digit setting is stored in the converter, not in this object.
    if (on == converter_->odiaDigits()) return;
    converter_->setOdiaDigits(on);
    emit odiaDigitsChanged(on);
}
