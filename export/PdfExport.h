// The Odia as a PDF: A4 pages laid out by paintOdiaPages, the font embedded, the text
// extractable as Unicode.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "ExportWriter.h"

struct PdfDocument {
    QByteArray bytes;  // empty when the pages could not be painted
    int pages = 0;
};

// Needs a QGuiApplication (fonts and shaping). `odiaDigits`: the page numbers in Odia digits.
PdfDocument pdfDocument(const QStringList& lines, const QString& title, const QString& fontFamily,
                        bool odiaDigits = false);

// The table of formats' writer: the pages in the style's font, or why they could not be made.
ExportResult pdfFile(const QStringList& lines, const ExportStyle& style);
