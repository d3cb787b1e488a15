// A document's Odia, line by line, as the exports take it.
#pragma once

#include <QString>
#include <QStringList>

class frmNotePad;

// The input lines of a document window (its text split at CR LF).
QStringList inputLines(const frmNotePad& window);
// Each line in Unicode Odia, whatever the output pane shows.
QStringList unicodeLines(frmNotePad& window);
// Each line in the legacy font's glyph codes.
QStringList legacyLines(frmNotePad& window);
