// The document window's Help menu.
#include "frmNotePad.h"

// Creates the Help menu with Keyboard Map on F1 and About, keeping both actions in members;
// neither is connected here.
void frmNotePad::buildHelpMenu() {
    mnuHelp = new QMenu(QStringLiteral("&Help"), this);
    mnuHelpKeyboardMap = mnuHelp->addAction(QStringLiteral("&Keyboard Map"));
    mnuHelpKeyboardMap->setShortcut(QKeySequence(Qt::Key_F1));
    mnuHelpAbout = mnuHelp->addAction(QStringLiteral("&About Tamberlo"));
}
