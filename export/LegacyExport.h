// The Odia as the legacy font's codes: one Windows-1252 byte per glyph code, every line ended by
// CR LF, for users of the legacy font.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <optional>

#include "ExportWriter.h"

struct LegacyExport {
    QByteArray bytes;
    // The first character that has no code in the legacy font (copied through from the input):
    // the 1-based line and its code point. Nothing is written then.
    struct Unwritable {
        int line = 0;
        char32_t codePoint = 0;
    };
    std::optional<Unwritable> unwritable;
};

// `glyphLines`: each document line converted to glyph codes (clsOriya::romanToOdia).
LegacyExport legacyCodeBytes(const QStringList& glyphLines);

// The table of formats' writer: the codes, or the line and character that have none.
ExportResult legacyCodeFile(const QStringList& glyphLines, const ExportStyle& style);
