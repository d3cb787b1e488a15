/*
 * Keeps the recent-file menus of the main window and of every open document window in step with
 * the stored entries. RememberRecentFile stores a path unless a main-menu item already shows it,
 * then LoadRecentFileMenus reads the whole list back and fills item n of each menu with entry n.
 * Item 0 of a menu is not an entry: fill shows it whenever any entry is filled.
 */
#include "RecentFiles.h"

#include <QAction>
#include <QRegularExpression>
#include <QSettings>
#include <algorithm>

#include "DocumentRegistry.h"
#include "FileNames.h"
#include "Settings.h"
#include "frmNotePad.h"

namespace {

const QString kSection = settings::RecentFilesGroup;

QString keyOf(int n) { return settings::RecentFileEntry + QString::number(n); }

// A path is stored as text; one whose name is not UTF-8 as its bytes, which the store keeps
// exactly where text would lose them.
QVariant storedForm(const QString& path) {
    return holdsEscapedBytes(path) ? QVariant(encodeFileName(path)) : QVariant(path);
}

QString pathFrom(const QVariant& value) {
    return value.typeId() == QMetaType::QByteArray ? decodeFileName(value.toByteArray()) : value.toString();
}

QString readEntry(int n) {
    QSettings settings;
    settings.beginGroup(kSection);
    return pathFrom(settings.value(keyOf(n)));
}

// The number of a "RecentFileN" key, or -1 for any other key.
long long entryNumber(const QString& key) {
    static const QRegularExpression pattern(QStringLiteral("^%1([0-9]{1,9})$").arg(settings::RecentFileEntry));
    const QRegularExpressionMatch match = pattern.match(key);
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

}  // namespace

RecentFiles::RecentFiles(DocumentRegistry& registry, const std::vector<QAction*>& mainItems)
    : registry_(registry), mainItems_(mainItems) {}

void RecentFiles::RememberRecentFile(const QString& path) {
    // A path already shown is not pushed again, so it keeps its place rather than moving to entry
    // 1. The menus are reloaded either way.
    if (!IsInRecentMenu(path)) PushRecentFile(path);
    LoadRecentFileMenus();
}

bool RecentFiles::IsInRecentMenu(const QString& path) const {
    // Entries start at index 1 because item 0 is not one. The loop stops at kStoredEntries or at
    // the last item, whichever comes first.
    for (int n = 1; n <= kStoredEntries && n < static_cast<int>(mainItems_.size()); ++n) {
        if (pathOf(mainItems_[n]) == path) return true;
    }
    return false;
}

void RecentFiles::PushRecentFile(const QString& path) {
    QSettings settings;
    settings.beginGroup(kSection);
    for (int n = kStoredEntries - 1; n >= 1; --n) {
        const QVariant value = settings.value(keyOf(n));
        if (!pathFrom(value).isEmpty()) settings.setValue(keyOf(n + 1), value);
    }
    settings.setValue(keyOf(1), storedForm(path));
}

QStringList RecentFiles::storedEntries() {
    QSettings settings;
    settings.beginGroup(kSection);
    QStringList keys = settings.childKeys();
    std::stable_sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) {
        const long long na = entryNumber(a);
        const long long nb = entryNumber(b);
        if ((na < 0) != (nb < 0)) return na >= 0;
        return na < nb;
    });
    QStringList values;
    for (const QString& key : keys) {
        const QString value = pathFrom(settings.value(key));
        if (!value.isEmpty()) values << value;
    }
    return values;
}

void RecentFiles::LoadRecentFileMenus() {
    // With no entry 1 there is no list, and the menus are left untouched.
    if (readEntry(1).isEmpty()) return;
    const QStringList entries = storedEntries();
    // Items exist for five entries; any further ones are not shown.
    const int shown = std::min<int>(static_cast<int>(entries.size()), kMenuItems);
    for (int n = 1; n <= shown; ++n) {
        fill(mainItems_, n, entries[n - 1]);
        // Each open window's own menu gets the same entry. The window number passed to the
        // callback is not used.
        registry_.forEachOpen([&](int, frmNotePad* window) { fill(window->mnuRecentFile, n, entries[n - 1]); });
    }
}

// The path comes from the item's data, not its text, whose '&' signs are doubled.
QString RecentFiles::pathOf(const QAction* item) { return item ? item->data().toString() : QString(); }

void RecentFiles::fill(const std::vector<QAction*>& items, int n, const QString& path) {
    // A menu with no item n is skipped.
    if (n >= static_cast<int>(items.size())) return;
    items[0]->setVisible(true);
    QString caption = path;
    // In a QAction text '&' marks a shortcut letter, so "a&b.txt" becomes "a&&b.txt" to show as
    // typed.
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    items[n]->setText(caption);
    // The unaltered path is what pathOf reads and IsInRecentMenu compares.
    items[n]->setData(path);
    items[n]->setVisible(true);
}
