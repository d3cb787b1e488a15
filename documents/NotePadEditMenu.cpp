// The document window's Edit menu: its shortcuts before the panes' own keys.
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

void frmNotePad::putEditShortcutsFirst() {
    if (!mnuEdit) return;
    std::vector<QAction*> items;
    for (QAction* item : mnuEdit->actions()) {
        if (!item->shortcuts().isEmpty()) items.push_back(item);
    }
    auto* filter = new MenuShortcutsFirst(std::move(items), this);
    Text1->installEventFilter(filter);
    txtOutput->installEventFilter(filter);
}
