// The recovery copies on disk: one file per modified document, kept in the user's data folder so
// that a crash, a killed process or a power cut loses no unsaved text. Each running program
// keeps its copies in a folder of its own, held by a lock for as long as it runs; copies are
// offered back only from folders whose program is no longer running, so a second program
// running at the same time never takes or deletes the first one's copies. Folders, copies and
// locks are for the user's eyes only (0700 and 0600, whatever the umask).
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "FileStamp.h"
#include "FolderLock.h"

// What it takes to bring a modified document back as it was.
struct RecoveryCopy {
    QString caption;   // "Untitled..." while never written
    QString filePath;  // the file it is bound to; empty while never written
    QString lineBreak = QStringLiteral("\r\n");
    bool utf8 = false;
    FileStamp fileOnDisk;
    QString text;  // lines joined by CR LF, as the panes hold them
};

QByteArray encodeRecoveryCopy(const RecoveryCopy& copy);
// Nothing for bytes that are not a whole copy (a file cut short, another format).
std::optional<RecoveryCopy> decodeRecoveryCopy(const QByteArray& bytes);

// A copy found on disk, as the start-up question lists it.
struct LeftCopy {
    enum class State {
        Loaded,      // `copy` holds it
        TooLarge,    // larger than any document the editor holds: listed, not read
        Unreadable,  // cut short, or another version's format: listed, never deleted
    };
    State state = State::Loaded;
    RecoveryCopy copy;
    QString file;  // where it is on disk
    qint64 bytes = 0;
    // Its document changed after it was written and no newer copy could be written since.
    bool mayBeOutOfDate = false;
    // Written whole, but its program was killed before it took the place of the older copy.
    bool interrupted = false;
};

class RecoveryStore {
public:
    // No copy larger than this is read: what a document of the largest size the editor holds
    // (64 MiB) makes, its text held as UTF-16.
    static constexpr qint64 kCopySizeLimit = 2 * 64LL * 1024 * 1024 + 64 * 1024;

    // `folder` holds one subfolder per program that has copies.
    explicit RecoveryStore(QString folder = defaultFolder());
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    // The "recovery" folder in the user's data folder.
    static QString defaultFolder();

    // Writes the copy of document `id` (atomically), replacing its previous copy.
    bool write(int id, const RecoveryCopy& copy, QString* error = nullptr);
    void remove(int id);
    // Marks document `id`'s copy as older than its document, after a newer one failed to be
    // written. Takes no room on the disk and works in a folder that can no longer be written.
    void markOutOfDate(int id);
    // Where document `id`'s copy is kept; empty until this program has written a copy.
    QString fileOf(int id) const;

    // The copies left by programs that are no longer running, oldest program first. Their
    // folders stay held by this program until they are discarded or released, so no other
    // program offers them at the same time. Unfinished writes that hold no whole copy go.
    std::vector<LeftCopy> takeLeftCopies();
    // Deletes the copies takeLeftCopies loaded; those it could not read stay where they are.
    void discardTakenCopies();
    // Keeps every taken copy for the next start.
    void releaseTakenCopies();

private:
    bool makeOwnFolder(QString* error);

    QString folder_;
    QString own_;
    std::unique_ptr<FolderLock> lock_;
    struct Taken {
        QString folder;
        std::unique_ptr<FolderLock> lock;
        QStringList loadedFiles;
    };
    std::vector<Taken> taken_;
};
