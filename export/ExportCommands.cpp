#include "ExportCommands.h"

#include <QFileInfo>
#include <QPrinter>

#include "AtomicFileWrite.h"
#include "HtmlExport.h"
#include "LegacyExport.h"
#include "OdiaLines.h"
#include "OdiaPageLayout.h"
#include "PdfExport.h"
#include "UiServices.h"
#include "UnicodeTextExport.h"
#include "frmNotePad.h"

namespace {

void tell(UiServices& ui, QWidget* owner, const QString& text) {
    ui.messageBox(owner, text, kAppTitle, UiServices::Buttons::Ok, UiServices::Icon::Warning);
}

// The document's name without folder and extension: what an export of it is first called.
QString documentName(const frmNotePad& window) {
    if (window.FilePath.isEmpty()) return QStringLiteral("Untitled");
    return QFileInfo(window.FilePath).completeBaseName();
}

}  // namespace

bool ExportOdia(frmNotePad& window, UiServices& ui, QWidget* dialogOwner,
                const std::function<bool(const QString&)>& isOpenDocument) {
    const std::optional<UiServices::ExportTarget> target =
        ui.exportFileName(dialogOwner, documentName(window) + QStringLiteral("-odia"));
    if (!target) return false;
    if (isOpenDocument(target->path)) {
        tell(ui, dialogOwner,
             QStringLiteral("Can't export to %1: it is open in Tamberlo as a document, whose Roman text "
                            "the Odia would replace. Nothing was written; choose another name.")
                 .arg(target->path));
        return false;
    }
    QByteArray bytes;
    {
        BusyPointer busy(ui);
        switch (target->type) {
        case UiServices::OdiaFileType::UnicodeText:
            bytes = unicodeTextBytes(unicodeLines(window));
            break;
        case UiServices::OdiaFileType::Html:
            bytes = htmlPage(unicodeLines(window), HtmlPageStyle{documentName(window), odiaFontFamily()});
            break;
        case UiServices::OdiaFileType::Pdf: {
            const PdfDocument pdf = pdfDocument(unicodeLines(window), documentName(window), odiaFontFamily(),
                                                window.odiaDigits());
            if (pdf.pages == 0) {
                tell(ui, dialogOwner, QStringLiteral("The PDF pages could not be made. Nothing was written."));
                return false;
            }
            bytes = pdf.bytes;
            break;
        }
        case UiServices::OdiaFileType::LegacyCodes: {
            const LegacyExport legacy = legacyCodeBytes(legacyLines(window));
            if (legacy.unwritable) {
                const QString code =
                    QString::number(static_cast<uint>(legacy.unwritable->codePoint), 16).toUpper();
                tell(ui, dialogOwner,
                     QStringLiteral("Line %1 holds the character U+%2, which has no code in the legacy "
                                    "font. Nothing was written; export the text as Unicode instead.")
                         .arg(legacy.unwritable->line)
                         .arg(code.rightJustified(4, QLatin1Char('0'))));
                return false;
            }
            bytes = legacy.bytes;
            break;
        }
        }
    }
    QString error;
    bool written;
    {
        BusyPointer busy(ui);
        written = writeFileAtomically(target->path, bytes, &error);
    }
    if (!written) {
        tell(ui, dialogOwner, QStringLiteral("Can't write file: %1\n%2").arg(target->path, error));
        return false;
    }
    return true;
}

bool PrintOdia(frmNotePad& window, UiServices& ui, QWidget* dialogOwner) {
    const QStringList lines = unicodeLines(window);
    const QFont font = odiaPageFont(odiaFontFamily());
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName(window));
    printer.setPageLayout(odiaPageLayout());
    const bool odiaDigits = window.odiaDigits();
    return ui.printWithPreview(dialogOwner, printer, [&lines, &font, odiaDigits](QPrinter& target) {
        // A print to a PDF file keeps its text searchable, as the export does.
        paintOdiaPages(target, lines,
                       OdiaPageStyle{font, target.outputFormat() == QPrinter::PdfFormat, odiaDigits});
    });
}
