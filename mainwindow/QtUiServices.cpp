#include "QtUiServices.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

// "Text Files (*.txt)|*.txt|All Files (*.*)|*.*" in Qt's form. On Linux "*.*" would leave out
// files without a dot, so all files are "*".
const QStringList kFilters = {QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*)")};
// Default extension for a typed name without one; lower case, as file names here tell case.
const QString kDefaultSuffix = QStringLiteral("txt");

std::optional<QString> runFileDialog(QWidget* parent, const QString& preset, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(kFilters);
    dialog.setDefaultSuffix(kDefaultSuffix);
    dialog.setOption(QFileDialog::DontUseNativeDialog, false);
    if (!preset.isEmpty()) dialog.selectFile(preset);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

UiServices::Button QtUiServices::messageBox(QWidget* parent, const QString& text, const QString& title,
                                            Buttons buttons, Icon icon) {
    QMessageBox box(parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setWindowTitle(title);
    box.setIcon(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon);
    if (buttons == Buttons::YesNoCancel) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Button::Yes;
    case QMessageBox::No:
        return Button::No;
    case QMessageBox::Cancel:
        return Button::Cancel;
    default:
        return buttons == Buttons::YesNoCancel ? Button::Cancel : Button::Ok;
    }
}

std::optional<QString> QtUiServices::openFileName(QWidget* parent, const QString& preset) {
    return runFileDialog(parent, preset, QFileDialog::AcceptOpen);
}

std::optional<QString> QtUiServices::saveFileName(QWidget* parent, const QString& preset) {
    return runFileDialog(parent, preset, QFileDialog::AcceptSave);
}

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
    if (!ok || chosen.isEmpty()) return std::nullopt;
    return chosen;
}

void QtUiServices::endProcess() { QCoreApplication::exit(0); }
