// The document window's File menu.
#include "frmNotePad.h"

void frmNotePad::buildFileMenu() {
    mnuFile = new QMenu(QStringLiteral("&File"), this);
    mnuFileNew = mnuFile->addAction(QStringLiteral("&New"));
    mnuFileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFileOpen = mnuFile->addAction(QStringLiteral("&Open..."));
    mnuFileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFileClose = mnuFile->addAction(QStringLiteral("&Close"));
    mnuFileSave = mnuFile->addAction(QStringLiteral("&Save"));
    mnuFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSaveAs = mnuFile->addAction(QStringLiteral("Save &As..."));
    mnuFSep = mnuFile->addSeparator();
    mnuFileExit = mnuFile->addAction(QStringLiteral("E&xit"));
    // The recent files, hidden until the list fills them.
    QAction* recentSeparator = mnuFile->addSeparator();
    recentSeparator->setVisible(false);
    mnuRecentFile.push_back(recentSeparator);
    for (int n = 1; n <= 5; ++n) {
        QAction* item = mnuFile->addAction(QStringLiteral("RecentFile%1").arg(n));
        item->setVisible(false);
        mnuRecentFile.push_back(item);
    }
    connect(mnuFileClose, &QAction::triggered, this, [this] { requestClose(); });
}
