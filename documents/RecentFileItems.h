// The recent-file items at the foot of a File menu: a separator (item 0) and five file items,
// all hidden until the recent-files list fills them. The main window and every document
// window have their own.
#pragma once

#include <QAction>
#include <QMenu>
#include <vector>

inline std::vector<QAction*> addRecentFileItems(QMenu* menu) {
    std::vector<QAction*> items;
    QAction* separator = menu->addSeparator();
    separator->setVisible(false);
    items.push_back(separator);
    for (int n = 1; n <= 5; ++n) {
        QAction* item = menu->addAction(QStringLiteral("RecentFile%1").arg(n));
        item->setVisible(false);
        items.push_back(item);
    }
    return items;
}
