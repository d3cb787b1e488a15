#include "UserWordsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "AtomicFileWrite.h"
#include "RegularFile.h"

namespace {

// Far more than any list of words typed by hand; a larger file is not such a list.
constexpr qint64 kLargestList = 16 * 1024 * 1024;

}  // namespace

QString defaultUserWordsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/my-words.txt");
}

UserWordsStore userWordsFileAt(const QString& path) {
    UserWordsStore store;
    store.read = [path](QString& error) -> std::optional<std::string> {
        // A dangling link is no list yet, as a missing file is; writing creates its target.
        if (!QFileInfo::exists(path)) return std::string();
        const RegularFileRead read = readRegularFile(path, kLargestList);
        switch (read.result) {
        case RegularFileRead::Result::Read:
            return read.bytes.toStdString();
        case RegularFileRead::Result::TooLarge:
            error = QStringLiteral("%1 is too large to be a list of words").arg(QDir::toNativeSeparators(path));
            return std::nullopt;
        case RegularFileRead::Result::NotReadable:
            break;
        }
        error = QStringLiteral("%1 cannot be read").arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    };
    store.write = [path](const std::string& text, QString& error) {
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
            error = QStringLiteral("cannot make the folder of %1").arg(QDir::toNativeSeparators(path));
            return false;
        }
        QString why;
        if (writeFileAtomically(path, QByteArray::fromStdString(text), &why)) return true;
        error = QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path), why);
        return false;
    };
    return store;
}
