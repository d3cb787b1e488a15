// A generated legacy-font .docx for the document benchmarks: 45 paragraphs a page of the
// benchmark's words in OR-TTSarala, each in two runs, the second bold.
#pragma once

#include <QByteArray>

namespace tamberlo::bench {

struct BenchDocx {
    QByteArray package;  // the .docx
    qint64 xmlBytes = 0;  // its word/document.xml unpacked, the largest part
};

BenchDocx legacyDocx(int pages);

}  // namespace tamberlo::bench
