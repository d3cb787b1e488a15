// Pages of Odia text, as the PDF export and the print-out lay them out: the document's lines as
// paragraphs, wrapped at word boundaries, in the given font (Latin runs in the Latin font of
// LatinRuns.h), with the page number at the foot.
//
// A PDF maps every drawn glyph back to at most one character, which loses conjuncts and puts
// prebase vowel signs first. So the shaped glyphs are drawn in a twin of their font that maps to
// no character (GlyphOnlyFont.h; as outlines where a font has no twin), and beneath them each
// line's characters lie once more, in logical order and in the font itself, painted fully
// transparent: this text layer is what a reader copies or searches.
#pragma once

#include <QFont>
#include <QPageLayout>
#include <QStringList>

class QPagedPaintDevice;
class QPaintDevice;

// A4 portrait with 20 mm margins: the page the PDF export writes, and the print-out's start.
QPageLayout odiaPageLayout();

struct OdiaPageStyle {
    QFont font;
    // The searchable text under the outlines (PDF); a printer needs only the outlines.
    bool textLayer = true;
    // Page numbers in Odia digits, as the text's own numbers are.
    bool odiaDigits = false;
};

// Where the lines of a page sit, in the device's units: every line, wrapped or not and whatever
// fonts it falls back to, takes the same height, tall enough for the ink of the font's highest
// and deepest Odia stacks and of Latin text, with a gap between one line's ink and the next's.
struct PageLineSpacing {
    qreal lineHeight = 0;  // from one line's top to the next
    qreal baseline = 0;    // from a line's top to its baseline
    static PageLineSpacing forFont(const QFont& font, QPaintDevice* device);
};

// A page number as the foot of a page shows it.
QString pageNumberText(int page, bool odiaDigits);

// Paints every page onto a device (a QPdfWriter or a QPrinter) whose page layout is set, and
// gives the number of pages. Starts and ends its own painter; 0 when the device cannot paint.
int paintOdiaPages(QPagedPaintDevice& device, const QStringList& lines, const OdiaPageStyle& style);

// The font the Odia is shown in, at the size of the pages.
QFont odiaPageFont(const QString& family);
