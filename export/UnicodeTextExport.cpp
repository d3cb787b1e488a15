#include "UnicodeTextExport.h"

QStringList terminatedLines(const QStringList& lines) {
    QStringList result = lines;
    if (!result.isEmpty() && result.constLast().isEmpty()) result.removeLast();
    return result;
}

QByteArray unicodeTextBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : terminatedLines(lines)) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    return bytes;
}
