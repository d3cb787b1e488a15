// The document window's File menu.
#include "frmNotePad.h"

void frmNotePad::buildFileMenu() {
    mnuFile = new QMenu(QStringLiteral("&File"), this);
    mnuFileNew = mnuFile->addAction(QStringLiteral("&New"));
    mnuFileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFileClose = mnuFile->addAction(QStringLiteral("&Close"));
    mnuFSep = mnuFile->addSeparator();
    mnuFileExit = mnuFile->addAction(QStringLiteral("E&xit"));
    connect(mnuFileClose, &QAction::triggered, this, [this] { requestClose(); });
}
