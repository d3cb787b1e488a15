/*
 * Copies the document's lines and passes each through one line converter, for either Unicode Odia
 * or legacy codes.
 */
#include "OdiaLines.h"

#include "Document.h"
#include "EngineText.h"

namespace {

QStringList convertLines(const Document& document, bool unicode) {
    // Built once per call and reused for every line.
    const LiveOutput::LineConverter convert = lineConverter(document.converter(), unicode);
    QStringList lines = document.lines();
    for (QString& line : lines) line = convert(line);
    return lines;
}

}  // namespace

QStringList unicodeLines(const Document& document) { return convertLines(document, true); }

QStringList legacyLines(const Document& document) { return convertLines(document, false); }
