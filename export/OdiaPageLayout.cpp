#include "OdiaPageLayout.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "GlyphOnlyFont.h"
#include "InkReach.h"
#include "LatinRuns.h"
#include "UnicodeTextExport.h"

namespace {

constexpr qreal kMarginMm = 20;
constexpr qreal kFontPoints = 14;
constexpr qreal kFooterPoints = 9;
// The gap between the ink of one line and the next, as a share of the font's size.
constexpr qreal kInkGap = 0.15;

// Odia clusters that reach farthest up and down, every Odia letter and sign (signs on a
// consonant), stacks of phalas under a reph on every consonant, and Latin text.
QString inkSamples() {
    QString s = QStringLiteral("ର୍ତ୍ତି ସ୍ତ୍ରୀ କ୍ଷ୍ମୀ ଦୃ ଡ଼ୁ ର୍ଦ୍ଧ୍ୱ ଙ୍କୁ ଞ୍ଜୂ ସ୍ତ୍ୟ ଷ୍ଟ୍ରୁ ର୍ଣ୍ଣିଁ କିଁ ଙ୍ଖୃ ର୍ଷ୍ଣ୍ୟ ଜ୍ଞୂ ");
    for (char16_t c = 0x0B01; c <= 0x0B77; ++c) {
        const QChar ch(c);
        if (ch.category() == QChar::Other_NotAssigned) continue;
        s += ch.isMark() ? QStringLiteral("କ") + ch : QString(ch);
        s += QLatin1Char(' ');
    }
    for (char16_t c = 0x0B15; c <= 0x0B39; ++c) {
        const QChar consonant(c);
        if (!consonant.isLetter()) continue;
        s += QStringLiteral("ର୍") + consonant + QStringLiteral("୍ରିଁ ") + consonant + QStringLiteral("୍ୟୁ ") +
             consonant + QStringLiteral("୍ୱୂ ") + consonant + QStringLiteral("୍ମୃ ");
    }
    for (char16_t c = 0x21; c <= 0x7E; ++c) s += QChar(c);
    for (char16_t c = 0xA1; c <= 0xFF; ++c) s += QChar(c);
    return s;
}

// The font of a line's drawn glyphs that has a character, in the order the line uses them; the
// first is the one asked for, the rest are fallbacks the shaping chose.
const QRawFont* fontFor(const std::vector<QRawFont>& fonts, char32_t codePoint) {
    for (const QRawFont& font : fonts) {
        if (font.supportsCharacter(codePoint)) return &font;
    }
    return nullptr;
}

// The fonts of a line's text layer: the shaped line's fonts, and the same with the Latin font
// first, for the characters of Latin runs (the Odia font's fallback may cover them too).
struct TextLayerFonts {
    std::vector<QRawFont> odia;
    std::vector<QRawFont> latin;
};

// One word of the text layer: its characters, each the font's own glyph for it, in logical
// order, squeezed or stretched to the width the shaped word takes between x0 and x1. `latin`
// says which characters of the word belong to a Latin run.
void paintTextLayerWord(QPainter& painter, QStringView word, const std::vector<bool>& latin,
                        const TextLayerFonts& fonts, QPointF baseline, qreal x0, qreal x1) {
    struct Glyph {
        const QRawFont* font;
        quint32 index;
        qreal advance;
    };
    std::vector<Glyph> glyphs;
    qreal natural = 0;
    for (qsizetype k = 0; k < word.size(); ++k) {
        char32_t cp = word[k].unicode();
        const bool inLatin = latin[static_cast<std::size_t>(k)];
        if (word[k].isHighSurrogate() && k + 1 < word.size() && word[k + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(word[k], word[k + 1]);
            ++k;
        }
        const QRawFont* font = fontFor(inLatin ? fonts.latin : fonts.odia, cp);
        if (!font) continue;
        const QList<quint32> index =
            font->glyphIndexesForString(QString::fromUcs4(reinterpret_cast<const char32_t*>(&cp), 1));
        if (index.isEmpty() || index.constFirst() == 0) continue;
        const qreal advance = font->advancesForGlyphIndexes(index).value(0).x();
        glyphs.push_back({font, index.constFirst(), advance});
        natural += advance;
    }
    if (glyphs.empty()) return;
    const qreal width = std::abs(x1 - x0);
    const qreal scale = natural > 0 && width > 0 ? width / natural : 1;
    painter.save();
    painter.translate(baseline.x() + std::min(x0, x1), baseline.y());
    painter.scale(scale, 1);
    qreal x = 0;
    std::size_t i = 0;
    while (i < glyphs.size()) {
        const QRawFont* font = glyphs[i].font;
        QList<quint32> indexes;
        QList<QPointF> positions;
        for (; i < glyphs.size() && glyphs[i].font == font; ++i) {
            indexes.append(glyphs[i].index);
            positions.append(QPointF(x, 0));
            x += glyphs[i].advance;
        }
        QGlyphRun run;
        run.setRawFont(*font);
        run.setGlyphIndexes(indexes);
        run.setPositions(positions);
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    painter.restore();
}

// The text layer of one wrapped line, word by word over the words' shaped extents, so that the
// gaps between words are where the reader sees them. White space itself carries no glyph: text
// extraction finds word breaks from the gaps.
void paintTextLayer(QPainter& painter, const QString& text, const std::vector<bool>& latin,
                    const QTextLine& line, const TextLayerFonts& fonts, QPointF offset) {
    const QPointF baseline = offset + QPointF(0, line.y() + line.ascent());
    const int end = line.textStart() + line.textLength();
    int i = line.textStart();
    while (i < end) {
        if (text[i].isSpace()) {
            ++i;
            continue;
        }
        int j = i;
        while (j < end && !text[j].isSpace()) ++j;
        const std::vector<bool> wordLatin(latin.begin() + i, latin.begin() + j);
        paintTextLayerWord(painter, QStringView(text).mid(i, j - i), wordLatin, fonts, baseline,
                           line.cursorToX(i), line.cursorToX(j));
        i = j;
    }
}

// The drawn glyphs of one wrapped line: in the glyph-only twin of their font, or as outlines
// where a font has none.
void paintGlyphs(QPainter& painter, QTextLayout& layout, const QTextLine& line, QPointF offset,
                 GlyphOnlyFonts& twins) {
    QPainterPath outlines;
    for (QGlyphRun run : layout.glyphRuns(line.textStart(), line.textLength())) {
        const QRawFont font = run.rawFont();
        if (const std::optional<QRawFont> twin = twins.twinOf(font)) {
            run.setRawFont(*twin);
            painter.drawGlyphRun(offset, run);
            continue;
        }
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            outlines.addPath(font.pathForGlyph(indexes[i]).translated(offset + positions[i]));
        }
    }
    if (!outlines.isEmpty()) painter.fillPath(outlines, Qt::black);
}

TextLayerFonts fontsOf(QTextLayout& layout, const QString& latinFamily) {
    TextLayerFonts fonts;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        bool known = false;
        for (const QRawFont& f : fonts.odia) known = known || f == font;
        if (known) continue;
        fonts.odia.push_back(font);
        if (font.familyName() == latinFamily) fonts.latin.insert(fonts.latin.begin(), font);
        else fonts.latin.push_back(font);
    }
    return fonts;
}

// Latin runs set in the Latin font; the rest of the line keeps the page's font.
QList<QTextLayout::FormatRange> latinFormats(const QString& text, const QString& latinFamily) {
    QList<QTextLayout::FormatRange> formats;
    for (const LatinRun& run : latinRuns(text)) {
        QTextLayout::FormatRange range;
        range.start = static_cast<int>(run.start);
        range.length = static_cast<int>(run.length);
        range.format.setFontFamilies({latinFamily});
        formats.append(range);
    }
    return formats;
}

// For each character of a line, whether it lies in a Latin run.
std::vector<bool> latinCharacters(const QString& text) {
    std::vector<bool> latin(static_cast<std::size_t>(text.size()), false);
    for (const LatinRun& run : latinRuns(text)) {
        std::fill_n(latin.begin() + run.start, run.length, true);
    }
    return latin;
}

}  // namespace

