// The recovery copies on disk: one file per modified document, kept in the user's data folder so
// that a crash, a killed process or a power cut loses no unsaved text. Each running program
// keeps its copies in a folder of its own, held by a lock for as long as it runs; copies are
// offered back only from folders whose program is no longer running, so a second program
// running at the same time never takes or deletes the first one's copies.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "FileStamp.h"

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

class RecoveryStore {
public:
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
    // Where document `id`'s copy is kept; empty until this program has written a copy.
    QString fileOf(int id) const;

    // The copies left by programs that are no longer running. Their folders stay held by this
    // program until discardTakenCopies, so no other program offers them at the same time.
    std::vector<RecoveryCopy> takeLeftCopies();
    // Deletes the copies takeLeftCopies gave, with their folders.
    void discardTakenCopies();

private:
    bool makeOwnFolder(QString* error);

    QString folder_;
    QString own_;
    std::unique_ptr<QLockFile> lock_;
    struct Taken {
        QString folder;
        std::unique_ptr<QLockFile> lock;
    };
    std::vector<Taken> taken_;
};
