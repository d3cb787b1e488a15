#include "OdiaImport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

#include "EngineText.h"
#include "LegacyToUnicode.h"
#include "TextFileFormat.h"
#include "UnicodeToRoman.h"
#include "frmNotePad.h"

bool holdsUnicodeOdia(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x0B00 && c.unicode() <= 0x0B7F) return true;
    }
    return false;
}

QString romanFromOdiaText(const tamberlo::clsOriya& engine, const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    const bool unicode = holdsUnicodeOdia(text);
    QStringList lines = text.split(lineBreak);
    for (QString& line : lines) {
        const std::u16string odia = unicode ? std::u16string(toU16View(line))
                                            : tamberlo::legacyToUnicode(engine, toU16View(line));
        line = toQString(tamberlo::unicodeToRoman(engine, odia));
    }
    return lines.join(QStringLiteral("\r\n"));
}

QString romanFromOdiaFile(const tamberlo::clsOriya& engine, const QByteArray& bytes) {
    QString text = decodeTextFile(bytes).text;
    // A byte order mark says how the file is encoded; it is no part of the Odia.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return romanFromOdiaText(engine, text);
}

void PasteOdiaAsRoman(frmNotePad* window) {
    if (!window) return;
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty()) return;
    window->Text1->setSelectedText(romanFromOdiaText(window->Converter(), text));
}
