// Driving a context menu as the user does: a right click (or the menu key) on a widget, then an
// item chosen with the keys, or Esc.
#pragma once

#include <QAction>
#include <QPoint>
#include <QStringList>
#include <functional>

class QMenu;
class QWidget;

struct ContextMenuUse {
    QStringList items;  // every item's text as the menu showed it ("" for a separator)
    bool shown = false;
};

// Opens the context menu of `target` at `point` (with `byKeyboard`, as the menu key does, for the
// caret) and lets `choose` pick an item of the open menu, which is then chosen with Return; a
// null choice closes the menu with Esc.
ContextMenuUse useContextMenu(QWidget* target, QPoint point, const std::function<QAction*(QMenu&)>& choose,
                              bool byKeyboard = false);

// The item whose text starts with `text`, or null.
QAction* itemStartingWith(QMenu& menu, const QString& text);
