/*
 * Reads and writes the recent-file entries in the per-user QSettings group, opening a fresh
 * QSettings in each call. Paths go in through storedForm and come out through pathFrom. A name
 * holding escaped bytes is therefore kept as a QByteArray and read back to the same string, while
 * other names stay plain text.
 */
#include "RecentFileList.h"

#include <QRegularExpression>
#include <QSettings>
#include <algorithm>

#include "FileNames.h"
#include "Settings.h"

namespace {

const QString kSection = settings::RecentFilesGroup;

QString keyOf(int n) { return settings::RecentFileEntry + QString::number(n); }

// A path is stored as text; one whose name is not UTF-8 as its bytes, which the store keeps
// exactly where text would lose them.
QVariant storedForm(const QString& path) {
    return holdsEscapedBytes(path) ? QVariant(encodeFileName(path)) : QVariant(path);
}

QString pathFrom(const QVariant& value) {
    // A missing key gives an invalid QVariant whose string is empty, which callers take as "no
    // entry".
    return value.typeId() == QMetaType::QByteArray ? decodeFileName(value.toByteArray()) : value.toString();
}

// The number of a "RecentFileN" key, or -1 for any other key.
long long entryNumber(const QString& key) {
    static const QRegularExpression pattern(QStringLiteral("^%1([0-9]{1,9})$").arg(settings::RecentFileEntry));
    const QRegularExpressionMatch match = pattern.match(key);
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

}  // namespace

void pushRecentFile(const QString& path) {
    QSettings settings;
    settings.beginGroup(kSection);
    // Going from the highest number down, each value is copied before its key is overwritten. With
    // four entries, 3 goes to 4, then 2 to 3, then 1 to 2, and the old 4 is lost.
    for (int n = kStoredRecentFiles - 1; n >= 1; --n) {
        const QVariant value = settings.value(keyOf(n));
        if (!pathFrom(value).isEmpty()) settings.setValue(keyOf(n + 1), value);
    }
    settings.setValue(keyOf(1), storedForm(path));
}

QString storedRecentFile(int n) {
    QSettings settings;
    settings.beginGroup(kSection);
    return pathFrom(settings.value(keyOf(n)));
}

QStringList storedRecentFiles() {
    QSettings settings;
    settings.beginGroup(kSection);
    QStringList keys = settings.childKeys();
    std::stable_sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) {
        const long long na = entryNumber(a);
        const long long nb = entryNumber(b);
        // Numbered keys come before all others, ordered by number, so "RecentFile10" follows
        // "RecentFile2". Two unnumbered keys compare equal, and stable_sort keeps them in the
        // store's order.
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
