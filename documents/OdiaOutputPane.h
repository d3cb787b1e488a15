// OdiaOutputPane: the output pane. Odia stacks reach far above and below a font's stated ascent
// and descent (a reph and ି over the letter, ୁ ୂ ୃ and phalas under it), so every text line here
// gets a band tall enough for the ink of the font's tallest stacks, measured from the font
// itself; the ink of a line stays inside its band. The selection is painted as whole bands,
// backgrounds first and text on top, so no line's marks are painted over or clipped.
#pragma once

#include <QFont>
#include <functional>
#include <vector>

#include "RomanWords.h"
#include "TextPane.h"

class QPainter;
class QPlainTextDocumentLayout;

// Where text lines sit in a pane with a given font, in whole pixels.
struct OutputLineSpacing {
    int lineHeight = 0;  // from one band's top to the next
    int baseline = 0;    // from a band's top to its baseline

    bool operator==(const OutputLineSpacing&) const = default;

    // Measured from the ink of the font's tallest stacks and signs (Odia, and the Latin-1
    // characters that the legacy font's codes show as), as the pane would lay them out,
    // including any fallback font that draws some of them.
    static OutputLineSpacing forFont(const QFont& font);
};

class OdiaOutputPane : public TextPane {
    Q_OBJECT
public:
    explicit OdiaOutputPane(QWidget* parent = nullptr);

    OutputLineSpacing lineSpacing() const { return spacing_; }

    // The stretches of a block's text to underline with a wavy red line (the words the spell
    // check does not know); asked for the blocks in view each time they are painted.
    using MarkSource = std::function<std::vector<LineSpan>(const QTextBlock& block)>;
    void setMarkSource(MarkSource source);
    // The colour of the wavy line.
    static inline const QColor kMarkColor = QColor(0xE0, 0x10, 0x10);

    // The document position at a point of the view, a point anywhere in a line's band counting
    // as on its text line.
    int positionAt(QPoint viewportPoint) const;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void updateSpacing();
    void paintMarks(QPainter& painter, const QTextBlock& block, QPointF origin) const;
    // A point in a band's empty part moved onto the band's text line, so that a click anywhere
    // in a band hits that line at that x.
    QMouseEvent onTextLine(const QMouseEvent* event) const;

    class BandLayout;
    BandLayout* layout_;
    OutputLineSpacing spacing_;
    MarkSource marks_;
};

// What Copy takes from the output pane, in either view: the text without the space that starts
// each output line, lines joined by LF, no break after the last line.
QString CleanOutputCopy(const QString& selected, bool fromLineStart);
