// Looking into PDF files in tests: the bytes, and the text poppler's pdftotext extracts.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

// The number of page objects in the file.
int pdfPageCount(const QByteArray& pdf);
// The media boxes of the pages, as written ("0 0 595 842").
QStringList pdfMediaBoxes(const QByteArray& pdf);

bool pdftotextAvailable();
// The text of each page as pdftotext extracts it (UTF-8), nothing when it could not run.
std::optional<QStringList> pdfPageTexts(const QString& pdfPath);
// A page's text without its page number line, with every run of white space one space.
QString bodyText(const QString& pageText, int pageNumber);
// The same white-space folding for the text the page was made from.
QString foldedWhiteSpace(const QString& text);

bool pdftoppmAvailable();
// One page rendered by poppler's pdftoppm at `dpi`, nothing when it could not run.
std::optional<QImage> renderPdfPage(const QString& pdfPath, int page, int dpi);
