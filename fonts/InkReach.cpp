/*
 * Lays `text` out as one line and widens the font's ascent and descent to the farthest ink any
 * drawn glyph reaches. Each glyph run measures with its own raw font, so glyphs from fallback
 * fonts count too.
 */
#include "InkReach.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>

InkReach inkReach(const QString& text, const QFont& font, QPaintDevice* device) {
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Giving the line every character keeps the whole text on one line, so all glyphs share one
    // baseline.
    line.setNumColumns(static_cast<int>(text.size()));
    layout.endLayout();
    InkReach reach{line.ascent(), line.descent()};
    const qreal baseline = line.y() + line.ascent();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const QRectF ink = raw.boundingRect(glyphs[i]).translated(positions[i]);
            if (ink.isEmpty()) continue;
            reach.above = std::max(reach.above, baseline - ink.top());
            reach.below = std::max(reach.below, ink.bottom() - baseline);
        }
    }
    return reach;
}
