#include "DocumentConversion.h"

#include <map>

#include "DocxPart.h"
#include "OdtPart.h"
#include "clsOriya.h"

namespace {

const QByteArray kZipMagic("PK\x03\x04", 4);
const QByteArray kEmptyZipMagic("PK\x05\x06", 4);
const QByteArray kOleMagic("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

// An OLE file holding an "EncryptedPackage" stream is an encrypted Office document.
bool holdsEncryptedPackage(const QByteArray& bytes) {
    const QString name = QStringLiteral("EncryptedPackage");
    const QByteArray utf16(reinterpret_cast<const char*>(name.utf16()), name.size() * 2);
    return bytes.contains(utf16);
}

// Parts of a .docx that hold no story of the document.
bool isDocxStoryCandidate(const QString& name) {
    static const QStringList kNotStories{"word/styles.xml", "word/settings.xml", "word/fontTable.xml",
                                         "word/webSettings.xml", "word/numbering.xml", "word/stylesWithEffects.xml"};
    return name.startsWith(u"word/") && name.endsWith(u".xml") && name.count(u'/') == 1 && !kNotStories.contains(name);
}

bool isDocxStory(const XmlPart& part) {
    for (const XmlToken& t : part.tokens) {
        if (t.type != QXmlStreamReader::StartElement) continue;
        const QString local = t.name.section(u':', -1);
        return local == u"document" || local == u"hdr" || local == u"ftr" || local == u"footnotes" ||
               local == u"endnotes" || local == u"comments";
    }
    return false;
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
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != 0x1A) ++controls;
    }
    return controls * 10 > head.size() ? ContentKind::Binary : ContentKind::Text;
}

DocumentConversionResult convertDocument(const QByteArray& input, const DocumentConversionOptions& options) {
    DocumentConversionResult result;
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
    if (!package.open(input, options.limits, &result.error)) return result;

    // The format, from what the package holds.
    std::vector<QString> candidates;
    bool odt = false;
    if (package.contains(QStringLiteral("word/document.xml")) && package.contains(QStringLiteral("[Content_Types].xml"))) {
        result.report.format = QStringLiteral("docx");
        for (const QString& name : package.names()) {
            if (isDocxStoryCandidate(name)) candidates.push_back(name);
        }
    } else if (package.contains(QStringLiteral("content.xml"))) {
        std::optional<QByteArray> mimetype;
        if (package.contains(QStringLiteral("mimetype"))) mimetype = package.read(QStringLiteral("mimetype"), &result.error);
        if (!mimetype && !result.error.isEmpty()) return result;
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
    const QString target = options.direction == ConversionDirection::LegacyToUnicode
                               ? options.unicodeFont
                               : options.legacyFonts.value(0, QString::fromLatin1(kDefaultLegacyFont));
    const PartSettings settings{conversion, options.direction, legacyFonts, target};

    auto readPart = [&](const QString& name) -> std::optional<XmlPart> {
        const std::optional<QByteArray> bytes = package.read(name, &result.error);
        if (!bytes) return std::nullopt;
        QString why;
        std::optional<XmlPart> part = readXmlPart(*bytes, &why);
        if (!part) result.error = QStringLiteral("%1: %2").arg(name, why);
        return part;
    };

    std::map<QString, QByteArray> replaced;
    const int total = static_cast<int>(candidates.size());
    if (options.progress && !options.progress(0, total)) {
        result.cancelled = true;
        return result;
    }
    if (!odt) {
        DocxStyles styles;
        if (package.contains(QStringLiteral("word/styles.xml"))) {
            const std::optional<XmlPart> stylesPart = readPart(QStringLiteral("word/styles.xml"));
            if (!stylesPart) return result;
            styles = DocxStyles(*stylesPart);
        }
        for (int k = 0; k < total; ++k) {
            const QString& name = candidates[static_cast<std::size_t>(k)];
            const std::optional<XmlPart> part = readPart(name);
            if (!part) return result;
            if (isDocxStory(*part)) {
                PartResult r = convertDocxPart(*part, styles, settings, name, result.report);
                if (!r.error.isEmpty()) {
                    result.error = r.error;
                    return result;
                }
                if (r.bytes) replaced.emplace(name, std::move(*r.bytes));
            }
            if (options.progress && !options.progress(k + 1, total)) {
                result.cancelled = true;
                return result;
            }
        }
    } else {
        std::optional<XmlPart> stylesPart;
        if (package.contains(QStringLiteral("styles.xml"))) {
            stylesPart = readPart(QStringLiteral("styles.xml"));
            if (!stylesPart) return result;
        }
        std::optional<XmlPart> contentPart = readPart(QStringLiteral("content.xml"));
        if (!contentPart) return result;
        const OdtStyles styles(stylesPart ? &*stylesPart : nullptr, *contentPart);
        int k = 0;
        for (const auto& [name, part] : {std::pair<QString, const XmlPart*>{QStringLiteral("styles.xml"), stylesPart ? &*stylesPart : nullptr},
                                         std::pair<QString, const XmlPart*>{QStringLiteral("content.xml"), &*contentPart}}) {
            ++k;
            if (!part) continue;
            PartResult r = convertOdtPart(*part, styles, settings, name, result.report);
            if (!r.error.isEmpty()) {
                result.error = r.error;
                return result;
            }
            if (r.bytes) replaced.emplace(name, std::move(*r.bytes));
            if (options.progress && !options.progress(k, total)) {
                result.cancelled = true;
                return result;
            }
        }
    }
    std::optional<QByteArray> out = package.withReplaced(replaced, &result.error);
    if (!out) return result;
    result.bytes = std::move(*out);
    result.ok = true;
    return result;
}
