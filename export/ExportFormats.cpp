/*
 * Holds the export formats as a static table of four entries, in the order of the dialog, with
 * lookups by id and by a file name chosen with a type in view. exportBytes builds a file either in
 * one call for whole-document formats, which may return an error, or as head, then each terminated
 * line, then tail.
 */
#include "ExportFormats.h"

#include <QFileInfo>

#include "HtmlExport.h"
#include "LegacyExport.h"
#include "PdfExport.h"
#include "UnicodeTextExport.h"

std::span<const ExportFormat> exportFormats() {
    static const ExportFormat formats[] = {
        {QStringLiteral("unicode"), QStringLiteral("Unicode Text (*.txt)"), {QStringLiteral("txt")},
         QStringLiteral("Unicode Odia (NFC) in UTF-8, each line ended by LF"), ExportLines::Unicode, nullptr,
         kUnicodeTextLines},
        {QStringLiteral("html"), QStringLiteral("Web Page (*.html *.htm)"), {QStringLiteral("html"), QStringLiteral("htm")},
         QStringLiteral("a web page in UTF-8 (lang=\"or\"), one paragraph per line"), ExportLines::Unicode,
         nullptr, kHtmlLines},
        {QStringLiteral("pdf"), QStringLiteral("PDF Document (*.pdf)"), {QStringLiteral("pdf")},
         QStringLiteral("A4 pages with page numbers, the font embedded, the text searchable"), ExportLines::Unicode,
         pdfFile, {}},
        {QStringLiteral("legacy"), QStringLiteral("Legacy Font Codes (*.txt)"), {QStringLiteral("txt")},
         QStringLiteral("glyph codes of the legacy font, one byte each, each line ended by CR LF"),
         ExportLines::LegacyCodes, legacyCodeFile, {}},
    };
    // The array is static, so the span and the pointers that exportFormat returns stay valid for
    // the program's whole run.
    return formats;
}

const ExportFormat* exportFormat(QStringView id) {
    for (const ExportFormat& format : exportFormats()) {
        // The ids in the table are distinct, so the first match is the only one.
        if (format.id == id) return &format;
    }
    return nullptr;
}

const ExportFormat& exportFormatFor(const QString& path, const QString& selectedFilter) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    const ExportFormat* inView = &exportFormats().front();
    const ExportFormat* firstWithSuffix = nullptr;
    for (const ExportFormat& format : exportFormats()) {
        // When no filter matches, inView stays the first format, Unicode Text.
        if (format.filter == selectedFilter) inView = &format;
        if (!firstWithSuffix && format.suffixes.contains(suffix)) firstWithSuffix = &format;
    }
    // For example: "notes.pdf" with Unicode Text in view gives PDF; "notes.txt" with Legacy in
    // view keeps Legacy; "notes.txt" with HTML in view gives Unicode Text, the first format with
    // txt; and "notes" alone keeps the type in view.
    if (!firstWithSuffix || inView->suffixes.contains(suffix)) return *inView;
    return *firstWithSuffix;
}

ExportResult exportBytes(const ExportFormat& format, const QStringList& lines, const ExportStyle& style) {
    if (format.wholeDocument()) return format.whole(lines, style);
    QString file = format.byLine.head(style);
    // The line-by-line path has no failure case; its result carries an empty error and the text
    // encoded as UTF-8.
    for (const QString& line : terminatedLines(lines)) file += format.byLine.line(line);
    file += format.byLine.tail();
    return {file.toUtf8(), {}};
}
