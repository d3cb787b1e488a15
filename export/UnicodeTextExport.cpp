/*
 * Turns document lines into UTF-8 text with one LF after each line, dropping a single empty last
 * line so a final break is not doubled.
 */
#include "UnicodeTextExport.h"

QStringList terminatedLines(const QStringList& lines) {
    QStringList result = lines;
    // Only one is dropped: ["a", "", ""] becomes ["a", ""], written as "a\n\n".
    if (!result.isEmpty() && result.constLast().isEmpty()) result.removeLast();
    return result;
}

const ExportLineWriter kUnicodeTextLines = {
    [](const ExportStyle&) { return QString(); },
    [](const QString& line) { return line + u'\n'; },
    [] { return QString(); },
};

QByteArray unicodeTextBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : terminatedLines(lines)) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    return bytes;
}
