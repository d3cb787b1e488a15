/*
 * Converts glyph-code lines to Windows-1252 bytes, each ended by CR LF, and stops at the first
 * line holding a character with no code. legacyCodeFile turns that outcome into either the bytes
 * or a message naming the line and character.
 */
#include "LegacyExport.h"

#include <string>

#include "UnicodeTextExport.h"
#include "Windows1252.h"

LegacyExport legacyCodeBytes(const QStringList& glyphLines) {
    LegacyExport result;
    const QStringList lines = terminatedLines(glyphLines);
    std::string out;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        std::string codes;
        std::size_t bad = 0;
        // The view borrows the line's buffer, which `lines` keeps alive for the call.
        const std::u16string_view view(reinterpret_cast<const char16_t*>(line.utf16()),
                                       static_cast<std::size_t>(line.size()));
        if (!tamberlo::toCp1252(view, codes, &bad)) {
            const int at = static_cast<int>(bad);
            // `bad` counts UTF-16 units, so reading the code point from there joins a surrogate
            // pair; value(0) gives 0 past the end.
            result.unwritable = LegacyExport::Unwritable{i + 1, QStringView(line).mid(at).toUcs4().value(0)};
            return result;
        }
        out += codes;
        out += "\r\n";
    }
    result.bytes = QByteArray(out.data(), static_cast<qsizetype>(out.size()));
    return result;
}

ExportResult legacyCodeFile(const QStringList& glyphLines, const ExportStyle&) {
    LegacyExport legacy = legacyCodeBytes(glyphLines);
    if (!legacy.unwritable) return {std::move(legacy.bytes), {}};
    // Upper-case hex padded to four digits: 0x3A9 gives "3A9", shown as "U+03A9".
    const QString code = QString::number(static_cast<uint>(legacy.unwritable->codePoint), 16).toUpper();
    return {{},
            QStringLiteral("Line %1 holds the character U+%2, which has no code in the legacy font. Nothing was "
                           "written; export the text as Unicode instead.")
                .arg(legacy.unwritable->line)
                .arg(code.rightJustified(4, QLatin1Char('0')))};
}
