/*
 * Turns a whole .docx or .odt file into converted bytes, or into an error or a cancellation, all
 * carried in one DocumentConversionResult. contentKind sniffs the first bytes, and only a zip
 * package goes on. What the package holds picks the format and the list of parts to convert. One
 * engine and one StretchConversion are shared by every part, and each part goes to convertDocxPart
 * or convertOdtPart in list order. Progress is counted in the bytes of those parts, and only parts
 * that come back with bytes are replaced when the package is written out.
 */
#include "DocumentConversion.h"

#include <map>

#include "DocxPart.h"
#include "OdtPart.h"
#include "clsOriya.h"

namespace {

// Both zip signatures map to ZipPackage, so an empty archive is still opened and refused later for
// lacking the parts.
const QByteArray kZipMagic("PK\x03\x04", 4);
const QByteArray kEmptyZipMagic("PK\x05\x06", 4);
const QByteArray kOleMagic("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

// An OLE file holding an "EncryptedPackage" stream is an encrypted Office document.
bool holdsEncryptedPackage(const QByteArray& bytes) {
    const QString name = QStringLiteral("EncryptedPackage");
    // The name is searched as the bytes of its UTF-16 code units as held in memory, anywhere in
    // the whole input.
    const QByteArray utf16(reinterpret_cast<const char*>(name.utf16()), name.size() * 2);
    return bytes.contains(utf16);
}

// Parts of a .docx that hold no story of the document.
bool isDocxStoryCandidate(const QString& name) {
    static const QStringList kNotStories{"word/styles.xml", "word/settings.xml", "word/fontTable.xml",
                                         "word/webSettings.xml", "word/numbering.xml", "word/stylesWithEffects.xml"};
    // Only direct children of word/ pass: word/document.xml and word/header1.xml do, while
    // word/theme/theme1.xml (two slashes) and word/_rels/document.xml.rels (not .xml) do not.
    return name.startsWith(u"word/") && name.endsWith(u".xml") && name.count(u'/') == 1 && !kNotStories.contains(name);
}

}  // namespace

ContentKind contentKind(const QByteArray& head) {
    if (head.startsWith(kZipMagic) || head.startsWith(kEmptyZipMagic)) return ContentKind::ZipPackage;
    if (head.startsWith(kOleMagic)) return ContentKind::OleCompound;
    // Text never holds a NUL byte in an 8-bit or UTF-8 encoding, and the control characters
    // other than the white-space ones are rare in it.
    int controls = 0;
    for (const char c : head) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0) return ContentKind::Binary;
        // Tab, line feed, carriage return, form feed and 0x1A do not count as controls.
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != 0x1A) ++controls;
    }
    // More than a tenth of controls means Binary: 820 in 8192 bytes gives 8200 > 8192. An empty
    // head gives 0 > 0, so it is Text.
    return controls * 10 > head.size() ? ContentKind::Binary : ContentKind::Text;
}

