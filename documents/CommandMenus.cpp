/*
 * Builds one window's menus from the command table and a layout. buildMenus walks the layout in
 * order, makes each menu owned by `owner`, turns every entry into an item, separator, empty
 * submenu, recent-file items or the window-list mark, and records each by id in BuiltMenus. Items
 * whose rows have enabledWhen or checkedWhen are gathered per menu and refreshed each time that
 * menu is about to show. Items hold references to table rows, so the table must outlive them; its
 * deque keeps rows in place.
 */
#include "CommandMenus.h"

#include <QAction>
#include <QMenu>
#include <utility>

#include "RecentFileItems.h"

namespace {

// The items whose state depends on the moment: brought into line whenever their menu opens.
using Watched = std::vector<std::pair<QAction*, const Command*>>;

QAction* addItem(QMenu* menu, const Command& row, const MenuEntry& entry, frmNotePad* window) {
    // This entry's caption and shortcuts take precedence over the row's.
    QAction* item = menu->addAction(entry.caption.value_or(row.caption));
    item->setObjectName(row.id);
    item->setShortcuts(entry.shortcuts.value_or(row.shortcuts));
    // Only rows with checkedWhen become on/off items. Qt turns the mark over before `triggered`,
    // so `run` sees the new state.
    item->setCheckable(static_cast<bool>(row.checkedWhen));
    // The item is the connection's context, so the connection ends with the item; the row is
    // captured by reference.
    QObject::connect(item, &QAction::triggered, item, [&row, window, item] { row.runFor({window, item}); });
    return item;
}

void watchOnOpening(QMenu* menu, Watched watched, frmNotePad* window) {
    if (watched.empty()) return;
    // The list moves into the slot, and each opening asks the rows again.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [watched = std::move(watched), window] {
        for (const auto& [item, row] : watched) {
            const CommandChoice choice{window, item};
            if (row->enabledWhen) item->setEnabled(row->enabledWhen(choice));
            if (row->checkedWhen) item->setChecked(row->checkedWhen(choice));
        }
    });
}

}  // namespace

QMenu* BuiltMenus::menu(const QString& id) const {
    const auto found = menus.find(id);
    return found == menus.end() ? nullptr : found->second;
}

QAction* BuiltMenus::item(const QString& id) const {
    const auto found = items.find(id);
    return found == items.end() ? nullptr : found->second;
}

BuiltMenus buildMenus(const CommandTable& table, std::span<const MenuLayout> layout, frmNotePad* window,
                      QWidget* owner) {
    BuiltMenus built;
    for (const MenuLayout& menuLayout : layout) {
        auto* menu = new QMenu(menuLayout.title, owner);
        menu->setObjectName(menuLayout.id);
        built.bar.push_back(menu);
        // A repeated id overwrites the earlier map entry, while `bar` keeps every menu.
        built.menus[menuLayout.id] = menu;
        Watched watched;
        for (const MenuEntry& entry : menuLayout.entries) {
            switch (entry.kind) {
            case MenuEntry::Kind::Item:
                // An id without a row makes no item, and no error is reported.
                if (const Command* row = table.find(entry.id)) {
                    QAction* item = addItem(menu, *row, entry, window);
                    built.items[entry.id] = item;
                    if (row->enabledWhen || row->checkedWhen) watched.emplace_back(item, row);
                }
                break;
            case MenuEntry::Kind::Separator: {
                QAction* separator = menu->addSeparator();
                if (!entry.id.isEmpty()) built.items[entry.id] = separator;
                break;
            }
            case MenuEntry::Kind::Submenu: {
                // The submenu is left empty for its window to fill, and it is not put in `bar`.
                QMenu* submenu = menu->addMenu(entry.caption.value_or(QString()));
                submenu->setObjectName(entry.id);
                built.menus[entry.id] = submenu;
                break;
            }
            case MenuEntry::Kind::RecentFiles: {
                const Command* row = table.find(entry.id);
                if (!row) break;
                // A second RecentFiles entry replaces the first list. Index 0 is the separator, so
                // naming starts at 1: the second file item is named with the entry's id followed
                // by "2".
                built.recentFiles = addRecentFileItems(menu);
                for (std::size_t n = 1; n < built.recentFiles.size(); ++n) {
                    QAction* item = built.recentFiles[n];
                    item->setObjectName(entry.id + QString::number(n));
                    QObject::connect(item, &QAction::triggered, item,
                                     [row, window, item] { row->runFor({window, item}); });
                }
                break;
            }
            case MenuEntry::Kind::WindowList:
                // Only marks the menu; nothing is added to it here.
                built.windowList = menu;
                break;
            }
        }
        watchOnOpening(menu, std::move(watched), window);
    }
    return built;
}
