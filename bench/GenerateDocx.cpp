// Writes the benchmarks' generated legacy .docx of the given number of pages (200 unless told)
// to a file, for measuring tamberlo-convert end to end (bench/document-bench.sh).
#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "BenchDocx.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: generate_bench_docx FILE [PAGES]\n");
        return 2;
    }
    const int pages = argc > 2 ? std::atoi(argv[2]) : 200;
    const tamberlo::bench::BenchDocx doc = tamberlo::bench::legacyDocx(pages);
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(doc.package) != doc.package.size()) return 1;
    std::printf("%lld\n", static_cast<long long>(doc.xmlBytes));
    return 0;
}
