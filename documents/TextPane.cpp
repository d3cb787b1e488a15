/*
 * Maps the program's text model (lines joined by CR LF, where CR and LF are one position each)
 * onto a QPlainTextEdit whose document keeps one separator per block. Text going in passes through
 * toPaneText or toPaneLine. These turn CR LF pairs into block breaks and turn each character the
 * document cannot hold into a lone low surrogate of the same length. Text coming out passes
 * through toModelText, which reverses both. The keyboard, input-method and clipboard overrides
 * route through the same functions, and positions convert by adding or removing one per block
 * before them, so every public position and length is in model units. A copy filter, when set,
 * decides what Copy gives and drops the exact clipboard format.
 */
#include "TextPane.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPalette>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// The exact model text of a copy, beside its plain text.
const QString kExactTextFormat = QStringLiteral("application/x-tamberlo-text");
constexpr char16_t kReplacement = 0xFFFD;

// One character the document cannot hold, paired with the lone low surrogate kept in its place;
// both are one UTF-16 unit, so positions do not shift.
struct StandIn {
    char16_t character;
    char16_t standIn;
};
// standInFor and characterFor search this table in both directions, so each value must be unique
// in its column for the round trip to hold.
constexpr StandIn kStandIns[] = {
    {u'\r', 0xDC0D}, {u'\n', 0xDC0A}, {0x2028, 0xDC28}, {0x2029, 0xDC29}, {0xFDD0, 0xDCD0}, {0xFDD1, 0xDCD1},
};

// A character that the document cannot hold as itself, or a surrogate.
bool needsCare(char16_t c) {
    // The surrogate range is included so that a valid pair is copied as a unit and a lone half is
    // caught.
    return c == u'\r' || c == u'\n' || c == 0x2028 || c == 0x2029 || c == 0xFDD0 || c == 0xFDD1 ||
           (c >= 0xD800 && c <= 0xDFFF);
}

char16_t standInFor(char16_t c) {
    for (const StandIn& s : kStandIns) {
        if (s.character == c) return s.standIn;
    }
    // Zero means none; appendPaneCharacter only calls this for the six non-surrogate characters of
    // needsCare, and each of them has an entry.
    return 0;
}

char16_t characterFor(char16_t standIn) {
    for (const StandIn& s : kStandIns) {
        if (s.standIn == standIn) return s.character;
    }
    return 0;
}

// Appends text[i] (and its pair's second half) in the document's form; returns the units used.
qsizetype appendPaneCharacter(QString& out, QStringView text, qsizetype i) {
    const char16_t c = text[i].unicode();
    if (!needsCare(c)) {
        out += QChar(c);
        return 1;
    }
    // A valid pair is copied whole and counts two units, so the caller's loop skips its second
    // half.
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        out += text[i];
        out += text[i + 1];
        return 2;
    }
    if (QChar::isSurrogate(c)) {
        out += QChar(kReplacement);  // a lone half is no character
    } else {
        out += QChar(standInFor(c));
    }
    return 1;
}

// Where the next character that needs care is, from `from` on (the size if there is none).
qsizetype nextNeedingCare(QStringView text, qsizetype from) {
    const QChar* const data = text.data();
    const qsizetype size = text.size();
    qsizetype i = from;
    // Nearly every character lies between CR and U+2028 and needs no care: one range check.
    while (i < size) {
        const char16_t c = data[i].unicode();
        // Subtracting CR+1 in 16-bit unsigned arithmetic lets one comparison cover both ends. 'a'
        // (0x61) gives 0x53, which is below the bound, and is skipped. CR (0x0D) wraps to 0xFFFF
        // and goes on to needsCare, as does U+2028 and everything above it.
        if (static_cast<char16_t>(c - (u'\r' + 1)) >= 0x2028 - (u'\r' + 1) && needsCare(c)) break;
        ++i;
    }
    return i;
}

bool isPlain(QStringView text) { return nextNeedingCare(text, 0) == text.size(); }

}  // namespace

