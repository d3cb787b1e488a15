/*
 * Lays out and paints the output pane so that each text line gets a fixed band, tall enough for
 * the ink of the font's deepest Odia stacks. forFont measures that band once per font key.
 * BandLayout then sets each line's position and each block's height from it, while the pane keeps
 * its own copy of the band for painting and hit-testing. updateSpacing keeps the two copies equal
 * and must run on every font change. paintEvent draws selections as whole bands, then the text,
 * the spell marks and the caret. Mouse events are moved onto the text line of the band they fall
 * in before the base class sees them.
 */
#include "OdiaOutputPane.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <cmath>
#include <vector>

#include "InkReach.h"

namespace {

// Odia clusters that reach farthest up and down, and every Odia letter and sign, each on
// consonants that carry phalas and a reph.
QString odiaSamples() {
    QString s = QStringLiteral("ର୍ତ୍ତି ସ୍ତ୍ରୀ କ୍ଷ୍ମୀ ଦୃ ଡ଼ୁ ର୍ଦ୍ଧ୍ୱ ଙ୍କୁ ଞ୍ଜୂ ସ୍ତ୍ୟ ଷ୍ଟ୍ରୁ ର୍ଣ୍ଣିଁ କିଁ ଙ୍ଖୃ ର୍ଷ୍ଣ୍ୟ ଜ୍ଞୂ ");
    const QString ka = QStringLiteral("କ");
    // Walks the Odia block. Unassigned codes are skipped, and each combining mark is placed after
    // a consonant so that it is shaped on a base, as in running text, rather than measured alone.
    for (char16_t c = 0x0B01; c <= 0x0B77; ++c) {
        const QChar ch(c);
        if (!ch.isPrint() && ch.category() == QChar::Other_NotAssigned) continue;
        s += ch.isMark() ? ka + ch : QString(ch);
        s += QLatin1Char(' ');
    }
    // Only letters in this range get a reph above and phalas with vowel signs below, so every
    // consonant's tallest and deepest forms are measured.
    for (char16_t c = 0x0B15; c <= 0x0B39; ++c) {
        const QChar consonant(c);
        if (!consonant.isLetter()) continue;
        s += QStringLiteral("ର୍") + consonant + QStringLiteral("୍ରିଁ ");
        s += consonant + QStringLiteral("୍ୟୁ ") + consonant + QStringLiteral("୍ୱୂ ") + consonant + QStringLiteral("୍ମୃ ");
    }
    return s;
}

// The characters the legacy font's codes show as: every printable code of Windows-1252.
QString legacySamples() {
    static const char16_t k80to9F[] = {u'€', u'‚', u'ƒ', u'„', u'…', u'†', u'‡', u'ˆ', u'‰', u'Š', u'‹', u'Œ', u'Ž',
                                       u'‘', u'’', u'“', u'”', u'•', u'–', u'—', u'˜', u'™', u'š', u'›', u'œ', u'ž', u'Ÿ'};
    QString s;
    // Starts after the space, which has no ink to measure.
    for (char16_t c = 0x21; c <= 0x7E; ++c) s += QChar(c);
    for (char16_t c : k80to9F) s += QChar(c);
    for (char16_t c = 0xA1; c <= 0xFF; ++c) s += QChar(c);
    return s;
}

}  // namespace

OutputLineSpacing OutputLineSpacing::forFont(const QFont& font) {
    // Static and keyed by QFont::key(), so every pane with an equal font shares one measurement,
    // and the slow ink measurement runs once per key.
    static QHash<QString, OutputLineSpacing> measured;
    const QString key = font.key();
    if (auto it = measured.constFind(key); it != measured.constEnd()) return *it;

    // Built once on first use, then reused for every font.
    static const QString samples = odiaSamples() + legacySamples();
    const InkReach reach = inkReach(samples, font);
    // One pixel each way for antialiasing, and a small gap between the bands' ink.
    const int above = static_cast<int>(std::ceil(reach.above)) + 1;
    const int below = static_cast<int>(std::ceil(reach.below)) + 1;
    // Under 36 px the integer division gives less than 2, so small fonts still get a 2 px gap; a
    // 30 px font gets max(2, 2) = 2.
    const int gap = qMax(2, QFontInfo(font).pixelSize() / 12);
    OutputLineSpacing spacing;
    // Half the gap lies over the ink and the rest under it; an odd gap puts the extra pixel below.
    // Example: reach 20.3 above and 9.6 below gives above 22 and below 11; with a gap of 2,
    // baseline = 1 + 22 = 23 and lineHeight = 2 + 22 + 11 = 35.
    spacing.baseline = gap / 2 + above;
    spacing.lineHeight = gap + above + below;
    measured.insert(key, spacing);
    return spacing;
}

