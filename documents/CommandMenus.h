// Menus built from the command table and a layout: the menu bar's menus in order, each an
// ordered list of command ids, separators and the places of the lists that fill at run time.
// Every window gets its own items, made from the rows, which run the rows for that window.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "Command.h"

class QAction;
class QMenu;
class QObject;

struct MenuEntry {
    enum class Kind {
        Item,         // the item of the command `id`
        Separator,    // a separator line; `id`, when given, names it
        Submenu,      // an empty submenu `id` captioned `caption`, which its window fills (the fonts)
        RecentFiles,  // a hidden separator and five hidden items that run the command `id`
        WindowList,   // where the window fills in its list of document windows: the end of the menu
    };
    Kind kind = Kind::Item;
    QString id;
    // This menu's own caption and shortcuts for the item, where they differ from the row's.
    std::optional<QString> caption;
    std::optional<QList<QKeySequence>> shortcuts;

    static MenuEntry item(QString id) { return {Kind::Item, std::move(id), {}, {}}; }
    static MenuEntry separator(QString id = {}) { return {Kind::Separator, std::move(id), {}, {}}; }
};

struct MenuLayout {
    QString id;  // the menu's name ("mnuFile")
    QString title;
    std::vector<MenuEntry> entries;
};

// The menus of one window, by name.
struct BuiltMenus {
    std::vector<QMenu*> bar;
    std::map<QString, QMenu*> menus;        // the menus and submenus
    std::map<QString, QAction*> items;      // the commands' items and the named separators
    std::vector<QAction*> recentFiles;      // 0: the separator, 1 to 5: the files
    QMenu* windowList = nullptr;            // the menu that ends with the window list

    QMenu* menu(const QString& id) const;
    QAction* item(const QString& id) const;
};

// The menus of `layout`, their items made from `table`'s rows and owned by `owner`; each item
// runs its row for `window` (nullptr: the main window's own menus). An id without a row is
// left out.
BuiltMenus buildMenus(const CommandTable& table, std::span<const MenuLayout> layout, frmNotePad* window,
                      QWidget* owner);
