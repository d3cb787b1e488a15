// How far the ink of a line reaches above and below its baseline: what the output pane and the
// printed page space their lines by, so that no line's ink touches the next.
#pragma once

#include <QFont>
#include <QString>

class QPaintDevice;

struct InkReach {
    qreal above = 0;  // both positive when the ink leaves the baseline
    qreal below = 0;
};

// Over the glyphs a one-line layout of `text` in `font` draws (fallback fonts included), and at
// least the font's own ascent and descent; measured for `device`, or the screen when null.
InkReach inkReach(const QString& text, const QFont& font, QPaintDevice* device = nullptr);
