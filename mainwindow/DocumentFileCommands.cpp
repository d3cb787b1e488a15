// The File commands that open documents: Open, the files named on the command line or dropped,
// and the recent-file items.
#include <QAction>
#include <QFileInfo>

#include "UiServices.h"
#include "frmMDI.h"

void frmMDI::PromptAndOpenFile() {
    const std::optional<QString> path = ui_.openFileName(this, QString());
    if (!path) return;
    OpenChosenFile(*path);
}

void frmMDI::OpenChosenFile(const QString& path) {
    if (!files_.MayOpen(path)) return;
    files_.LoadDocumentFromFile(path, FileCommands::kOpenSizeLimit);
    // Remembered, and the edit buttons back, whether or not the file could be read.
    recent_.RememberRecentFile(path);
    showHiddenEditButtons();
}

void frmMDI::OpenFiles(const QStringList& paths) {
    // Named as the Open dialog names a file: by its full path.
    for (const QString& path : paths) OpenChosenFile(QFileInfo(path).absoluteFilePath());
}

void frmMDI::OpenRecentFile(const QAction* item) {
    const QString path = RecentFiles::pathOf(item);
    if (path.isEmpty()) return;
    // No size check here, and the list keeps its order.
    files_.LoadDocumentFromFile(path);
    LoadRecentFileMenus();
    // As the Open command does: a document opened from the list has its edit buttons.
    showHiddenEditButtons();
}

void frmMDI::showHiddenEditButtons() {
    if (!state_.EditButtonsHidden) return;
    picToolbar_->setEditButtonsVisible(true);
    state_.EditButtonsHidden = false;
}
