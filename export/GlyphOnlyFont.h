// A twin of a TrueType font without its character map, registered under a family name of its
// own. Drawn by glyph index (from shaping done with the real font), its glyphs look the same and
// are embedded as a font, but a PDF can map none of them back to a character: the text of a page
// then comes only from the text layer (see OdiaPageLayout.h).
#pragma once

#include <QRawFont>
#include <optional>

#include <QHash>
#include <QList>
#include <QString>

// The twins one painting job uses. They are registered as application fonts only while it
// lives, so that they never show up in a list of the fonts installed. Keep it until the
// painter has ended.
class GlyphOnlyFonts {
public:
    GlyphOnlyFonts() = default;
    ~GlyphOnlyFonts();
    GlyphOnlyFonts(const GlyphOnlyFonts&) = delete;
    GlyphOnlyFonts& operator=(const GlyphOnlyFonts&) = delete;

    // The twin of `font` at the same pixel size; nothing when the font has no TrueType outlines
    // ("glyf") or cannot be registered.
    std::optional<QRawFont> twinOf(const QRawFont& font);

private:
    QHash<QString, QString> families_;  // the copied font's family and style -> the twin's family
    QList<int> registered_;
};
