/*
 * Renders a DocumentReport as text for a person, with counts and then one line per entry, or as
 * UTF-8 TSV with one header line. unsureNote gives the note string for an uncertain word.
 */
#include "DocumentReport.h"

namespace {

// A field of a TSV line cannot hold a tab or a line break.
QString field(QString text) {
    // Each of these characters becomes a single space, so a row keeps its six columns and stays on
    // one line.
    text.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
    return text;
}

}  // namespace

QString DocumentReport::summary() const {
    QString out = QStringLiteral("%1 runs converted, %2 words; %3 words with a code read two ways, %4 places to check\n")
                      .arg(runs)
                      .arg(words)
                      .arg(ambiguousWords)
                      .arg(entries.size());
    for (const ReportEntry& e : entries) {
        out += QStringLiteral("%1 paragraph %2: %3 %4 read as %5 (%6)\n")
                   .arg(e.part)
                   .arg(e.paragraph)
                   .arg(e.kind, e.codes, e.reading, e.note);
    }
    return out;
}

QByteArray DocumentReport::tsv() const {
    QString out = QStringLiteral("part\tparagraph\tkind\tcodes\treading\tnote\n");
    for (const ReportEntry& e : entries) {
        out += field(e.part) + u'\t' + QString::number(e.paragraph) + u'\t' + field(e.kind) + u'\t' +
               field(e.codes) + u'\t' + field(e.reading) + u'\t' + field(e.note) + u'\n';
    }
    return out.toUtf8();
}

QString unsureNote(const tamberlo::UnsureWord& word) {
    // An unjudged word gets its note before wordReadings is looked at, whatever that count holds.
    if (!word.judged) return QStringLiteral("not checked against a word list");
    if (word.wordReadings == 0) return QStringLiteral("no reading is a word");
    return QStringLiteral("%1 readings are words").arg(word.wordReadings);
}
