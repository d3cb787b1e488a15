// The files last opened or saved under a new name, as the per-user settings keep them (section
// "Recent Files", keys "RecentFile1", most recent, to "RecentFile4"). The menus that show them
// are the main window's (RecentFiles).
#pragma once

#include <QString>
#include <QStringList>

inline constexpr int kStoredRecentFiles = 4;

// Moves entries 1 to 3 down one key and stores the path as entry 1; entry 4 drops out.
void pushRecentFile(const QString& path);

// Entry n (1 to 4); empty when there is none.
QString storedRecentFile(int n);

// The section's non-empty values in menu order. The store gives keys back sorted by name, not in
// the order they were first written; the program creates RecentFile1, 2, 3, 4 in that order, so
// keys of that form go by their number, and any other key follows in the store's order.
QStringList storedRecentFiles();
