// The formats the document's Odia can be exported in, each listed once: the Export dialog's file
// types, the editor's export and the batch converter's page targets all read this table.
#pragma once

#include <QString>
#include <QStringList>
#include <span>

#include "ExportWriter.h"

struct ExportFormat {
    QString id;           // short name, also the batch converter's --to name
    QString filter;       // the Export dialog's file type
    QStringList suffixes; // lower case; the first is the one a name typed without one takes
    QString summary;      // one line for help texts
    ExportLines lines;
    // Set for a file made once all the lines are there (a PDF, or codes that stop the whole export
    // when one line holds a character without a code); else `byLine` writes it line by line.
    ExportResult (*whole)(const QStringList& lines, const ExportStyle& style);
    ExportLineWriter byLine;

    bool wholeDocument() const { return whole != nullptr; }
};

// In the order of the Export dialog; the first is the default type.
std::span<const ExportFormat> exportFormats();
// The format called `id`, or nullptr.
const ExportFormat* exportFormat(QStringView id);
// The format of a name chosen in the Export dialog with the type `selectedFilter` in view: a typed
// extension that belongs to one type only wins ("notes.pdf" is a PDF whatever type is in view);
// an extension of several types keeps the type in view if it is one of them, else takes the first;
// any other name takes the type in view.
const ExportFormat& exportFormatFor(const QString& path, const QString& selectedFilter);

// The file of `lines` (each the document's line in the format's rendering) in `format`.
ExportResult exportBytes(const ExportFormat& format, const QStringList& lines, const ExportStyle& style);