// The plain-text layout, with each text line moved into its band: line i of a block sits at
// i band heights down, its baseline at the band's baseline; a block is as tall as its bands.
class OdiaOutputPane::BandLayout : public QPlainTextDocumentLayout {
public:
    explicit BandLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

    // An unchanged spacing returns early, so there is no relayout signal. A change reports the new
    // document size so the scroll range follows, then asks for a repaint.
    void setSpacing(const OutputLineSpacing& spacing) {
        if (spacing == spacing_) return;
        spacing_ = spacing;
        emit documentSizeChanged(documentSize());
        emit update();
    }

    // Keeps the base rectangle's position and width but replaces its height with whole bands. For
    // example, 3 lines at 35 px give 105. The lines are moved into their bands on every call. With
    // no spacing yet, or a hidden block, or no layout, the base rectangle is returned unchanged.
    QRectF blockBoundingRect(const QTextBlock& block) const override {
        if (!block.isValid()) return {};
        // Lays the block out first so that block.layout() has lines to count and place.
        ensureBlockLayout(block);
        QTextLayout* layout = block.layout();
        QRectF rect = QPlainTextDocumentLayout::blockBoundingRect(block);
        if (spacing_.lineHeight <= 0 || !block.isVisible() || !layout) return rect;
        placeLines(layout);
        qreal height = layout->lineCount() * spacing_.lineHeight;
        // Only the last block adds the document margin, so the final band keeps the margin below
        // it.
        if (!block.next().isValid()) height += document()->documentMargin();
        rect.setHeight(height);
        return rect;
    }

private:
    void placeLines(QTextLayout* layout) const {
        for (int i = 0; i < layout->lineCount(); ++i) {
            QTextLine line = layout->lineAt(i);
            const qreal y = i * spacing_.lineHeight + spacing_.baseline - line.ascent();
            if (line.y() != y) line.setPosition(QPointF(line.x(), y));
        }
    }

    OutputLineSpacing spacing_;
};

// The BandLayout is installed before setDocument so the pane lays out through it. updateSpacing
// runs afterwards because it uses layout_.
OdiaOutputPane::OdiaOutputPane(QWidget* parent) : TextPane(parent) {
    auto* doc = new QTextDocument(this);
    layout_ = new BandLayout(doc);
    doc->setDocumentLayout(layout_);
    setDocument(doc);
    updateSpacing();
    // Qt repaints a changed selection over the text lines' own heights only; the bands reach
    // further, so a selection that goes or comes repaints the view.
    connect(this, &QPlainTextEdit::selectionChanged, viewport(), qOverload<>(&QWidget::update));
}

// Gives the pane and the layout the same spacing. Painting and hit-testing read spacing_, while
// block heights come from the layout's copy.
void OdiaOutputPane::updateSpacing() {
    spacing_ = OutputLineSpacing::forFont(font());
    layout_->setSpacing(spacing_);
}

void OdiaOutputPane::changeEvent(QEvent* event) {
    // Re-measures before the base class handles the change; a font key seen before comes from the
    // cache.
    if (event->type() == QEvent::FontChange) updateSpacing();
    TextPane::changeEvent(event);
}

