/*
 * Writes, finds and clears recovery copies on disk. A copy is serialized with QDataStream as a
 * magic number and format version followed by the document's fields and file stamp.
 * decodeRecoveryCopy accepts versions 1 and 2 and rejects trailing bytes. RecoveryStore makes its
 * own locked subfolder on the first write. At start, takeLeftCopies locks each other subfolder
 * whose lock is free, loads its copies and keeps the folder locked in taken_ until
 * discardTakenCopies, releaseTakenCopies or the destructor deals with it.
 */
#include "RecoveryStore.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "AtomicFileWrite.h"
#include "FileNames.h"

namespace {

constexpr quint32 kMagic = 0x544D4252;  // "TMBR"
// 1: without the file's device, inode and change time.
constexpr quint32 kFormatVersion = 2;
const QString kLockName = QStringLiteral("lock");
const QString kCopySuffix = QStringLiteral(".copy");
constexpr mode_t kFolderMode = 0700;
constexpr mode_t kCopyMode = 0600;
// A copy marked as older than its document keeps no write permission.
constexpr mode_t kOutOfDateMode = 0400;

QString copyName(int id) { return QString::number(id) + kCopySuffix; }

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// Makes `folder` if missing and gives it exactly the user's own permissions.
bool makePrivateFolder(const QString& folder, QString* error) {
    const QByteArray name = encodeFileName(folder);
    // An existing folder is reused. Its mode is then forced to 0700, since mkdir's mode is cut by
    // the umask and ignored when the folder exists.
    if (::mkdir(name.constData(), kFolderMode) != 0 && errno != EEXIST) {
        if (error) *error = QStringLiteral("Can't make the folder %1: %2").arg(folder, systemError(errno));
        return false;
    }
    if (::chmod(name.constData(), kFolderMode) != 0) {
        if (error) *error = QStringLiteral("Can't protect the folder %1: %2").arg(folder, systemError(errno));
        return false;
    }
    return true;
}

struct FoundFile {
    int id;
    QString file;
    bool temporary;
};

// The copies in a folder and the unfinished writes of copies: "N.copy" and ".N.copy.XXXXXXXX.tmp"
// (or ".N.copy.XXXXXX", as earlier versions named them).
std::vector<FoundFile> copiesIn(const QDir& dir) {
    // For example "12.copy" is committed, while ".12.copy.ab12cd34.tmp" is an unfinished write of
    // document 12.
    static const QRegularExpression committed(QStringLiteral("^(\\d+)\\.copy$"));
    static const QRegularExpression temporary(QStringLiteral("^\\.(\\d+)\\.copy\\.[0-9a-z]+(\\.tmp)?$"));
    std::vector<FoundFile> found;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (const QRegularExpressionMatch m = committed.match(name); m.hasMatch()) {
            found.push_back({m.captured(1).toInt(), dir.filePath(name), false});
        } else if (const QRegularExpressionMatch t = temporary.match(name); t.hasMatch()) {
            found.push_back({t.captured(1).toInt(), dir.filePath(name), true});
        }
    }
    // Each document's files sit together, with the committed one first (false sorts before true).
    std::sort(found.begin(), found.end(), [](const FoundFile& a, const FoundFile& b) {
        return a.id != b.id ? a.id < b.id : a.temporary < b.temporary;
    });
    return found;
}

LeftCopy lookAt(const QString& file) {
    LeftCopy left;
    left.file = file;
    struct stat st {};
    if (::stat(encodeFileName(file).constData(), &st) != 0) {
        left.state = LeftCopy::State::Unreadable;
        return left;
    }
    left.bytes = st.st_size;
    // A copy without the owner's write bit is one that markOutOfDate set to 0400.
    left.mayBeOutOfDate = !(st.st_mode & S_IWUSR);
    // The size is checked before any byte is read, and the read below stops one byte past the
    // limit even if the file grew since.
    if (st.st_size > RecoveryStore::kCopySizeLimit) {
        left.state = LeftCopy::State::TooLarge;
        return left;
    }
    QFile in(file);
    std::optional<RecoveryCopy> copy;
    if (in.open(QIODevice::ReadOnly)) copy = decodeRecoveryCopy(in.read(RecoveryStore::kCopySizeLimit + 1));
    if (!copy) {
        left.state = LeftCopy::State::Unreadable;
        return left;
    }
    left.copy = std::move(*copy);
    return left;
}

