// The recent files (RecentFileList.h) shown at the foot of the File menu of the main window and of
// every open document window.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class DocumentRegistry;
class QAction;

class RecentFiles {
public:
    static constexpr int kMenuItems = 5;

    // mainItems: the main window's recent items, 0 the separator and 1 to 5 the files.
    RecentFiles(DocumentRegistry& registry, const std::vector<QAction*>& mainItems);

    // Puts the path in front unless the main window lists it already, then refills the menus.
    void RememberRecentFile(const QString& path);
    // Whether one of the main window's items 1 to 4 stands for this path (exact, case-sensitive;
    // hidden items count too).
    bool IsInRecentMenu(const QString& path) const;
    // Stores the path as the most recent entry (pushRecentFile), the menus as they were.
    void PushRecentFile(const QString& path);
    // Copies the stored entries into the menus of the main window and of every open document.
    void LoadRecentFileMenus();

    // The path an item stands for; empty for an item not filled yet. (The caption shows the path
    // with "&" doubled, so that it is not taken for an access key.)
    static QString pathOf(const QAction* item);

private:
    static void fill(const std::vector<QAction*>& items, int n, const QString& path);

    DocumentRegistry& registry_;
    const std::vector<QAction*>& mainItems_;
};