// Paints the whole viewport itself, without the base paint, so that selections, text, marks and
// caret all follow the bands.
void OdiaOutputPane::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRectF exposed = event->rect();
    painter.setClipRect(exposed);
    const QAbstractTextDocumentLayout::PaintContext context = getPaintContext();
    const QColor textColor = context.palette.text().color();
    const int band = spacing_.lineHeight;
    // The width shown for a selected line break at the end of a block.
    const qreal breakWidth = fontMetrics().horizontalAdvance(QLatin1Char(' '));

    struct Shown {
        QTextBlock block;
        QPointF origin;
    };
    std::vector<Shown> shown;
    QPointF offset = contentOffset();
    // Gathers the blocks that meet the exposed area, with their origins. Origins are accumulated
    // from the band heights, so they match what BandLayout reports. The walk stops at the first
    // block below the area.
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF r = blockBoundingRect(block).translated(offset);
        if (r.top() > exposed.bottom()) break;
        if (block.isVisible() && r.bottom() >= exposed.top()) shown.push_back({block, offset});
        offset.ry() += r.height();
    }

    // Each selection's area as whole bands: the text of a line stays inside its band, so
    // painting a band never covers a neighbour's marks.
    struct Painted {
        QPainterPath area;
        QBrush foreground;
    };
    std::vector<Painted> selections;
    for (const auto& selection : context.selections) {
        Painted painted{{}, selection.format.foreground()};
        const QBrush background = selection.format.background();
        for (const Shown& s : shown) {
            const int blockStart = s.block.position();
            // Converts the selection into positions relative to this block.
            const int from = selection.cursor.selectionStart() - blockStart;
            const int to = selection.cursor.selectionEnd() - blockStart;
            // Skips blocks the selection ends before, starts after (length counts the block's
            // break), or where the selection is empty.
            if (to <= 0 || from >= s.block.length() || from >= to) continue;
            // True when the selection runs past the last character into the block's break, since
            // length() - 1 is the text length.
            const bool breakSelected = to > s.block.length() - 1;
            QTextLayout* layout = s.block.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const int lineStart = line.textStart();
                const int lineEnd = lineStart + line.textLength();
                const bool lastLine = i == layout->lineCount() - 1;
                const int a = qMax(from, lineStart);
                const int b = qMin(to, lineEnd);
                const bool withBreak = lastLine && breakSelected;
                // An empty stretch is painted only on the last line with its break selected, so a
                // selected empty line still shows one space width. Example: block "ab" (length 3)
                // selected from 0 to 3 gives a = 0, b = 2, and x2 grows by breakWidth.
                if (a > b || (a == b && !withBreak)) continue;
                qreal x1 = line.cursorToX(a);
                qreal x2 = line.cursorToX(b);
                // Right-to-left text can give x2 < x1.
                if (x2 < x1) std::swap(x1, x2);
                if (withBreak) x2 += breakWidth;
                // Covers the whole band height, not just the line's own height.
                const QRectF rect(s.origin.x() + x1, s.origin.y() + i * band, x2 - x1, band);
                // Backgrounds are filled before any text is drawn, so no later fill can cover a
                // line's marks.
                painter.fillRect(rect, background);
                painted.area.addRect(rect);
            }
        }
        if (!painted.area.isEmpty()) selections.push_back(std::move(painted));
    }

    // The text, then the selected text again in its own colour over its bands.
    QPainterPath plainArea;
    // Normal text is drawn everywhere except the areas of selections that have their own text
    // colour. Those areas are redrawn below, clipped to each selection, in its colour. Selections
    // without a foreground keep the normal colour.
    plainArea.addRect(exposed);
    for (const Painted& s : selections) {
        if (s.foreground.style() != Qt::NoBrush) plainArea -= s.area;
    }
    painter.save();
    painter.setClipPath(plainArea, Qt::IntersectClip);
    painter.setPen(textColor);
    for (const Shown& s : shown) s.block.layout()->draw(&painter, s.origin);
    painter.restore();
    for (const Painted& s : selections) {
        if (s.foreground.style() == Qt::NoBrush) continue;
        painter.save();
        painter.setClipPath(s.area, Qt::IntersectClip);
        painter.setPen(s.foreground.color());
        for (const Shown& sh : shown) sh.block.layout()->draw(&painter, sh.origin);
        painter.restore();
    }

    // Drawn after the text so the waves lie over it.
    if (marks_) {
        for (const Shown& s : shown) paintMarks(painter, s.block, s.origin);
    }

    // The caret, where the pane shows one (with the keyboard focus).
    const bool caretShown = !isReadOnly() || (textInteractionFlags() & Qt::TextSelectableByKeyboard);
    // A cursorPosition below zero means no caret. A position equal to the block's text length
    // still counts as inside, for a caret at the end of the line.
    if (caretShown && context.cursorPosition >= 0) {
        painter.setPen(textColor);
        for (const Shown& s : shown) {
            const int pos = context.cursorPosition - s.block.position();
            if (pos >= 0 && pos < s.block.length()) {
                s.block.layout()->drawCursor(&painter, s.origin, pos, cursorWidth());
            }
        }
    }
}

void OdiaOutputPane::setMarkSource(MarkSource source) {
    // An empty source turns marks off, since paintEvent tests marks_ before calling paintMarks.
    marks_ = std::move(source);
    viewport()->update();
}