qint64 modifiedNsOf(const QString& file) {
    struct stat st {};
    if (::stat(encodeFileName(file).constData(), &st) != 0) return -1;
    // Seconds and nanoseconds combine into one count: 5 s and 7 ns give 5000000007.
    return static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

}  // namespace

QByteArray encodeRecoveryCopy(const RecoveryCopy& copy) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // A fixed stream version keeps the byte layout independent of the running Qt.
    // decodeRecoveryCopy sets the same one.
    out.setVersion(QDataStream::Qt_6_4);
    const FileStamp& s = copy.fileOnDisk;
    // This order is the format, and decodeRecoveryCopy reads the fields in exactly this order.
    out << kMagic << kFormatVersion << copy.caption << copy.filePath << copy.lineBreak << copy.utf8 << s.realPath
        << s.size << s.modifiedNs << s.device << s.inode << s.changedNs << copy.text;
    return bytes;
}

std::optional<RecoveryCopy> decodeRecoveryCopy(const QByteArray& bytes) {
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0, version = 0;
    in >> magic >> version;
    // A version of 0 or above kFormatVersion is refused, so a newer program's copy is listed as
    // unreadable rather than misread.
    if (in.status() != QDataStream::Ok || magic != kMagic || version < 1 || version > kFormatVersion) {
        return std::nullopt;
    }
    RecoveryCopy copy;
    FileStamp& s = copy.fileOnDisk;
    in >> copy.caption >> copy.filePath >> copy.lineBreak >> copy.utf8 >> s.realPath >> s.size >> s.modifiedNs;
    // Version 1 copies carry no device, inode or change time, which stay at their zero defaults.
    if (version >= 2) in >> s.device >> s.inode >> s.changedNs;
    in >> copy.text;
    // A short read or bytes left over make the whole copy invalid.
    if (in.status() != QDataStream::Ok || !in.atEnd()) return std::nullopt;
    return copy;
}

RecoveryStore::RecoveryStore(QString folder) : folder_(std::move(folder)) {}

RecoveryStore::~RecoveryStore() {
    // Copies still here belong to documents nobody decided about: they stay, to be offered on
    // the next start.
    if (lock_) {
        lock_->remove();
        // rmdir removes only an empty folder. One still holding copies stays, and whoever takes it
        // next makes its lock file again with O_CREAT.
        QDir().rmdir(own_);
    }
    // Taken folders are unlocked, and their copies stay for the next start.
    releaseTakenCopies();
}

QString RecoveryStore::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

bool RecoveryStore::makeOwnFolder(QString* error) {
    if (lock_) return true;
    if (!QDir().mkpath(QFileInfo(folder_).absolutePath()) || !makePrivateFolder(folder_, error)) {
        // mkpath leaves the error empty, so a plain message is filled in. makePrivateFolder writes
        // its own.
        if (error && error->isEmpty()) *error = QStringLiteral("Can't make the folder ") + folder_;
        return false;
    }
    // The name is the process id plus a random hex number, such as "4121-1f3a9c", so a later
    // process with the same id gets another folder.
    const QString name = QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-') +
                         QString::number(QRandomGenerator::global()->generate(), 16);
    const QString own = QDir(folder_).filePath(name);
    if (!makePrivateFolder(own, error)) return false;
    auto lock = std::make_unique<FolderLock>(QDir(own).filePath(kLockName));
    QString why;
    if (!lock->tryLock(&why)) {
        // The folder just made is removed again if its lock cannot be taken.
        QDir().rmdir(own);
        if (error) *error = QStringLiteral("Can't lock the folder %1: %2").arg(own, why);
        return false;
    }
    // own_ and lock_ are set only on success, so a failed attempt is retried on the next write.
    own_ = own;
    lock_ = std::move(lock);
    return true;
}

QString RecoveryStore::fileOf(int id) const { return own_.isEmpty() ? QString() : QDir(own_).filePath(copyName(id)); }

