#include "TextPane.h"

#include <QPalette>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString toModelText(QString raw) {
    raw.replace(QChar::ParagraphSeparator, kCrLf);
    return raw;
}

}  // namespace

TextPane::TextPane(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(false);
    // The selection stays visible when the pane loses the focus.
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
}

QString TextPane::text() const { return toModelText(document()->toRawText()); }

void TextPane::setText(const QString& text) {
    setPlainText(text);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

int TextPane::textLength() const {
    const QTextDocument* doc = document();
    // characterCount counts one separator per block plus the final one.
    return doc->characterCount() - 1 + (doc->blockCount() - 1);
}

int TextPane::toModelPosition(int qtPosition) const {
    return qtPosition + document()->findBlock(qtPosition).blockNumber();
}

int TextPane::toQtPosition(int position) const {
    const QTextDocument* doc = document();
    if (position <= 0) return 0;
    // The last block whose model start is at or before position.
    int lo = 0, hi = doc->blockCount() - 1;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (doc->findBlockByNumber(mid).position() + mid <= position) lo = mid; else hi = mid - 1;
    }
    const QTextBlock block = doc->findBlockByNumber(lo);
    const int offset = position - (block.position() + lo);
    // A position inside the CR LF pair, or past the end, stays at the end of the line.
    return block.position() + qMin(offset, block.length() - 1);
}

QChar TextPane::charAt(int position) const {
    if (position < 0 || position >= textLength()) return {};
    const int qt = toQtPosition(position);
    const QTextBlock block = document()->findBlock(qt);
    const int offset = qt - block.position();
    if (offset < block.length() - 1) return block.text().at(offset);
    // The break after the line: CR at the line's end, LF one further.
    const int breakAt = toModelPosition(block.position()) + block.length() - 1;
    return position == breakAt ? QLatin1Char('\r') : QLatin1Char('\n');
}

int TextPane::selStart() const { return toModelPosition(textCursor().selectionStart()); }

int TextPane::selLength() const {
    const QTextCursor c = textCursor();
    return toModelPosition(c.selectionEnd()) - toModelPosition(c.selectionStart());
}

void TextPane::applySelection(int start, int length) {
    const int total = textLength();
    start = qBound(0, start, total);
    length = qBound(0, length, total - start);
    QTextCursor c = textCursor();
    c.setPosition(toQtPosition(start));
    c.setPosition(toQtPosition(start + length), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void TextPane::setSelStart(int start) { applySelection(start, 0); }

void TextPane::setSelLength(int length) { applySelection(selStart(), length); }

void TextPane::setSelection(int start, int length) { applySelection(start, length); }

QString TextPane::selectedText() const { return toModelText(textCursor().selectedText()); }

void TextPane::setSelectedText(const QString& text) {
    QTextCursor c = textCursor();
    c.insertText(text);
    setTextCursor(c);
}

QString TextPane::fontName() const { return font().family(); }

void TextPane::setFontName(const QString& name) {
    QFont f = font();
    f.setFamily(name);
    setFont(f);
}

qreal TextPane::fontSize() const { return font().pointSizeF(); }

void TextPane::setFontSize(qreal points) {
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

bool TextPane::isLocked() const { return isReadOnly(); }

void TextPane::setLocked(bool locked) {
    setReadOnly(locked);
    if (locked) {
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    } else {
        setTextInteractionFlags(Qt::TextEditorInteraction);
    }
}

int TextPane::lineFromChar(int position) const {
    return document()->findBlock(toQtPosition(position)).blockNumber();
}

int TextPane::lineCount() const { return document()->blockCount(); }

int TextPane::firstVisibleLine() const { return verticalScrollBar()->value(); }

void TextPane::lineScroll(int lines) {
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + lines);
}
