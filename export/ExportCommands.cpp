/*
 * ExportOdia takes a file name and type from the dialog, refuses a file open as a document,
 * renders the lines the format needs, encodes them and writes the bytes atomically. PrintOdia
 * renders the Unicode lines and paints them through the print preview. Both name their output
 * after the document's base name, or "Untitled" for a document without a file.
 */
#include "ExportCommands.h"

#include <QFileInfo>
#include <QPrinter>

#include "AtomicFileWrite.h"
#include "ExportFormats.h"
#include "OdiaLines.h"
#include "OdiaPageLayout.h"
#include "UiServices.h"
#include "Document.h"

namespace {

void tell(UiServices& ui, QWidget* owner, const QString& text) {
    ui.messageBox(owner, text, kAppTitle, UiServices::Buttons::Ok, UiServices::Icon::Warning);
}

// The document's name without folder and extension: what an export of it is first called.
QString documentName(const Document& document) {
    if (document.file().path.isEmpty()) return QStringLiteral("Untitled");
    // For example, "/home/x/letter.v2.txt" gives "letter.v2".
    return QFileInfo(document.file().path).completeBaseName();
}

}  // namespace

bool ExportOdia(Document& document, UiServices& ui, QWidget* dialogOwner,
                const std::function<bool(const QString&)>& isOpenDocument) {
    const std::optional<UiServices::ExportTarget> target =
        ui.exportFileName(dialogOwner, documentName(document) + QStringLiteral("-odia"));
    if (!target) return false;
    if (isOpenDocument(target->path)) {
        tell(ui, dialogOwner,
             QStringLiteral("Can't export to %1: it is open in Tamberlo as a document, whose Roman text "
                            "the Odia would replace. Nothing was written; choose another name.")
                 .arg(target->path));
        return false;
    }
    const ExportFormat* format = exportFormat(target->format);
    // A format id the table does not know ends the export quietly, with no message.
    if (!format) return false;
    ExportResult file;
    {
        BusyPointer busy(ui);
        // Legacy-code formats are written from legacyLines, all others from unicodeLines. Both
        // rendering and encoding run under the busy pointer, which ends before any message box.
        const QStringList lines =
            format->lines == ExportLines::LegacyCodes ? legacyLines(document) : unicodeLines(document);
        file = exportBytes(*format, lines, ExportStyle{documentName(document), document.odiaFont(), document.odiaDigits()});
    }
    // A non-empty error means there are no bytes. The message is written for the user and shown as
    // it is, and nothing is written.
    if (!file.error.isEmpty()) {
        tell(ui, dialogOwner, file.error);
        return false;
    }
    QString error;
    bool written;
    {
        BusyPointer busy(ui);
        written = writeFileAtomically(target->path, file.bytes, &error);
    }
    if (!written) {
        tell(ui, dialogOwner, QStringLiteral("Can't write file: %1\n%2").arg(target->path, error));
        return false;
    }
    return true;
}

bool PrintOdia(Document& document, UiServices& ui, QWidget* dialogOwner) {
    const QStringList lines = unicodeLines(document);
    const QFont font = odiaPageFont(document.odiaFont());
    // The document's name and the shared Odia page layout are set before the preview, so the print
    // dialog starts from them.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName(document));
    printer.setPageLayout(odiaPageLayout());
    const bool odiaDigits = document.odiaDigits();
    return ui.printWithPreview(dialogOwner, printer, [&lines, &font, odiaDigits](QPrinter& target) {
        // A print to a PDF file keeps its text searchable, as the export does.
        paintOdiaPages(target, lines,
                       OdiaPageStyle{font, target.outputFormat() == QPrinter::PdfFormat, odiaDigits});
    });
}
