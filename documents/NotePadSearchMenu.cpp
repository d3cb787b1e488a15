// The document window's Search menu.
#include "frmNotePad.h"

// Creates the Search menu with Find (Ctrl+F), Find Next (F3) and Replace (Ctrl+H), keeping each
// action in a member; none of them is connected here.
void frmNotePad::buildSearchMenu() {
    mnuSearch = new QMenu(QStringLiteral("&Search"), this);
    mnuSearchFind = mnuSearch->addAction(QStringLiteral("&Find"));
    mnuSearchFind->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    mnuSearchFindNext = mnuSearch->addAction(QStringLiteral("Find &Next"));
    mnuSearchFindNext->setShortcut(QKeySequence(Qt::Key_F3));
    mnuSearchReplace = mnuSearch->addAction(QStringLiteral("&Replace..."));
    mnuSearchReplace->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
}
