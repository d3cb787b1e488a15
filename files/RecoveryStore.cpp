#include "RecoveryStore.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <algorithm>

#include "AtomicFileWrite.h"

namespace {

constexpr quint32 kMagic = 0x544D4252;  // "TMBR"
constexpr quint32 kFormatVersion = 1;
const QString kLockName = QStringLiteral("lock");
const QString kCopySuffix = QStringLiteral(".copy");

QString copyName(int id) { return QString::number(id) + kCopySuffix; }

// Deletes a held folder: its copies, then the lock, then the folder itself.
void removeFolder(const QString& folder, QLockFile& lock) {
    QDir dir(folder);
    for (const QString& name : dir.entryList({QLatin1Char('*') + kCopySuffix}, QDir::Files | QDir::Hidden)) {
        dir.remove(name);
    }
    lock.unlock();
    QDir().rmdir(folder);
}

}  // namespace

QByteArray encodeRecoveryCopy(const RecoveryCopy& copy) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << kMagic << kFormatVersion << copy.caption << copy.filePath << copy.lineBreak << copy.utf8
        << copy.fileOnDisk.realPath << copy.fileOnDisk.size << copy.fileOnDisk.modifiedNs << copy.text;
    return bytes;
}

std::optional<RecoveryCopy> decodeRecoveryCopy(const QByteArray& bytes) {
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0, version = 0;
    in >> magic >> version;
    if (in.status() != QDataStream::Ok || magic != kMagic || version != kFormatVersion) return std::nullopt;
    RecoveryCopy copy;
    in >> copy.caption >> copy.filePath >> copy.lineBreak >> copy.utf8 >> copy.fileOnDisk.realPath >>
        copy.fileOnDisk.size >> copy.fileOnDisk.modifiedNs >> copy.text;
    if (in.status() != QDataStream::Ok || !in.atEnd()) return std::nullopt;
    return copy;
}

RecoveryStore::RecoveryStore(QString folder) : folder_(std::move(folder)) {}

RecoveryStore::~RecoveryStore() {
    // Copies still here belong to documents nobody decided about: they stay, to be offered on
    // the next start.
    if (lock_) {
        lock_->unlock();
        QDir().rmdir(own_);
    }
    for (Taken& taken : taken_) taken.lock->unlock();
}

QString RecoveryStore::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

bool RecoveryStore::makeOwnFolder(QString* error) {
    if (lock_) return true;
    if (!QDir().mkpath(folder_)) {
        if (error) *error = QStringLiteral("Can't make the folder ") + folder_;
        return false;
    }
    const QString name = QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-') +
                         QString::number(QRandomGenerator::global()->generate(), 16);
    const QString own = QDir(folder_).filePath(name);
    if (!QDir().mkdir(own)) {
        if (error) *error = QStringLiteral("Can't make the folder ") + own;
        return false;
    }
    // The copies hold the user's text: for the user's eyes only.
    QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    auto lock = std::make_unique<QLockFile>(QDir(own).filePath(kLockName));
    if (!lock->tryLock(0)) {
        QDir().rmdir(own);
        if (error) *error = QStringLiteral("Can't lock the folder ") + own;
        return false;
    }
    own_ = own;
    lock_ = std::move(lock);
    return true;
}

QString RecoveryStore::fileOf(int id) const { return own_.isEmpty() ? QString() : QDir(own_).filePath(copyName(id)); }

bool RecoveryStore::write(int id, const RecoveryCopy& copy, QString* error) {
    if (!makeOwnFolder(error)) return false;
    return writeFileAtomically(fileOf(id), encodeRecoveryCopy(copy), error);
}

void RecoveryStore::remove(int id) {
    if (!own_.isEmpty()) QFile::remove(fileOf(id));
}

std::vector<RecoveryCopy> RecoveryStore::takeLeftCopies() {
    std::vector<RecoveryCopy> copies;
    QDir base(folder_);
    const QStringList folders = base.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time | QDir::Reversed);
    for (const QString& name : folders) {
        const QString folder = base.filePath(name);
        if (folder == own_) continue;
        if (std::any_of(taken_.begin(), taken_.end(), [&](const Taken& t) { return t.folder == folder; })) continue;
        auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(kLockName));
        // Only a lock whose program has ended counts as left, however old it is: a program
        // that runs for days keeps its copies.
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) continue;
        const std::size_t before = copies.size();
        QDir dir(folder);
        QStringList files = dir.entryList({QLatin1Char('*') + kCopySuffix}, QDir::Files);
        std::sort(files.begin(), files.end(),
                  [](const QString& a, const QString& b) { return a.section(u'.', 0, 0).toInt() < b.section(u'.', 0, 0).toInt(); });
        for (const QString& file : files) {
            QFile in(dir.filePath(file));
            if (!in.open(QIODevice::ReadOnly)) continue;
            if (std::optional<RecoveryCopy> copy = decodeRecoveryCopy(in.readAll())) copies.push_back(std::move(*copy));
        }
        if (copies.size() == before) {
            removeFolder(folder, *lock);
            continue;
        }
        taken_.push_back({folder, std::move(lock)});
    }
    return copies;
}

void RecoveryStore::discardTakenCopies() {
    for (Taken& taken : taken_) removeFolder(taken.folder, *taken.lock);
    taken_.clear();
}
