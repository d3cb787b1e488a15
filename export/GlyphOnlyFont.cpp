#include "GlyphOnlyFont.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QList>
#include <QPair>
#include <QtEndian>

namespace {

void put16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToBigEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

quint32 tableChecksum(QByteArray table) {
    while (table.size() % 4) table.append('\0');
    quint32 sum = 0;
    for (qsizetype i = 0; i < table.size(); i += 4) sum += qFromBigEndian<quint32>(table.constData() + i);
    return sum;
}

// A name table (Windows platform, Unicode) that names the family and nothing else.
QByteArray nameTable(const QString& family) {
    const QPair<quint16, QString> names[] = {
        {1, family}, {2, QStringLiteral("Regular")}, {4, family}, {6, QString(family).remove(u' ')}};
    constexpr quint16 kCount = std::size(names);
    QByteArray table;
    QByteArray strings;
    put16(table, 0);
    put16(table, kCount);
    put16(table, 6 + 12 * kCount);
    for (const auto& [id, text] : names) {
        QByteArray utf16;
        for (const QChar c : text) put16(utf16, c.unicode());
        put16(table, 3);       // Windows
        put16(table, 1);       // Unicode BMP
        put16(table, 0x0409);  // English
        put16(table, id);
        put16(table, static_cast<quint16>(utf16.size()));
        put16(table, static_cast<quint16>(strings.size()));
        strings += utf16;
    }
    return table + strings;
}

// A "post" table of version 3: the font's metrics without glyph names, from which a font
// library would otherwise rebuild a character map.
QByteArray postWithoutNames(const QByteArray& post) {
    constexpr qsizetype kHeaderSize = 32;
    if (post.size() < kHeaderSize) return {};
    QByteArray table = post.left(kHeaderSize);
    qToBigEndian<quint32>(0x00030000, table.data());
    return table;
}

// The font's tables that outline, hint and measure glyphs, with a new name, no "cmap" and no
// glyph names.
QByteArray twinFontData(const QRawFont& font, const QString& family) {
    static const char* const kTags[] = {"OS/2", "cvt ", "fpgm", "gasp", "glyf", "head", "hhea",
                                        "hmtx", "loca", "maxp", "name", "post", "prep"};
    QList<QPair<QByteArray, QByteArray>> tables;
    for (const char* tag : kTags) {
        const QByteArray data = qstrcmp(tag, "name") == 0   ? nameTable(family)
                                : qstrcmp(tag, "post") == 0 ? postWithoutNames(font.fontTable(tag))
                                                            : font.fontTable(tag);
        if (!data.isEmpty()) tables.append({QByteArray(tag), data});
    }
    const quint16 count = static_cast<quint16>(tables.size());
    quint16 range = 1;
    quint16 selector = 0;
    while (range * 2 <= count) {
        range *= 2;
        ++selector;
    }
    QByteArray out;
    put32(out, 0x00010000);
    put16(out, count);
    put16(out, range * 16);
    put16(out, selector);
    put16(out, count * 16 - range * 16);
    const quint32 bodyStart = 12 + 16 * count;
    QByteArray body;
    for (const auto& [tag, data] : tables) {
        out.append(tag);
        put32(out, tableChecksum(data));
        put32(out, bodyStart + static_cast<quint32>(body.size()));
        put32(out, static_cast<quint32>(data.size()));
        body += data;
        while (body.size() % 4) body.append('\0');
    }
    return out + body;
}

}  // namespace

GlyphOnlyFonts::~GlyphOnlyFonts() {
    for (const int id : registered_) QFontDatabase::removeApplicationFont(id);
}

std::optional<QRawFont> GlyphOnlyFonts::twinOf(const QRawFont& font) {
    const QString key = font.familyName() + u'\n' + font.styleName();
    auto it = families_.find(key);
    if (it == families_.end()) {
        // An empty name marks a font that has no twin.
        QString family;
        if (!font.fontTable("glyf").isEmpty()) {
            // A name never used before in the run, so that no cache holds an older font of it.
            static int serial = 0;
            const QString name = QStringLiteral("Tamberlo Glyphs %1").arg(++serial);
            const int id = QFontDatabase::addApplicationFontFromData(twinFontData(font, name));
            if (id >= 0) {
                registered_.append(id);
                if (QFontDatabase::applicationFontFamilies(id).contains(name)) family = name;
            }
        }
        it = families_.insert(key, family);
    }
    if (it->isEmpty()) return std::nullopt;
    QRawFont twin = QRawFont::fromFont(QFont(*it));
    if (!twin.isValid() || twin.familyName() != *it) return std::nullopt;
    twin.setPixelSize(font.pixelSize());
    return twin;
}