bool RecoveryStore::write(int id, const RecoveryCopy& copy, QString* error) {
    if (!makeOwnFolder(error)) return false;
    const QString file = fileOf(id);
    // A copy marked out of date takes its write permission back before it is replaced.
    struct stat st {};
    // A first copy has no file yet, so the stat fails and no chmod is attempted.
    if (::stat(encodeFileName(file).constData(), &st) == 0 && (st.st_mode & 07777) != kCopyMode) {
        ::chmod(encodeFileName(file).constData(), kCopyMode);
    }
    return writeFileAtomically(file, encodeRecoveryCopy(copy), error, nullptr, kCopyMode);
}

void RecoveryStore::remove(int id) {
    // Until a copy has been written there is no folder and nothing to remove.
    if (!own_.isEmpty()) QFile::remove(fileOf(id));
}

void RecoveryStore::markOutOfDate(int id) {
    if (!own_.isEmpty()) ::chmod(encodeFileName(fileOf(id)).constData(), kOutOfDateMode);
}

std::vector<LeftCopy> RecoveryStore::takeLeftCopies() {
    std::vector<LeftCopy> copies;
    QDir base(folder_);
    // QDir::Time lists the newest first, and Reversed makes it oldest first.
    const QStringList folders = base.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time | QDir::Reversed);
    for (const QString& name : folders) {
        const QString folder = base.filePath(name);
        if (folder == own_) continue;
        // Folders taken by an earlier call stay held by this store and are not read twice.
        if (std::any_of(taken_.begin(), taken_.end(), [&](const Taken& t) { return t.folder == folder; })) continue;
        // Only a folder whose program has ended counts as left, however old it is: a program
        // that runs for days keeps its copies.
        auto lock = std::make_unique<FolderLock>(QDir(folder).filePath(kLockName));
        // The lock stays busy while the folder's program runs, so its copies are skipped however
        // old.
        if (!lock->tryLock()) continue;
        Taken taken{folder, std::move(lock), {}};
        const std::size_t before = copies.size();
        const std::vector<FoundFile> found = copiesIn(QDir(folder));
        for (const FoundFile& f : found) {
            if (!f.temporary) {
                LeftCopy left = lookAt(f.file);
                // Only loaded copies are listed for deletion. Too large or unreadable ones stay on
                // disk.
                if (left.state == LeftCopy::State::Loaded) taken.loadedFiles << f.file;
                copies.push_back(std::move(left));
                continue;
            }
            // An unfinished write is offered only when it holds a whole copy newer than the
            // committed one; otherwise it is the remains of a write that never finished.
            const auto committed = std::find_if(found.begin(), found.end(),
                                                [&](const FoundFile& c) { return c.id == f.id && !c.temporary; });
            LeftCopy left = lookAt(f.file);
            // An unfinished write with no committed copy beside it counts as newer. Otherwise the
            // two modification times are compared in nanoseconds.
            const bool newer = committed == found.end() || modifiedNsOf(f.file) > modifiedNsOf(committed->file);
            if (left.state == LeftCopy::State::Loaded && newer) {
                left.interrupted = true;
                taken.loadedFiles << f.file;
                copies.push_back(std::move(left));
            } else {
                QFile::remove(f.file);
            }
        }
        // If nothing from this folder was listed, it is emptied of its lock and removed rather
        // than kept in taken_.
        if (copies.size() == before) {
            taken.lock->remove();
            QDir().rmdir(folder);
            continue;
        }
        // The folder stays locked through taken.lock until it is discarded or released.
        taken_.push_back(std::move(taken));
    }
    return copies;
}

void RecoveryStore::discardTakenCopies() {
    for (Taken& taken : taken_) {
        for (const QString& file : taken.loadedFiles) QFile::remove(file);
        // A folder that still holds copies this version cannot read keeps them.
        taken.lock->remove();
        // rmdir fails while copies this version could not read remain, so the folder stays with
        // them.
        QDir().rmdir(taken.folder);
    }
    taken_.clear();
}

void RecoveryStore::releaseTakenCopies() {
    // Only the descriptors close. The lock files and copies stay, so the next start can take them
    // again.
    for (Taken& taken : taken_) taken.lock->unlock();
    taken_.clear();
}