// The runs between characters that need care are copied whole.
QString TextPane::toPaneLine(QStringView line) {
    // Every mapping here turns one unit into one unit, so the result has the line's length and
    // offsets into it stay valid.
    if (isPlain(line)) return line.toString();
    QString out;
    out.reserve(line.size());
    for (qsizetype i = 0; i < line.size();) {
        const qsizetype care = nextNeedingCare(line, i);
        out.append(line.data() + i, care - i);
        if (care == line.size()) break;
        i = care + appendPaneCharacter(out, line, care);
    }
    return out;
}

QString TextPane::toPaneText(QStringView text) {
    if (isPlain(text)) return text.toString();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype care = nextNeedingCare(text, i);
        out.append(text.data() + i, care - i);
        if (care == text.size()) break;
        i = care;
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            out += QChar(QChar::ParagraphSeparator);
            i += 2;
        } else {
            i += appendPaneCharacter(out, text, i);
        }
    }
    return out;
}

QString TextPane::toModelText(QStringView paneText, QChar before) {
    QString out;
    // The slack covers the extra unit that each block break gains when it becomes CR LF.
    out.reserve(paneText.size() + paneText.size() / 32);
    const QChar* const data = paneText.data();
    const qsizetype size = paneText.size();
    // Characters that stay as they are go in runs; a block break or a stand-in ends a run.
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        // Only block breaks and low surrogates can need mapping back; every other character stays
        // in the current run.
        if (c != QChar::ParagraphSeparator && !QChar::isLowSurrogate(c)) continue;
        // At index 0 the caller's `before` supplies the document character just ahead, so a low
        // half whose high half lies outside paneText is still read as part of its pair.
        const char16_t previous = i > 0 ? data[i - 1].unicode() : before.unicode();
        if (c == QChar::ParagraphSeparator) {
            out.append(data + runStart, i - runStart);
            out += kCrLf;
            runStart = i + 1;
        } else if (!QChar::isHighSurrogate(previous) && characterFor(c) != 0) {
            out.append(data + runStart, i - runStart);
            out += QChar(characterFor(c));
            runStart = i + 1;
        }
    }
    // Flushes the last run, which is the whole text when nothing needed mapping.
    out.append(data + runStart, size - runStart);
    return out;
}

// A block's text holds no block break, so its model text has the same length and offsets within
// the line agree in both forms.
QString TextPane::lineText(const QTextBlock& block) { return toModelText(block.text()); }

QMimeData* TextPane::mimeDataForText(const QString& plainText, bool exact) {
    auto* data = new QMimeData;
#ifdef Q_OS_WIN
    data->setText(plainText);
#else
    // Other programs here end lines with LF alone; the exact text keeps the pane's CR LF.
    data->setText(QString(plainText).replace(kCrLf, QStringLiteral("\n")));
#endif
    // The exact format carries the model text as UTF-8, with CR LF and the rare characters
    // included, for textFromMimeData to take back unchanged.
    if (exact) data->setData(kExactTextFormat, plainText.toUtf8());
    return data;
}

QString TextPane::textFromMimeData(const QMimeData* data) {
    if (!data) return {};
    // Exact text is returned as it was copied, without any line-break rewriting.
    if (data->hasFormat(kExactTextFormat)) return QString::fromUtf8(data->data(kExactTextFormat));
    const QString plain = data->text();
    QString out;
    out.reserve(plain.size() + plain.size() / 16);
    // Every break form becomes CR LF, and a CR LF pair counts once. Example: "a\nb\r\nc\rd" gives
    // "a\r\nb\r\nc\r\nd".
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const QChar c = plain[i];
        if (c == u'\r') {
            if (i + 1 < plain.size() && plain[i + 1] == u'\n') ++i;
            out += kCrLf;
        } else if (c == u'\n') {
            out += kCrLf;
        } else {
            out += c;
        }
    }
    return out;
}

