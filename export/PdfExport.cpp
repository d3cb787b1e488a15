/*
 * Paints the lines as PDF pages into an in-memory buffer; the export table's writer turns zero
 * pages into a reason instead of bytes.
 */
#include "PdfExport.h"

#include <QBuffer>
#include <QPdfWriter>

#include "OdiaPageLayout.h"

PdfDocument pdfDocument(const QStringList& lines, const QString& title, const QString& fontFamily,
                        bool odiaDigits) {
    PdfDocument pdf;
    QBuffer buffer(&pdf.bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // Scoped so that the writer is destroyed, done with the buffer, before the page count is
        // checked and the bytes returned.
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Tamberlo"));
        writer.setPageLayout(odiaPageLayout());
        pdf.pages = paintOdiaPages(writer, lines, OdiaPageStyle{odiaPageFont(fontFamily), true, odiaDigits});
    }
    // With zero pages, partial output is dropped so that empty bytes always mean failure.
    if (pdf.pages == 0) pdf.bytes.clear();
    return pdf;
}

ExportResult pdfFile(const QStringList& lines, const ExportStyle& style) {
    const PdfDocument pdf = pdfDocument(lines, style.title, style.fontFamily, style.odiaDigits);
    if (pdf.pages == 0) return {{}, QStringLiteral("The PDF pages could not be made. Nothing was written.")};
    return {pdf.bytes, {}};
}