void OdiaOutputPane::paintMarks(QPainter& painter, const QTextBlock& block, QPointF origin) const {
    const std::vector<LineSpan> spans = marks_(block);
    if (spans.empty()) return;
    QTextLayout* layout = block.layout();
    // A wave of a few pixels, in the lower part of the band: below the baseline, where the marks
    // under the letters end, clear of the next band.
    const qreal amplitude = qMax<qreal>(1.0, spacing_.lineHeight / 24.0);
    const qreal period = 4 * amplitude;
    const qreal below = qMax<qreal>(2 * amplitude, (spacing_.lineHeight - spacing_.baseline) * 0.55);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kMarkColor, qMax<qreal>(1.0, amplitude * 0.8)));
    for (const LineSpan& span : spans) {
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int a = qMax(span.start, line.textStart());
            const int b = qMin(span.end, line.textStart() + line.textLength());
            if (a >= b) continue;
            qreal x1 = line.cursorToX(a);
            qreal x2 = line.cursorToX(b);
            if (x2 < x1) std::swap(x1, x2);
            const qreal y = origin.y() + i * spacing_.lineHeight + spacing_.baseline + below;
            QPainterPath wave;
            wave.moveTo(origin.x() + x1, y);
            bool up = true;
            // Zigzags in half-period steps, starting upward and alternating. The last step is cut
            // off at x2 so the wave never overruns the word.
            for (qreal x = x1; x < x2; x += period / 2) {
                wave.lineTo(origin.x() + qMin(x + period / 2, x2), y + (up ? -amplitude : amplitude));
                up = !up;
            }
            painter.drawPath(wave);
        }
    }
    painter.restore();
}

int OdiaOutputPane::positionAt(QPoint viewportPoint) const {
    // The event is built only to carry the point through onTextLine's mapping; its button and
    // modifiers play no part in the result.
    const QMouseEvent probe(QEvent::MouseButtonPress, QPointF(viewportPoint), QPointF(viewportPoint),
                            QPointF(viewport()->mapToGlobal(viewportPoint)), Qt::RightButton, Qt::RightButton,
                            Qt::NoModifier);
    return cursorForPosition(onTextLine(&probe).position().toPoint()).position();
}

QMouseEvent OdiaOutputPane::onTextLine(const QMouseEvent* event) const {
    QPointF pos = event->position();
    // Points outside the viewport, or before the spacing is known, are passed on unchanged.
    if (viewport()->rect().contains(pos.toPoint()) && spacing_.lineHeight > 0) {
        QPointF offset = contentOffset();
        for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
            const QRectF r = blockBoundingRect(block).translated(offset);
            offset.ry() += r.height();
            // Passes blocks that end above the point, except the last block, so a point below all
            // text falls into the last block's bands.
            if (pos.y() >= r.bottom() && block.next().isValid()) continue;
            const QTextLayout* layout = block.layout();
            if (pos.y() >= r.top() && layout && layout->lineCount() > 0) {
                const int i = qBound(0, static_cast<int>((pos.y() - r.top()) / spacing_.lineHeight),
                                     layout->lineCount() - 1);
                const QTextLine line = layout->lineAt(i);
                pos.setY(r.top() + line.y() + line.height() / 2);
            }
            break;
        }
    }
    // Only the local position changes; the scene and global positions stay as in the original
    // event.
    return QMouseEvent(event->type(), pos, event->scenePosition(), event->globalPosition(), event->button(),
                       event->buttons(), event->modifiers(), event->pointingDevice());
}

void OdiaOutputPane::mousePressEvent(QMouseEvent* event) {
    QMouseEvent moved = onTextLine(event);
    TextPane::mousePressEvent(&moved);
    // Copies the base class's acceptance back, so the event propagates as that handler decided.
    event->setAccepted(moved.isAccepted());
}

void OdiaOutputPane::mouseMoveEvent(QMouseEvent* event) {
    QMouseEvent moved = onTextLine(event);
    TextPane::mouseMoveEvent(&moved);
    event->setAccepted(moved.isAccepted());
}

void OdiaOutputPane::mouseReleaseEvent(QMouseEvent* event) {
    QMouseEvent moved = onTextLine(event);
    TextPane::mouseReleaseEvent(&moved);
    event->setAccepted(moved.isAccepted());
}

void OdiaOutputPane::mouseDoubleClickEvent(QMouseEvent* event) {
    QMouseEvent moved = onTextLine(event);
    TextPane::mouseDoubleClickEvent(&moved);
    event->setAccepted(moved.isAccepted());
}

QString CleanOutputCopy(const QString& selected, bool fromLineStart) {
    // Only CR LF pairs split lines. The first line loses its space only when the selection began
    // at a line's start. Example: " ab\r\n cd\r\n" with fromLineStart gives "ab\ncd", the empty
    // last piece being dropped.
    QStringList lines = selected.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Each output line starts with a space of its own; not part of the text.
        if ((i > 0 || fromLineStart) && lines[i].startsWith(QLatin1Char(' '))) lines[i].remove(0, 1);
    }
    if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}
