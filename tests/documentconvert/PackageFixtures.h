// Small .docx and .odt packages built by the tests: zip archives written with libzip from
// entries given as text, and the legacy codes of Roman lines for their text.
#pragma once

#include <QByteArray>
#include <QString>
#include <ostream>
#include <utility>
#include <vector>

struct ZipEntry {
    QString name;
    QByteArray bytes;
    bool stored = false;  // not compressed (an .odt's mimetype)
};

// A zip archive of the entries; `password` encrypts every entry with it.
QByteArray makeZip(const std::vector<ZipEntry>& entries, const char* password = nullptr);

// An entry's bytes unpacked from a zip archive; empty when it cannot be read.
QByteArray packageEntry(const QByteArray& zipBytes, const QString& name);

// The legacy codes of a Roman line, escaped for XML text.
QString legacyXml(const char16_t* roman);
QString legacyCodes(const char16_t* roman);
QString unicodeOf(const char16_t* roman);
QString xmlEscaped(const QString& text);

// The texts of a part in order, each with the font it is set in: for a .docx the w:t elements
// and their runs' w:ascii fonts; for an .odt the text nodes and the style of the span around them.
struct PartText {
    QString text;
    QString font;
    bool operator==(const PartText&) const = default;
};
void PrintTo(const PartText& t, std::ostream* os);
std::vector<PartText> docxTexts(const QByteArray& xml);
std::vector<PartText> odtTexts(const QByteArray& xml);
