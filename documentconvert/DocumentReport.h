// What a document conversion did, for standard error, a TSV file and the editor's summary: the
// runs and words converted, and every place a user should check.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "LegacyWordChoice.h"

struct ReportEntry {
    QString part;       // the package entry, e.g. word/document.xml
    int paragraph = 0;  // 1-based, in the order the part holds its paragraphs
    QString kind;       // "ambiguous" or "malformed"
    QString codes;      // the word's legacy codes in hex, or its Unicode text
    QString reading;    // what was written
    QString note;
};

struct DocumentReport {
    QString format;  // "docx" or "odt"
    qint64 runs = 0;
    qint64 words = 0;
    qint64 ambiguousWords = 0;
    std::vector<ReportEntry> entries;

    // Lines for a person: the counts, then each place.
    QString summary() const;
    // One header line and one line per place, tab-separated, UTF-8.
    QByteArray tsv() const;
};

// Why a word whose codes read two ways is a place to check: "no reading is a word", "2 readings
// are words" or "not checked against a word list".
QString unsureNote(const tamberlo::UnsureWord& word);
