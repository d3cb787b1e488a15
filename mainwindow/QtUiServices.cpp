/*
 * Puts the program's dialogs on Qt: message boxes, a row of custom buttons, file dialogs for text,
 * export and word-processor files, a progress dialog, print preview, the font list and the
 * user-word editor. Each file dialog is modal and opens in fileDialogFolder(). When a file is
 * accepted, the folder of the chosen file goes back to settings::LastFolder, so the next dialog
 * opens there. A cancelled dialog gives std::nullopt, never an empty string. setBusy counts its
 * wait cursors in busyDepth_ so that each restore matches one it set.
 */
#include "QtUiServices.h"

#include "MyWordsDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "Settings.h"
#include "ExportFormats.h"

namespace {

// "Text Files (*.txt)|*.txt|All Files (*.*)|*.*" in Qt's form. On Linux "*.*" would leave out
// files without a dot, so all files are "*".
const QStringList kFilters = {QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*)")};
// Default extension for a typed name without one; lower case, as file names here tell case.
const QString kDefaultSuffix = QStringLiteral("txt");

// The folder a file dialog was last used in, kept in the settings.

std::optional<QString> runFileDialog(QWidget* parent, const QString& preset, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    // Opening accepts only a file that exists; saving may name a new one.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(kFilters);
    // Only a name to save under gets the default extension: a file to open is the file whose
    // name was typed, with or without a dot.
    if (mode == QFileDialog::AcceptSave) dialog.setDefaultSuffix(kDefaultSuffix);
    // False leaves the platform's own dialog in use where Qt has one.
    dialog.setOption(QFileDialog::DontUseNativeDialog, false);
    dialog.setDirectory(QtUiServices::fileDialogFolder());
    // Fills the name field; with an empty preset the field starts blank.
    if (!preset.isEmpty()) dialog.selectFile(preset);
    // Cancel and an accepted dialog with no selection both give nullopt; the file mode allows one
    // file, so only the first selection is used.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    // The folder is stored, not the file: "/home/u/notes.txt" stores "/home/u".
    settings::write(settings::LastFolder, QFileInfo(chosen).absolutePath());
    return chosen;
}

}  // namespace

// Each candidate is checked with isDir, so a stored folder that was since moved or deleted falls
// through to the documents folder, then to home, which is returned without a check.
QString QtUiServices::fileDialogFolder() {
    const QString last = settings::read(settings::LastFolder);
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

UiServices::Button QtUiServices::messageBox(QWidget* parent, const QString& text, const QString& title,
                                            Buttons buttons, Icon icon) {
    QMessageBox box(parent);
    // Plain text, so any markup-like characters in a message show as typed.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setWindowTitle(title);
    box.setIcon(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon);
    if (buttons == Buttons::YesNoCancel) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
    } else if (buttons == Buttons::YesNo || buttons == Buttons::YesNoSafe) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // YesNoSafe differs from YesNo only in the default button: Enter answers No.
        box.setDefaultButton(buttons == Buttons::YesNo ? QMessageBox::Yes : QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    // Esc gives the escape button set above. Any other result falls to the default branch, which
    // gives the cautious answer for the set: Cancel, No, or Ok for an Ok box.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Button::Yes;
    case QMessageBox::No:
        return Button::No;
    case QMessageBox::Cancel:
        return Button::Cancel;
    default:
        switch (buttons) {
        case Buttons::YesNoCancel:
            return Button::Cancel;
        case Buttons::YesNo:
        case Buttons::YesNoSafe:
            return Button::No;
        case Buttons::Ok:
            break;
        }
        return Button::Ok;
    }
}

// Returns the index, in the order of choices, of the button clicked. A default or escape index
// outside the list is ignored.
int QtUiServices::choose(QWidget* parent, const QString& text, const QString& title, const QStringList& choices,
                         int defaultChoice, int escapeChoice) {
    QMessageBox box(parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setWindowTitle(title);
    std::vector<QPushButton*> buttons;
    // With custom buttons exec() returns no usable value, so the click is read from
    // clickedButton() below.
    for (const QString& choice : choices) buttons.push_back(box.addButton(choice, QMessageBox::ActionRole));
    if (defaultChoice >= 0 && defaultChoice < static_cast<int>(buttons.size())) box.setDefaultButton(buttons[defaultChoice]);
    if (escapeChoice >= 0 && escapeChoice < static_cast<int>(buttons.size())) box.setEscapeButton(buttons[escapeChoice]);
    box.exec();
    // Not found also covers a null clickedButton(). In that case escapeChoice is returned as
    // given, even -1. Example: choices {"A","B","C"}, escapeChoice 2, window closed: returns 2.
    const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    // Closed by the window manager: as Esc.
    return chosen == buttons.end() ? escapeChoice : static_cast<int>(chosen - buttons.begin());
}

std::optional<QString> QtUiServices::openFileName(QWidget* parent, const QString& preset) {
    return runFileDialog(parent, preset, QFileDialog::AcceptOpen);
}

std::optional<QString> QtUiServices::saveFileName(QWidget* parent, const QString& preset) {
    return runFileDialog(parent, preset, QFileDialog::AcceptSave);
}

// Filters come from exportFormats() in order, and the first format's first suffix is the starting
// default.
std::optional<UiServices::ExportTarget> QtUiServices::exportFileName(QWidget* parent, const QString& preset) {
    QFileDialog dialog(parent, QStringLiteral("Export Odia"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const ExportFormat& format : exportFormats()) filters << format.filter;
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(exportFormats().front().suffixes.constFirst());
    // A typed name without an extension takes the one of the type in view.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        for (const ExportFormat& format : exportFormats()) {
            if (format.filter == filter) dialog.setDefaultSuffix(format.suffixes.constFirst());
        }
    });
    dialog.setDirectory(fileDialogFolder());
    if (!preset.isEmpty()) dialog.selectFile(preset);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    settings::write(settings::LastFolder, QFileInfo(path).absolutePath());
    // The format id is worked out by exportFormatFor from both the path and the filter in view
    // when the dialog was accepted.
    return ExportTarget{path, exportFormatFor(path, dialog.selectedNameFilter()).id};
}

