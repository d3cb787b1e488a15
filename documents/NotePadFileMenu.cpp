// The document window's File menu.
#include "RecentFileItems.h"
#include "frmNotePad.h"

// Creates the File menu with its actions and their shortcuts, keeping each action in a member. Of
// these, only Close is connected here, and it calls requestClose(). The recent-file items are
// added after Exit, so they sit at the foot of the menu. Their separator and file items are kept
// in mnuRecentFile.
void frmNotePad::buildFileMenu() {
    mnuFile = new QMenu(QStringLiteral("&File"), this);
    mnuFileNew = mnuFile->addAction(QStringLiteral("&New"));
    mnuFileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFileOpen = mnuFile->addAction(QStringLiteral("&Open..."));
    mnuFileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFileImport = mnuFile->addAction(QStringLiteral("&Import Odia Text..."));
    mnuFileConvertDocument = mnuFile->addAction(QStringLiteral("Convert &Legacy Document..."));
    mnuFileClose = mnuFile->addAction(QStringLiteral("&Close"));
    mnuFileSave = mnuFile->addAction(QStringLiteral("&Save"));
    mnuFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSaveAs = mnuFile->addAction(QStringLiteral("Save &As..."));
    mnuFileExport = mnuFile->addAction(QStringLiteral("&Export Odia..."));
    mnuFilePrint = mnuFile->addAction(QStringLiteral("&Print..."));
    mnuFilePrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuFSep = mnuFile->addSeparator();
    mnuFileExit = mnuFile->addAction(QStringLiteral("E&xit"));
    mnuFileExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    mnuRecentFile = addRecentFileItems(mnuFile);
    connect(mnuFileClose, &QAction::triggered, this, [this] { requestClose(); });
}
