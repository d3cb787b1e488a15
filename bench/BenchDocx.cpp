/*
 * Builds the benchmark's legacy .docx: generated phonetic lines are passed through legacyXml, each
 * becomes a paragraph of two runs in OR-TTSarala with the second bold, and the XML is zipped with
 * a bare content-types part.
 */
#include "BenchDocx.h"

#include <QString>
#include <algorithm>

#include "BenchText.h"
#include "PackageFixtures.h"

namespace tamberlo::bench {

namespace {
constexpr int kLinesPerPage = 45;
}  // namespace

BenchDocx legacyDocx(int pages) {
    // Asks for 60 bytes per wanted paragraph; the loop stops at pages × 45 lines, and if fewer
    // lines come back the document is simply shorter.
    const auto lines = phoneticLines(static_cast<std::size_t>(pages) * kLinesPerPage * 60, 3);
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document "
                     "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
    int n = 0;
    for (const auto& line : lines) {
        // Each line a paragraph of two runs, the second bold, split at a space.
        const QString codes = legacyXml(line.c_str());
        // With "ab cd ef" the search starts at 4 and finds the space at 5, giving "ab cd" and "
        // ef"; xml:space keeps that leading space. With no space, indexOf gives -1, max makes it
        // 0, and the whole line is bold.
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
    // Taken before zipping, so the figure is the unpacked XML the benchmarks report per second.
    d.xmlBytes = xml.size();
    d.package = makeZip({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", xml}});
    return d;
}

}  // namespace tamberlo::bench
