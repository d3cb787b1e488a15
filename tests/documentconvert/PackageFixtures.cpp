/*
 * Test helpers for building and reading zip packages in memory with libzip, producing legacy and
 * Unicode Odia from Roman input through one shared clsOriya engine, and pulling the texts out of
 * .docx and .odt XML parts. makeZip and packageEntry are inverses over byte arrays. docxTexts and
 * odtTexts flatten a part into text pieces, each paired with the font or span style it sits in,
 * for direct comparison in tests.
 */
#include "PackageFixtures.h"

#include <QXmlStreamReader>
#include <zip.h>

#include "clsOriya.h"

namespace {
const tamberlo::clsOriya& engine() {
    // A function-local static, so the engine is built on first use; the static bool's comma
    // expression runs init exactly once, before any caller gets the engine.
    static tamberlo::clsOriya e;
    static const bool ready = (e.init(), true);
    (void)ready;
    return e;
}
}  // namespace

QByteArray makeZip(const std::vector<ZipEntry>& entries, const char* password) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &error);
    // Keeps an extra reference to the buffer source, because zip_close releases the archive's
    // source; without it the written bytes could not be read back below.
    zip_source_keep(source);
    zip_t* zip = zip_open_from_source(source, ZIP_TRUNCATE, &error);
    for (const ZipEntry& e : entries) {
        // The buffer is not copied (freep is 0), so each entry's bytes must stay alive until
        // zip_close writes them.
        zip_source_t* data = zip_source_buffer(zip, e.bytes.constData(), static_cast<zip_uint64_t>(e.bytes.size()), 0);
        const zip_int64_t index = zip_file_add(zip, e.name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), e.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        if (password) zip_file_set_encryption(zip, static_cast<zip_uint64_t>(index), ZIP_EM_TRAD_PKWARE, password);
    }
    zip_close(zip);
    // After zip_close, the source holds the finished archive; it is reopened, sized through stat
    // and read into the result in one call.
    zip_source_open(source);
    zip_stat_t st;
    zip_source_stat(source, &st);
    QByteArray out(static_cast<qsizetype>(st.size), Qt::Uninitialized);
    zip_source_read(source, out.data(), st.size);
    zip_source_close(source);
    zip_source_free(source);
    zip_error_fini(&error);
    return out;
}

QByteArray packageEntry(const QByteArray& zipBytes, const QString& name) {
    // Reads straight from zipBytes without copying. If opening fails the source is freed here;
    // otherwise zip_close frees it.
    zip_source_t* source =
        zip_source_buffer_create(zipBytes.constData(), static_cast<zip_uint64_t>(zipBytes.size()), 0, nullptr);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!zip) {
        zip_source_free(source);
        return {};
    }
    QByteArray out;
    zip_stat_t st;
    const QByteArray utf8 = name.toUtf8();
    if (zip_stat(zip, utf8.constData(), 0, &st) == 0) {
        if (zip_file_t* f = zip_fopen(zip, utf8.constData(), 0)) {
            out.resize(static_cast<qsizetype>(st.size));
            // A short read clears the result, so callers see the same empty array as for a missing
            // or unreadable entry.
            if (zip_fread(f, out.data(), st.size) != static_cast<zip_int64_t>(st.size)) out.clear();
            zip_fclose(f);
        }
    }
    zip_close(zip);
    return out;
}

QString legacyCodes(const char16_t* roman) { return QString::fromStdU16String(engine().romanToOdia(roman)); }
QString unicodeOf(const char16_t* roman) { return QString::fromStdU16String(engine().romanToUnicode(roman)); }

QString xmlEscaped(const QString& text) {
    QString out = text;
    // Ampersands are replaced first so the entities added for < and > are not escaped again.
    // Quotes stay as they are, so the result is meant for element text.
    out.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'>', QStringLiteral("&gt;"));
    return out;
}

QString legacyXml(const char16_t* roman) { return xmlEscaped(legacyCodes(roman)); }

std::vector<PartText> docxTexts(const QByteArray& xml) {
    std::vector<PartText> out;
    QXmlStreamReader r(xml);
    QString font;
    while (!r.atEnd()) {
        r.readNext();
        // The font is reset at every run, so a run without w:rFonts reports an empty font, not the
        // previous run's.
        if (r.isStartElement() && r.qualifiedName() == u"w:r") font.clear();
        if (r.isStartElement() && r.qualifiedName() == u"w:rFonts") font = r.attributes().value("w:ascii").toString();
        if (r.isStartElement() && r.qualifiedName() == u"w:t") out.push_back({r.readElementText(), font});
    }
    return out;
}

// Every start element pushes an entry, a span's style name or an empty string for anything else,
// and every end element pops one, so the stack stays aligned with nesting depth.
std::vector<PartText> odtTexts(const QByteArray& xml) {
    std::vector<PartText> out;
    QXmlStreamReader r(xml);
    std::vector<QString> spans;
    int inParagraph = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            // A counter and not a flag, so text inside a paragraph nested in a note body is still
            // counted after the inner paragraph closes.
            if (r.qualifiedName() == u"text:p" || r.qualifiedName() == u"text:h") ++inParagraph;
            spans.push_back(r.qualifiedName() == u"text:span" ? r.attributes().value("text:style-name").toString() : QString());
        } else if (r.isEndElement()) {
            if (r.qualifiedName() == u"text:p" || r.qualifiedName() == u"text:h") --inParagraph;
            spans.pop_back();
        } else if (r.isCharacters() && inParagraph > 0) {
            // The label is the innermost element's entry. Text directly inside text:note-citation
            // or text:p therefore gets an empty font even when an enclosing span has a style.
            out.push_back({r.text().toString(), spans.empty() ? QString() : spans.back()});
        }
    }
    return out;
}

// gtest picks this overload up to print PartText values in failure messages.
void PrintTo(const PartText& t, std::ostream* os) { *os << "{\"" << t.text.toStdString() << "\", " << t.font.toStdString() << "}"; }
