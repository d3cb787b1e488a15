#include "LiveOutput.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "TextPane.h"

namespace {

bool isEmpty(const QTextDocument* doc) { return doc->characterCount() <= 1; }

}  // namespace

LiveOutput::LiveOutput(TextPane* input, TextPane* output, LineConverter convert, QObject* parent)
    : QObject(parent), input_(input), output_(output), convert_(std::move(convert)) {
    output_->document()->setUndoRedoEnabled(false);
    connect(output_->document(), &QTextDocument::contentsChange, this,
            [this](int, int, int) { outputChanged(); });
}

void LiveOutput::setConverter(LineConverter convert) {
    convert_ = std::move(convert);
    rebuild();
}

void LiveOutput::setConverterOnly(LineConverter convert) {
    convert_ = std::move(convert);
    stale_ = true;
}

QString LiveOutput::convertWhole(const QString& input, const LineConverter& convert) {
    QString out;
    if (input.isEmpty()) return out;
    // About as long as the input; a rendering a little longer only grows it once or twice.
    out.reserve(input.size() + input.size() / 4 + 16);
    const QStringView text(input);
    // The lines between CR LF pairs, the last one after the last pair (empty if the input
    // ends with one), as split() would give them, without a list of them all.
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = text.indexOf(u"\r\n", start);
        const qsizetype stop = end < 0 ? text.size() : end;
        out += QLatin1Char(' ');
        out += convert(text.mid(start, stop - start).toString());
        out += QLatin1String("\r\n");
        if (end < 0) break;
        start = end + 2;
    }
    return out;
}

void LiveOutput::outputChanged() {
    // Someone else wrote to the output pane; that lasts until the next conversion.
    if (!writing_) stale_ = true;
}

void LiveOutput::rebuild() {
    writing_ = true;
    output_->setText(convertWhole(input_->text(), convert_));
    writing_ = false;
    knownInputLines_ = input_->document()->blockCount();
    stale_ = false;
    followCaret();
    followCaretLater();
}

void LiveOutput::inputChanged(int position, int /*removed*/, int added) {
    QTextDocument* in = input_->document();
    const int lines = in->blockCount();
    const int delta = lines - knownInputLines_;
    if (stale_ || isEmpty(in) || isEmpty(output_->document())) {
        rebuild();
        return;
    }
    const int end = qMin(position + added, in->characterCount() - 1);
    const int first = in->findBlock(qMax(position, 0)).blockNumber();
    const int last = in->findBlock(end).blockNumber();
    const int oldLast = last - delta;
    if (first < 0 || last < first || oldLast < first || oldLast >= knownInputLines_) {
        rebuild();
        return;
    }
    replaceOutputLines(first, oldLast, last);
    knownInputLines_ = lines;
    followCaret();
    followCaretLater();
}

void LiveOutput::replaceOutputLines(int first, int oldLast, int newLast) {
    QTextDocument* in = input_->document();
    QTextDocument* out = output_->document();
    QString text;
    for (QTextBlock b = in->findBlockByNumber(first); b.isValid() && b.blockNumber() <= newLast;
         b = b.next()) {
        if (b.blockNumber() > first) text += QChar::ParagraphSeparator;
        text += TextPane::toPaneLine(QString(QLatin1Char(' ')) + convert_(TextPane::lineText(b)));
    }
    const QTextBlock from = out->findBlockByNumber(first);
    const QTextBlock to = out->findBlockByNumber(oldLast);
    QTextCursor c(out);
    writing_ = true;
    c.beginEditBlock();
    c.setPosition(from.position());
    c.setPosition(to.position() + to.length() - 1, QTextCursor::KeepAnchor);
    c.insertText(text);
    c.endEditBlock();
    writing_ = false;
}

int LiveOutput::caretTarget() const {
    const int start = input_->selStart();
    const int last = start + input_->selLength() - 1;
    return last > start ? input_->lineFromChar(last) : input_->lineFromChar(start);
}

void LiveOutput::followCaret() {
    // As after a full rewrite: selection and view at the start, then down to the target line.
    followedLine_ = caretTarget();
    QTextCursor c = output_->textCursor();
    if (c.position() != 0 || c.hasSelection()) {
        c.setPosition(0);
        output_->setTextCursor(c);
    }
    // Set the final values at once: passing through line 0 would repaint the whole view.
    output_->horizontalScrollBar()->setValue(0);
    output_->showLineAtTop(followedLine_);
}

void LiveOutput::followCaretLater() {
    // Undo and redo report their change before they move the caret: once the event that made
    // the change is done, the output follows the caret's line if it is another one now.
    if (followPending_) return;
    followPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            followPending_ = false;
            const int target = caretTarget();
            if (target == followedLine_) return;
            followedLine_ = target;
            output_->horizontalScrollBar()->setValue(0);
            output_->showLineAtTop(target);
        },
        Qt::QueuedConnection);
}