PageLineSpacing PageLineSpacing::forFont(const QFont& font, QPaintDevice* device) {
    static const QString samples = inkSamples();
    const InkReach reach = inkReach(samples, font, device);
    const qreal gap = QFontMetricsF(font, device).height() * kInkGap;
    return PageLineSpacing{std::ceil(reach.above + reach.below + gap), std::ceil(gap / 2 + reach.above)};
}

QString pageNumberText(int page, bool odiaDigits) {
    QString text = QString::number(page);
    if (odiaDigits) {
        for (QChar& c : text) c = QChar(static_cast<char16_t>(0x0B66 + (c.unicode() - u'0')));
    }
    return text;
}

QPageLayout odiaPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
}

QFont odiaPageFont(const QString& family) {
    QFont font(family);
    font.setPointSizeF(kFontPoints);
    return font;
}

int paintOdiaPages(QPagedPaintDevice& device, const QStringList& lines, const OdiaPageStyle& style) {
    // Outlives the painter, which still writes the fonts when it ends.
    GlyphOnlyFonts twins;
    QPainter painter;
    if (!painter.begin(&device)) return 0;
    const qreal width = device.width();
    QFont footerFont = style.font;
    footerFont.setPointSizeF(kFooterPoints);
    const QFontMetricsF footerMetrics(footerFont, &device);
    // The page number sits at the foot of the text area, a line's height below the text.
    const qreal footerHeight = footerMetrics.height() * 2;
    const qreal bodyHeight = device.height() - footerHeight;

    const PageLineSpacing spacing = PageLineSpacing::forFont(style.font, &device);
    int page = 1;
    auto finishPage = [&] {
        painter.setFont(footerFont);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, device.height() - footerMetrics.height(), width, footerMetrics.height()),
                         Qt::AlignHCenter | Qt::AlignBottom, pageNumberText(page, style.odiaDigits));
    };

    const QString latinFamily = QString::fromUtf16(kLatinFontFamily);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Every line takes the same height, so a line in a fallback font or with a tall stack sits
    // where any other line would.
    qreal y = 0;
    for (const QString& text : terminatedLines(lines)) {
        QTextLayout layout(text, style.font, &device);
        layout.setTextOption(option);
        layout.setFormats(latinFormats(text, latinFamily));
        layout.setCacheEnabled(true);
        layout.beginLayout();
        qreal height = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout.endLayout();
        const TextLayerFonts fonts = style.textLayer ? fontsOf(layout, latinFamily) : TextLayerFonts{};
        const std::vector<bool> latin = style.textLayer ? latinCharacters(text) : std::vector<bool>{};
        for (int n = 0; n < layout.lineCount(); ++n) {
            const QTextLine line = layout.lineAt(n);
            if (y > 0 && y + spacing.lineHeight > bodyHeight) {
                finishPage();
                if (!device.newPage()) {
                    painter.end();
                    return 0;
                }
                ++page;
                y = 0;
            }
            // The line's baseline at the band's.
            const QPointF offset(0, y + spacing.baseline - (line.y() + line.ascent()));
            painter.setPen(Qt::black);
            paintGlyphs(painter, layout, line, offset, twins);
            if (style.textLayer) {
                painter.setPen(QColor(0, 0, 0, 0));
                paintTextLayer(painter, text, latin, line, fonts, offset);
            }
            y += spacing.lineHeight;
        }
    }
    finishPage();
    painter.end();
    return page;
}
