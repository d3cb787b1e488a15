// A document's Odia, line by line, as the exports take it.
#pragma once

#include <QStringList>

class Document;

// Each input line in Unicode Odia, whatever the output pane shows.
QStringList unicodeLines(const Document& document);
// Each input line in the legacy font's glyph codes.
QStringList legacyLines(const Document& document);
