// The commands that take a document's Odia out: File > Export Odia and File > Print.
#include <QAction>

#include "ExportCommands.h"
#include "frmMDI.h"

void frmMDI::wireOdiaCommands(frmNotePad* doc) {
    // Like Save, they act on the window whose menu was used.
    connect(doc->mnuFileExport, &QAction::triggered, this, [this, doc] { ExportOdia(*doc, ui_, this); });
    connect(doc->mnuFilePrint, &QAction::triggered, this, [this, doc] { PrintOdia(*doc, ui_, this); });
}
