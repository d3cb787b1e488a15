// The commands that take a document's Odia out and bring existing Odia in: File > Export Odia,
// File > Print, File > Import Odia Text and Edit > Paste Odia as Roman.
#include <QAction>
#include <QFile>

#include "DocumentRegistry.h"
#include "ExportCommands.h"
#include "OdiaImport.h"
#include "UiServices.h"
#include "frmMDI.h"

void frmMDI::wireOdiaCommands(frmNotePad* doc) {
    // Like Save, they act on the window whose menu was used.
    connect(doc->mnuFileExport, &QAction::triggered, this, [this, doc] { ExportOdia(*doc, ui_, this); });
    connect(doc->mnuFilePrint, &QAction::triggered, this, [this, doc] { PrintOdia(*doc, ui_, this); });
    connect(doc->mnuFileImport, &QAction::triggered, this, &frmMDI::ImportOdiaText);
    // Like Paste, on the active document.
    connect(doc->mnuEditPasteRoman, &QAction::triggered, this, [this] { PasteOdiaAsRoman(activeDocument()); });
}

void frmMDI::ImportOdiaText() {
    const std::optional<QString> path = ui_.openFileName(this, QString());
    if (!path) return;
    if (!files_.MayOpen(*path)) return;
    QFile file(*path);
    QByteArray bytes;
    bool read = file.open(QIODevice::ReadOnly);
    if (read) {
        bytes = file.readAll();
        read = file.error() == QFileDevice::NoError;
    }
    if (!read) {
        ui_.messageBox(this, QStringLiteral("Can't open file: ") + *path, kAppTitle, UiServices::Buttons::Ok,
                       UiServices::Icon::None);
        return;
    }
    const frmNotePad* before = activeDocument();
    NewDocument();
    frmNotePad* doc = activeDocument();
    if (!doc || doc == before) return;  // no new window: no other document is touched
    ui_.setBusy(true);
    doc->Text1->setText(romanFromOdiaFile(doc->Converter(), bytes));
    ui_.setBusy(false);
    // Never written anywhere: closing it asks to save.
    state_.registry.DocumentStates[doc->slot()].IsModified = true;
}
