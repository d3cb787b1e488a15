#include "BenchDocx.h"

#include <zip.h>

#include <QString>
#include <algorithm>
#include <utility>
#include <vector>

#include "BenchText.h"
#include "clsOriya.h"

namespace tamberlo::bench {

namespace {

constexpr int kLinesPerPage = 45;

QByteArray zipOf(const std::vector<std::pair<const char*, QByteArray>>& entries) {
    zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    zip_source_keep(source);
    zip_t* zip = zip_open_from_source(source, ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        zip_file_add(zip, name, zip_source_buffer(zip, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0), 0);
    }
    zip_close(zip);
    zip_source_open(source);
    zip_stat_t st;
    zip_source_stat(source, &st);
    QByteArray out(static_cast<qsizetype>(st.size), Qt::Uninitialized);
    zip_source_read(source, out.data(), st.size);
    zip_source_close(source);
    zip_source_free(source);
    return out;
}

}  // namespace

BenchDocx legacyDocx(int pages) {
    tamberlo::clsOriya engine;
    engine.init();
    const auto lines = phoneticLines(static_cast<std::size_t>(pages) * kLinesPerPage * 60, 3);
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document "
                     "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
    int n = 0;
    for (const auto& line : lines) {
        // Each line a paragraph of two runs, the second bold, split at a space.
        const QString codes = QString::fromStdU16String(engine.romanToOdia(line))
                                  .replace(u'&', QStringLiteral("&amp;"))
                                  .replace(u'<', QStringLiteral("&lt;"))
                                  .replace(u'>', QStringLiteral("&gt;"));
        const qsizetype cut = std::max<qsizetype>(0, codes.indexOf(u' ', codes.size() / 2));
        xml += QStringLiteral("<w:p><w:r><w:rPr><w:rFonts w:ascii=\"OR-TTSarala\" w:hAnsi=\"OR-TTSarala\"/></w:rPr>"
                              "<w:t xml:space=\"preserve\">%1</w:t></w:r><w:r><w:rPr><w:rFonts w:ascii=\"OR-TTSarala\" "
                              "w:hAnsi=\"OR-TTSarala\"/><w:b/></w:rPr><w:t xml:space=\"preserve\">%2</w:t></w:r></w:p>")
                   .arg(codes.left(cut), codes.mid(cut))
                   .toUtf8();
        if (++n == pages * kLinesPerPage) break;
    }
    xml += "</w:body></w:document>";
    BenchDocx d;
    d.xmlBytes = xml.size();
    d.package = zipOf({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", xml}});
    return d;
}

}  // namespace tamberlo::bench
