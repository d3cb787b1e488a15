/*
 * Opens a widget's context menu with a synthetic event and answers it from a zero-delay timer. The
 * callback writes into `use` by reference, so the result is filled only if the timer fires while
 * sendEvent is still running inside the menu's own loop.
 */
#include "ContextMenus.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

ContextMenuUse useContextMenu(QWidget* target, QPoint point, const std::function<QAction*(QMenu&)>& choose,
                              bool byKeyboard) {
    ContextMenuUse use;
    // Runs inside the menu's own event loop, once it shows.
    QTimer::singleShot(0, [&] {
        // No popup means the target showed no menu: the test fails and `shown` stays false.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            ADD_FAILURE() << "no context menu showed";
            return;
        }
        use.shown = true;
        // Separators become empty strings, so indices match `menu->actions()`.
        for (QAction* item : menu->actions()) use.items << (item->isSeparator() ? QString() : item->text());
        if (QAction* item = choose(*menu)) {
            menu->setActiveAction(item);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            QTest::keyClick(menu, Qt::Key_Escape);
        }
    });
    QContextMenuEvent event(byKeyboard ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse, point,
                            target->mapToGlobal(point));
    QApplication::sendEvent(target, &event);
    return use;
}

// Returns the first match in menu order.
QAction* itemStartingWith(QMenu& menu, const QString& text) {
    for (QAction* item : menu.actions()) {
        if (!item->isSeparator() && item->text().startsWith(text)) return item;
    }
    return nullptr;
}
