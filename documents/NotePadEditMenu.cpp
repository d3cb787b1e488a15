// The document window's Edit menu.
#include <QKeyEvent>

#include "frmNotePad.h"

namespace {

// An editable pane takes Ctrl+Z/Y/X/C/V/A and Del for itself before any menu shortcut sees them.
// The Edit menu's shortcuts must win in both panes (the Delete key runs the Delete command,
// Ctrl+C in the locked output pane copies through the menu), so the pane is not asked about
// a key that one of these items carries; keys without a menu item stay the pane's.
class MenuShortcutsFirst : public QObject {
public:
    MenuShortcutsFirst(std::vector<QAction*> items, QObject* parent)
        : QObject(parent), items_(std::move(items)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        // The shortcut map also matches a keypad key without its keypad modifier.
        const QKeySequence pressed(
            QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(key->key())));
        for (QAction* item : items_) {
            if (item->isEnabled() && item->shortcuts().contains(pressed)) {
                key->ignore();
                return true;
            }
        }
        return false;
    }

private:
    std::vector<QAction*> items_;
};

}  // namespace

void frmNotePad::buildEditMenu() {
    mnuEdit = new QMenu(QStringLiteral("&Edit"), this);
    mnuEditUndo = mnuEdit->addAction(QStringLiteral("&Undo"));
    mnuEditUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuEditRedo = mnuEdit->addAction(QStringLiteral("&Redo"));
    mnuEditRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    mnuESep0 = mnuEdit->addSeparator();
    mnuEditCut = mnuEdit->addAction(QStringLiteral("Cu&t"));
    mnuEditCut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuEditCopy = mnuEdit->addAction(QStringLiteral("&Copy"));
    mnuEditCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuEditPaste = mnuEdit->addAction(QStringLiteral("&Paste"));
    mnuEditPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    mnuEditPasteRoman = mnuEdit->addAction(QStringLiteral("Paste Odia as &Roman"));
    mnuEditPasteRoman->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    mnuEditDelete = mnuEdit->addAction(QStringLiteral("De&lete"));
    mnuEditDelete->setShortcut(QKeySequence(Qt::Key_Delete));
    mnuESep1 = mnuEdit->addSeparator();
    mnuEditSelectAll = mnuEdit->addAction(QStringLiteral("Select &All"));
    mnuEditSelectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuEditTime = mnuEdit->addAction(QStringLiteral("Time/&Date"));

    auto* filter = new MenuShortcutsFirst(
        {mnuEditUndo, mnuEditRedo, mnuEditCut, mnuEditCopy, mnuEditPaste, mnuEditPasteRoman, mnuEditDelete,
         mnuEditSelectAll},
        this);
    Text1->installEventFilter(filter);
    txtOutput->installEventFilter(filter);
}
