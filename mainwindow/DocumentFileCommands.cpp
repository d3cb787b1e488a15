// The File commands: opening, saving and the recent-file items, in the main window's menu and
// in every document window's.
#include <QAction>
#include <QFileInfo>

#include "UiServices.h"
#include "frmMDI.h"

void frmMDI::wireFileCommands(frmNotePad* doc) {
    connect(doc->mnuFileNew, &QAction::triggered, this, &frmMDI::NewDocument);
    connect(doc->mnuFileOpen, &QAction::triggered, this, &frmMDI::PromptAndOpenFile);
    // Save writes the window whose menu was used, whichever window is active.
    connect(doc->mnuFileSave, &QAction::triggered, this, [this, doc] { files_.Save(doc->document()); });
    connect(doc->mnuFileSaveAs, &QAction::triggered, this, [this, doc] { files_.SaveAs(doc->document()); });
    connect(doc->mnuFileExit, &QAction::triggered, this, &QWidget::close);
    wireRecentItems(doc->mnuRecentFile);
}

void frmMDI::wireRecentItems(const std::vector<QAction*>& items) {
    for (std::size_t n = 1; n < items.size(); ++n) {
        QAction* item = items[n];
        connect(item, &QAction::triggered, this, [this, item] { OpenRecentFile(item); });
    }
}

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