TextPane::TextPane(QWidget* parent) : QPlainTextEdit(parent) {
    // No wrapping by default, so one block is one row and the vertical scroll bar counts text
    // lines.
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
    setPlainText(toPaneText(text));
    // Qt counts a new text as unmodified; for the program every write is a change.
    document()->setModified(true);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

int TextPane::textLength() const {
    // Example: the lines "ab" and "cd" give a characterCount of 6 and two blocks, so 6 - 1 + 1 =
    // 6, which is the length of "ab\r\ncd".
    const QTextDocument* doc = document();
    // characterCount counts one separator per block plus the final one.
    return doc->characterCount() - 1 + (doc->blockCount() - 1);
}

int TextPane::toModelPosition(int qtPosition) const {
    // Each block before the position adds the LF that Qt's single separator lacks. Example: in
    // "ab\r\ncd" Qt puts 'c' at 3 in block 1, and the model puts it at 4.
    return qtPosition + document()->findBlock(qtPosition).blockNumber();
}

int TextPane::toQtPosition(int position) const {
    const QTextDocument* doc = document();
    if (position <= 0) return 0;
    // The last block whose model start is at or before position.
    int lo = 0, hi = doc->blockCount() - 1;
    while (lo < hi) {
        // mid rounds up so that lo always moves and the search ends; the model start of block n is
        // its Qt start plus n.
        const int mid = (lo + hi + 1) / 2;
        if (doc->findBlockByNumber(mid).position() + mid <= position) lo = mid; else hi = mid - 1;
    }
    const QTextBlock block = doc->findBlockByNumber(lo);
    // Example: position 3, the LF of "ab\r\ncd". Block 1 starts at model 4, so block 0 is chosen
    // with offset 3, which is capped at 2, the end of "ab".
    const int offset = position - (block.position() + lo);
    // A position inside the CR LF pair, or past the end, stays at the end of the line.
    return block.position() + qMin(offset, block.length() - 1);
}

QChar TextPane::charAt(int position) const {
    // A position past the end gives a null QChar, so the break branch below is only reached for
    // lines that have a break after them.
    if (position < 0 || position >= textLength()) return {};
    const int qt = toQtPosition(position);
    const QTextBlock block = document()->findBlock(qt);
    const int offset = qt - block.position();
    if (offset < block.length() - 1) {
        const QString line = block.text();
        const QChar before = offset > 0 ? line.at(offset - 1) : QChar();
        return toModelText(QStringView(line).mid(offset, 1), before).at(0);
    }
    // The break after the line: CR at the line's end, LF one further.
    const int breakAt = toModelPosition(block.position()) + block.length() - 1;
    return position == breakAt ? QLatin1Char('\r') : QLatin1Char('\n');
}

int TextPane::selStart() const { return toModelPosition(textCursor().selectionStart()); }

int TextPane::selLength() const {
    const QTextCursor c = textCursor();
    return toModelPosition(c.selectionEnd()) - toModelPosition(c.selectionStart());
}

int TextPane::snapToCodePoint(int qtPosition, bool forward) const {
    const QTextDocument* doc = document();
    // Only a position between a high half and a low half moves; any other position is returned
    // unchanged.
    if (qtPosition <= 0 || !doc->characterAt(qtPosition).isLowSurrogate() ||
        !doc->characterAt(qtPosition - 1).isHighSurrogate()) {
        return qtPosition;
    }
    return forward ? qtPosition + 1 : qtPosition - 1;
}

void TextPane::applySelection(int start, int length) {
    const int total = textLength();
    // Start and length are clamped into the text first, so a negative or overlong request selects
    // what exists.
    start = qBound(0, start, total);
    length = qBound(0, length, total - start);
    const int anchor = snapToCodePoint(toQtPosition(start), false);
    // With no length the caret sits at the snapped start; otherwise the end snaps forward so that
    // a pair is selected whole.
    const int end = length == 0 ? anchor : snapToCodePoint(toQtPosition(start + length), true);
    QTextCursor c = textCursor();
    c.setPosition(anchor);
    c.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void TextPane::setSelStart(int start) { applySelection(start, 0); }

void TextPane::setSelLength(int length) { applySelection(selStart(), length); }

void TextPane::setSelection(int start, int length) { applySelection(start, length); }

QString TextPane::selectedText() const {
    const QTextCursor c = textCursor();
    const int from = c.selectionStart();
    // QTextCursor::selectedText gives block breaks as U+2029, which toModelText turns into CR LF.
    return toModelText(c.selectedText(), from > 0 ? document()->characterAt(from - 1) : QChar());
}

void TextPane::setSelectedText(const QString& text) {
    QTextCursor c = textCursor();
    c.insertText(toPaneText(text));
    setTextCursor(c);
}

QString TextPane::copyText() const {
    const QString selected = selectedText();
    if (!copyFilter_) return selected;
    const int from = textCursor().selectionStart();
    // The filter learns whether the selection starts exactly at a block's start.
    return copyFilter_(selected, document()->findBlock(from).position() == from);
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
        // These flags allow selection by mouse and by keyboard while editing stays off.
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    } else {
        setTextInteractionFlags(Qt::TextEditorInteraction);
    }
}

bool TextPane::wordWrap() const { return lineWrapMode() != QPlainTextEdit::NoWrap; }

void TextPane::setWordWrap(bool on) {
    if (on == wordWrap()) return;
    // The top line is read in text lines before the switch, because the scroll bar's unit changes
    // between lines and screen rows with it.
    const int top = firstVisibleLine();
    setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    showLineAtTop(top);
}

int TextPane::lineFromChar(int position) const {
    return document()->findBlock(toQtPosition(position)).blockNumber();
}

int TextPane::lineCount() const { return document()->blockCount(); }

int TextPane::firstVisibleLine() const {
    // Without wrapping one block is one row, so the scroll bar value is the line number.
    if (!wordWrap()) return verticalScrollBar()->value();
    return firstVisibleBlock().blockNumber();
}

void TextPane::lineScroll(int lines) {
    QScrollBar* bar = verticalScrollBar();
    if (!wordWrap()) {
        // QScrollBar clamps the value to its range, so this never scrolls past the last line.
        bar->setValue(bar->value() + lines);
        return;
    }
    showLineAtTop(firstVisibleLine() + lines);
}

void TextPane::showLineAtTop(int line) {
    // Without wrapping the scroll bar counts text lines; with it, screen rows.
    line = qBound(0, line, lineCount() - 1);
    // firstLineNumber gives the row where the block's first row lies among all wrapped rows.
    const int value = wordWrap() ? document()->findBlockByNumber(line).firstLineNumber() : line;
    verticalScrollBar()->setValue(value);
}

void TextPane::keyPressEvent(QKeyEvent* event) {
    // Only Shift and Control are dropped; any other modifiers reach Qt unchanged.
    const Qt::KeyboardModifiers breakModifiers = Qt::ShiftModifier | Qt::ControlModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && (event->modifiers() & breakModifiers)) {
        // Shift+Return would insert U+2028 and Ctrl+Return nothing: both end the line as Return does.
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~breakModifiers, QStringLiteral("\r"),
                        event->isAutoRepeat(), static_cast<ushort>(event->count()));
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    const QString typed = event->text();
    // Typed text that needs care, such as U+2028 or a surrogate pair, is inserted in mapped form
    // instead of by Qt. Control characters below U+0020, such as those Return and Tab give, stay
    // with Qt's own handling.
    if (!isReadOnly() && !typed.isEmpty() && typed.at(0).unicode() >= 0x20 && !isPlain(typed)) {
        setSelectedText(typed);
        ensureCursorVisible();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextPane::inputMethodEvent(QInputMethodEvent* event) {
    if (isPlain(event->commitString()) && isPlain(event->preeditString())) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // The preedit goes through toPaneLine, which keeps its length, so the attributes' offsets
    // still fit; the commit string may hold line breaks, so it goes through toPaneText.
    QInputMethodEvent mapped(toPaneLine(event->preeditString()), event->attributes());
    mapped.setCommitString(toPaneText(event->commitString()), event->replacementStart(),
                           event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&mapped);
    event->setAccepted(mapped.isAccepted());
}

QMimeData* TextPane::createMimeDataFromSelection() const {
    // Only unfiltered copies carry the exact format, because filtered text is not the pane's text
    // as it stands.
    return mimeDataForText(copyText(), !copyFilter_);
}

bool TextPane::canInsertFromMimeData(const QMimeData* source) const {
    // Exact text alone is enough for a paste.
    return source->hasText() || source->hasFormat(kExactTextFormat);
}

void TextPane::insertFromMimeData(const QMimeData* source) {
    // A locked pane is never changed, even when a drop reaches it.
    if (isReadOnly()) return;
    setSelectedText(textFromMimeData(source));
    ensureCursorVisible();
}
