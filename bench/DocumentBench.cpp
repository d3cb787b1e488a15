// Converting a whole legacy .docx of 200 pages (about 9,000 lines of text in runs of two formats,
// generated here) to Unicode: documents and megabytes (of the package, and of its XML unpacked)
// per second, and the process's peak memory against the size of the largest XML part.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <zip.h>

#include <QString>

#include "BenchText.h"
#include "DocumentConversion.h"
#include "clsOriya.h"

namespace {

constexpr int kPages = 200;
constexpr int kLinesPerPage = 45;

struct BenchDocument {
    QByteArray package;
    qint64 xmlBytes = 0;
};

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

const BenchDocument& document() {
    static const BenchDocument doc = [] {
        tamberlo::clsOriya engine;
        engine.init();
        const auto lines = tamberlo::bench::phoneticLines(static_cast<std::size_t>(kPages) * kLinesPerPage * 60, 3);
        QString body;
        int n = 0;
        for (const auto& line : lines) {
            // Each line a paragraph of two runs, the second bold, split at a space.
            const QString codes = QString::fromStdU16String(engine.romanToOdia(line))
                                      .replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;"))
                                      .replace(u'>', QStringLiteral("&gt;"));
            const qsizetype cut = std::max<qsizetype>(0, codes.indexOf(u' ', codes.size() / 2));
            body += QStringLiteral("<w:p><w:r><w:rPr><w:rFonts w:ascii=\"OR-TTSarala\" w:hAnsi=\"OR-TTSarala\"/></w:rPr>"
                                   "<w:t xml:space=\"preserve\">%1</w:t></w:r><w:r><w:rPr><w:rFonts w:ascii=\"OR-TTSarala\" "
                                   "w:hAnsi=\"OR-TTSarala\"/><w:b/></w:rPr><w:t xml:space=\"preserve\">%2</w:t></w:r></w:p>")
                        .arg(codes.left(cut), codes.mid(cut));
            if (++n == kPages * kLinesPerPage) break;
        }
        const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document "
                               "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
                               body.toUtf8() + "</w:body></w:document>";
        BenchDocument d;
        d.xmlBytes = xml.size();
        d.package = zipOf({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", xml}});
        return d;
    }();
    return doc;
}

void BM_ConvertDocx200Pages(benchmark::State& state) {
    const BenchDocument& doc = document();
    for (auto _ : state) {
        const DocumentConversionResult r = convertDocument(doc.package, {});
        if (!r.ok) state.SkipWithError(r.error.toStdString().c_str());
        benchmark::DoNotOptimize(r.bytes.data());
    }
    state.counters["docs/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["package_MB/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * doc.package.size() / 1e6,
                                                        benchmark::Counter::kIsRate);
    state.counters["xml_MB/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * doc.xmlBytes / 1e6,
                                                    benchmark::Counter::kIsRate);
    state.counters["xml_MB"] = static_cast<double>(doc.xmlBytes) / 1e6;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_ConvertDocx200Pages)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