namespace {

// Word-processor documents: the converter takes .docx and .odt, known by their content.
const QStringList kDocumentFilters = {QStringLiteral("Documents (*.docx *.odt)"), QStringLiteral("Word Documents (*.docx)"),
                                      QStringLiteral("OpenDocument Text (*.odt)"), QStringLiteral("All Files (*)")};

// Like runFileDialog, but with a title and the document filters. Its default suffix comes from the
// preset, and it starts in the preset's folder when one is given.
std::optional<QString> runDocumentDialog(QWidget* parent, const QString& title, const QString& preset,
                                         QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(kDocumentFilters);
    // A name typed without an extension takes the one proposed.
    if (mode == QFileDialog::AcceptSave) {
        // Example: preset "/x/report.odt" gives "odt"; preset "report" or an empty preset gives
        // "docx".
        dialog.setDefaultSuffix(QFileInfo(preset).suffix().isEmpty() ? QStringLiteral("docx") : QFileInfo(preset).suffix());
    }
    // A preset overrides the last-used folder. A relative preset resolves against the current
    // directory.
    dialog.setDirectory(preset.isEmpty() ? QtUiServices::fileDialogFolder() : QFileInfo(preset).absolutePath());
    // Only the file name, as the folder was set just above.
    if (!preset.isEmpty()) dialog.selectFile(QFileInfo(preset).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    settings::write(settings::LastFolder, QFileInfo(chosen).absolutePath());
    return chosen;
}

// Keeps the dialog open until the object is destroyed. setAutoClose and setAutoReset are off, so
// reaching the maximum neither hides nor resets it. The range starts at 0..1 and setProgress
// replaces the maximum with the caller's total.
class DialogProgress : public UiServices::Progress {
public:
    DialogProgress(QWidget* parent, const QString& label)
        : dialog_(label, QStringLiteral("Cancel"), 0, 1, parent) {
        dialog_.setWindowTitle(kAppTitle);
        // Blocks input to the parent window and its ancestors, not to the whole application.
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setAutoClose(false);
        dialog_.setAutoReset(false);
        dialog_.setMinimumDuration(300);  // a short run shows no dialog at all
        dialog_.setValue(0);
    }
    void setProgress(int done, int total) override {
        // Skips calls that would change nothing.
        if (dialog_.maximum() != total) dialog_.setMaximum(total);
        if (dialog_.value() != done) dialog_.setValue(done);
    }
    // Stays true once Cancel has been pressed.
    bool cancelled() override { return dialog_.wasCanceled(); }

private:
    QProgressDialog dialog_;
};

}  // namespace

std::optional<QString> QtUiServices::openDocumentFileName(QWidget* parent) {
    return runDocumentDialog(parent, QStringLiteral("Convert Legacy Document"), QString(), QFileDialog::AcceptOpen);
}

std::optional<QString> QtUiServices::saveDocumentFileName(QWidget* parent, const QString& preset) {
    return runDocumentDialog(parent, QStringLiteral("Save the Converted Document"), preset, QFileDialog::AcceptSave);
}

// The caller owns the progress; its dialog goes away when the returned pointer is destroyed.
std::unique_ptr<UiServices::Progress> QtUiServices::showProgress(QWidget* parent, const QString& label) {
    return std::make_unique<DialogProgress>(parent, label);
}

// paint may run more than once, whenever the preview asks for pages again. Returns true only when
// the preview dialog is accepted.
bool QtUiServices::printWithPreview(QWidget* parent, QPrinter& printer,
                                    const std::function<void(QPrinter&)>& paint) {
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter* target) { paint(*target); });
    return preview.exec() == QDialog::Accepted;
}

// Qt keeps a stack of override cursors. busyDepth_ makes an unmatched setBusy(false) do nothing
// instead of popping a cursor set elsewhere. Example: true, true, false, false, false sets two
// cursors, restores two and ignores the third false.
void QtUiServices::setBusy(bool busy) {
    if (busy) {
        ++busyDepth_;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (busyDepth_ > 0) {
        --busyDepth_;
        QApplication::restoreOverrideCursor();
    }
}

std::optional<QString> QtUiServices::chooseOdiaFont(QWidget* parent, const QStringList& families,
                                                    const QString& current) {
    bool ok = false;
    const QString chosen = QInputDialog::getItem(parent, QStringLiteral("Odia Font"),
                                                 QStringLiteral("Font of the Odia text:"), families,
                                                 qMax(0, families.indexOf(current)), false, &ok);
    // An empty list returns an empty string, which is also treated as no choice.
    if (!ok || chosen.isEmpty()) return std::nullopt;
    return chosen;
}

std::optional<std::vector<UiServices::UserWord>> QtUiServices::editUserWords(QWidget* parent,
                                                                             const std::vector<UserWord>& words,
                                                                             const UserWordOf& wordOf) {
    MyWordsDialog dialog(words, wordOf, parent);
    // The edited words are returned only on accept; a rejected dialog leaves the caller's words as
    // they were.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.words();
}

// Asks the event loop to return 0. The call itself returns, and the loop ends once control goes
// back to it.
void QtUiServices::endProcess() { QCoreApplication::exit(0); }