DocumentConversionResult convertDocument(const QByteArray& input, const DocumentConversionOptions& options) {
    DocumentConversionResult result;
    // Only the first kContentSniffBytes are sniffed, but the encrypted-package search below scans
    // all of the input.
    const ContentKind kind = contentKind(input.left(kContentSniffBytes));
    if (kind == ContentKind::OleCompound) {
        result.error = holdsEncryptedPackage(input)
                           ? QStringLiteral("the document is protected by a password")
                           : QStringLiteral("the file is an old binary Office document (such as .doc), not a .docx or .odt document");
        return result;
    }
    if (kind != ContentKind::ZipPackage) {
        result.error = QStringLiteral("the file is not a .docx or .odt document");
        return result;
    }
    ZipPackage package;
    // When open fails it has set result.error, and ok stays false.
    if (!package.open(input, options.limits, &result.error)) return result;

    // The format, from what the package holds.
    std::vector<QString> candidates;
    bool odt = false;
    // Docx is tested first, so a package with both word/document.xml and content.xml is taken as
    // docx.
    if (package.contains(QStringLiteral("word/document.xml")) && package.contains(QStringLiteral("[Content_Types].xml"))) {
        result.report.format = QStringLiteral("docx");
        for (const QString& name : package.names()) {
            if (isDocxStoryCandidate(name)) candidates.push_back(name);
        }
    } else if (package.contains(QStringLiteral("content.xml"))) {
        std::optional<QByteArray> mimetype;
        if (package.contains(QStringLiteral("mimetype"))) mimetype = package.read(QStringLiteral("mimetype"), &result.error);
        // A read that failed with an error returns now; a package with no mimetype entry falls to
        // the refusal below.
        if (!mimetype && !result.error.isEmpty()) return result;
        // A prefix test, so a mimetype that only starts with the text type, such as one ending in
        // "-template", is accepted too.
        if (!mimetype || !mimetype->startsWith("application/vnd.oasis.opendocument.text")) {
            result.error = QStringLiteral("the package is not a text document (.odt)");
            return result;
        }
        if (package.contains(QStringLiteral("META-INF/manifest.xml"))) {
            const std::optional<QByteArray> manifest = package.read(QStringLiteral("META-INF/manifest.xml"), &result.error);
            if (!manifest) return result;
            if (manifest->contains("encryption-data")) {
                result.error = QStringLiteral("the document is protected by a password");
                return result;
            }
        }
        odt = true;
        result.report.format = QStringLiteral("odt");
        // styles.xml comes before content.xml, and either may be absent from the package.
        candidates = {QStringLiteral("styles.xml"), QStringLiteral("content.xml")};
    } else {
        result.error = QStringLiteral("the package is not a .docx or .odt document");
        return result;
    }

    tamberlo::clsOriya engine;
    engine.init();
    engine.setOdiaDigits(options.odiaDigits);
    const StretchConversion conversion(engine, options.direction, options.judge);
    const LegacyFontNames legacyFonts(options.legacyFonts);
    // When converting to Unicode the target is the Unicode font; otherwise it is the first legacy
    // font, or kDefaultLegacyFont when the list is empty.
    const QString target = options.direction == ConversionDirection::LegacyToUnicode
                               ? options.unicodeFont
                               : options.legacyFonts.value(0, QString::fromLatin1(kDefaultLegacyFont));
    const PartSettings settings{conversion, options.direction, legacyFonts, target};

    std::map<QString, QByteArray> replaced;
    // Progress in thousandths of the bytes of the parts to convert, told each time it moves.
    qint64 totalBytes = 0;
    for (const QString& name : candidates) totalBytes += package.unpackedSize(name);
    int toldDone = -1;
    auto tell = [&](qint64 bytesDone) {
        if (!options.progress) return true;
        // With 4000 bytes in all and 1000 done, this gives 1000 * 1000 / 4000 = 250. Bytes past
        // the total are clamped, and a zero total reports as complete.
        const int done = totalBytes > 0 ? static_cast<int>(std::min(bytesDone, totalBytes) * kProgressTotal / totalBytes)
                                        : kProgressTotal;
        // The callback is called only when the thousandth changes; the -1 start makes sure the
        // first call gets through.
        if (done == toldDone) return true;
        toldDone = done;
        return options.progress(done, kProgressTotal);
    };
    if (!tell(0)) {
        result.cancelled = true;
        return result;
    }
    qint64 partsDone = 0;  // bytes of the parts converted
    // Within a part, progress is the bytes of the finished parts plus what the part reader has
    // reached.
    auto inPart = [&](qint64 read) { return tell(partsDone + read); };
    auto converted = [&](const QString& name, PartResult r) {
        if (r.cancelled) {
            result.cancelled = true;
            return false;
        }
        if (!r.error.isEmpty()) {
            result.error = r.error;
            return false;
        }
        // Only parts returning bytes are replaced; the others are written back unchanged.
        if (r.bytes) replaced.emplace(name, std::move(*r.bytes));
        return true;
    };
    auto progressed = [&](const QString& name) {
        partsDone += package.unpackedSize(name);
        if (tell(partsDone)) return true;
        result.cancelled = true;
        return false;
    };
    if (!odt) {
        // Without word/styles.xml the parts are read with default-constructed styles.
        DocxStyles styles;
        const QString stylesName = QStringLiteral("word/styles.xml");
        if (package.contains(stylesName)) {
            const std::optional<QByteArray> bytes = package.read(stylesName, &result.error);
            if (!bytes) return result;
            QString why;
            std::optional<DocxStyles> read = DocxStyles::read(*bytes, &why);
            if (!read) {
                result.error = QStringLiteral("%1: %2").arg(stylesName, why);
                return result;
            }
            styles = std::move(*read);
        }
        // Each part read when its turn comes, and let go once converted.
        for (const QString& name : candidates) {
            const std::optional<QByteArray> bytes = package.read(name, &result.error);
            if (!bytes) return result;
            // A part whose conversion fails, or is cancelled, stops the whole document, and result
            // keeps the part's error.
            if (!converted(name, convertDocxPart(*bytes, styles, settings, name, result.report, inPart))) return result;
            if (!progressed(name)) return result;
        }
    } else {
        // Both parts are needed for the styles before either is converted.
        std::map<QString, QByteArray> parts;
        for (const QString& name : candidates) {
            // Missing parts are skipped, so a package without styles.xml still converts
            // content.xml.
            if (!package.contains(name)) continue;
            std::optional<QByteArray> bytes = package.read(name, &result.error);
            if (!bytes) return result;
            parts.emplace(name, std::move(*bytes));
        }
        const auto stylesPart = parts.find(QStringLiteral("styles.xml"));
        const std::optional<OdtStyles> styles =
            OdtStyles::read(stylesPart == parts.end() ? nullptr : &stylesPart->second,
                            parts.at(QStringLiteral("content.xml")), &result.error);
        if (!styles) return result;
        for (const QString& name : candidates) {
            const auto part = parts.find(name);
            if (part == parts.end()) continue;
            if (!converted(name, convertOdtPart(part->second, *styles, settings, name, result.report, inPart))) {
                return result;
            }
            // The source bytes are dropped once the part is converted, so that less memory stays
            // held.
            part->second = QByteArray();
            if (!progressed(name)) return result;
        }
    }
    // Writes the package again with the replaced entries; any failure leaves ok false and
    // result.error set.
    std::optional<QByteArray> out = package.withReplaced(replaced, &result.error);
    if (!out) return result;
    result.bytes = std::move(*out);
    result.ok = true;
    return result;
}
