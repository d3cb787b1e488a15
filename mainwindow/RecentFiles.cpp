/*
 * Keeps the recent-file items of the main window and of every open document window in step with
 * the list stored by RecentFileList.h. RememberRecentFile looks for the path among the main
 * window's items and stores it only when absent. LoadRecentFileMenus then writes the stored
 * entries into each menu through fill.
 */
#include "RecentFiles.h"

#include <QAction>
#include <algorithm>

#include "DocumentRegistry.h"
#include "RecentFileList.h"
#include "frmNotePad.h"

RecentFiles::RecentFiles(DocumentRegistry& registry, const std::vector<QAction*>& mainItems)
    : registry_(registry), mainItems_(mainItems) {}

void RecentFiles::RememberRecentFile(const QString& path) {
    if (!IsInRecentMenu(path)) PushRecentFile(path);
    LoadRecentFileMenus();
}

bool RecentFiles::IsInRecentMenu(const QString& path) const {
    // Stops at the end of mainItems_ as well, so a shorter list is never read past its end.
    for (int n = 1; n <= kStoredRecentFiles && n < static_cast<int>(mainItems_.size()); ++n) {
        if (pathOf(mainItems_[n]) == path) return true;
    }
    return false;
}

void RecentFiles::PushRecentFile(const QString& path) { pushRecentFile(path); }

void RecentFiles::LoadRecentFileMenus() {
    // With nothing stored the menus are left as they are and the separator stays hidden.
    if (storedRecentFile(1).isEmpty()) return;
    const QStringList entries = storedRecentFiles();
    // Items exist for five entries; any further ones are not shown.
    const int shown = std::min<int>(static_cast<int>(entries.size()), kMenuItems);
    for (int n = 1; n <= shown; ++n) {
        fill(mainItems_, n, entries[n - 1]);
        // The same entry goes into item n of each open document window's list.
        registry_.forEachOpen([&](int, frmNotePad* window) { fill(window->mnuRecentFile, n, entries[n - 1]); });
    }
}

QString RecentFiles::pathOf(const QAction* item) { return item ? item->data().toString() : QString(); }

void RecentFiles::fill(const std::vector<QAction*>& items, int n, const QString& path) {
    // An entry with no item in this list is skipped. Any filled entry makes the separator at index
    // 0 visible.
    if (n >= static_cast<int>(items.size())) return;
    items[0]->setVisible(true);
    QString caption = path;
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    items[n]->setText(caption);
    items[n]->setData(path);
    items[n]->setVisible(true);
}
