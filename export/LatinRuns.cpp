#include "LatinRuns.h"

namespace {

// The Odia block, and what Odia text uses from outside it: the dandas, the joiners and the
// dotted circle a lone sign is shown on.
bool isOdia(char32_t c) {
    return (c >= 0x0B00 && c <= 0x0B7F) || c == 0x0964 || c == 0x0965 || c == 0x200C || c == 0x200D ||
           c == 0x25CC;
}

// A letter (or the mark on one) of another script: it starts or ends a Latin run.
bool isLatinLetter(char32_t c) {
    if (isOdia(c)) return false;
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

}  // namespace

QList<LatinRun> latinRuns(QStringView line) {
    QList<LatinRun> runs;
    qsizetype start = -1;  // the first letter of the run being read
    qsizetype end = -1;    // just after its last letter so far
    auto close = [&] {
        if (start >= 0) runs.append({start, end - start});
        start = -1;
    };
    for (qsizetype i = 0; i < line.size();) {
        char32_t c = line[i].unicode();
        qsizetype next = i + 1;
        if (QChar::isHighSurrogate(c) && next < line.size() && line[next].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(line[i], line[next]);
            ++next;
        }
        if (isOdia(c)) {
            close();
        } else if (isLatinLetter(c)) {
            if (start < 0) start = i;
            end = next;
        }
        i = next;
    }
    close();
    return runs;
}
