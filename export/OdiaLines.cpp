#include "OdiaLines.h"

#include "EngineText.h"
#include "frmNotePad.h"

namespace {

QStringList convertLines(frmNotePad& window, bool unicode) {
    const LiveOutput::LineConverter convert = lineConverter(window.Converter(), unicode);
    QStringList lines = inputLines(window);
    for (QString& line : lines) line = convert(line);
    return lines;
}

}  // namespace

QStringList inputLines(const frmNotePad& window) {
    return window.Text1->text().split(QStringLiteral("\r\n"));
}

QStringList unicodeLines(frmNotePad& window) { return convertLines(window, true); }

QStringList legacyLines(frmNotePad& window) { return convertLines(window, false); }
