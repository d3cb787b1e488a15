// The commands that bring existing Odia in as new documents or copies: File > Import Odia Text
// and File > Convert Legacy Document.
#include <QAction>
#include <QFileInfo>

#include "DocumentConvertCommand.h"
#include "DocumentRegistry.h"
#include "OdiaImport.h"
#include "RegularFile.h"
#include "UiServices.h"
#include "frmMDI.h"

void frmMDI::ImportOdiaText() {
    const std::optional<QString> path = ui_.openFileName(this, QString());
    if (!path) return;
    if (!files_.MayOpen(*path)) return;
    // As Open reads: a regular file only, never more than the limit, never waiting on a pipe.
    const RegularFileRead read = readRegularFile(*path, FileCommands::kOpenSizeLimit);
    if (read.result != RegularFileRead::Result::Read) {
        const QString text = read.result == RegularFileRead::Result::TooLarge
                                 ? QStringLiteral("The file is too large to open.")
                                 : QStringLiteral("Can't open file: ") + *path;
        ui_.messageBox(this, text, kAppTitle, UiServices::Buttons::Ok, UiServices::Icon::None);
        return;
    }
    const QByteArray& bytes = read.bytes;
    const frmNotePad* before = activeDocument();
    NewDocument();
    frmNotePad* doc = activeDocument();
    if (!doc || doc == before) return;  // no new window: no other document is touched
    ui_.setBusy(true);
    // Codes that stand for two letters are read as the word list says, as tamberlo-convert reads them.
    QStringList placesToCheck;
    doc->Text1->setText(romanFromOdiaFile(doc->Converter(), bytes, words_.legacyCodeJudge(), &placesToCheck));
    ui_.setBusy(false);
    // Never written anywhere: closing it asks to save.
    doc->document().markModified();
    if (!placesToCheck.isEmpty()) {
        ui_.messageBox(this, importedPlacesMessage(QFileInfo(*path).fileName(), placesToCheck), kAppTitle,
                       UiServices::Buttons::Ok, UiServices::Icon::None);
    }
}

void frmMDI::ConvertLegacyDocumentFile() {
    ConvertLegacyDocument(
        ui_, this, state_.OdiaFont, [this](const QString& path) { return files_.windowOfFile(path) != nullptr; },
        [this] { return words_.legacyCodeJudge(); });
}
