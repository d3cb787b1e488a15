// A lock on a folder that is held exactly as long as the program holding it runs: the system
// lets go of it when the process ends, however it ends. Whether a folder's program still runs is
// told by the lock alone, never by its process id, which a later process may carry (in containers
// and PID namespaces every run may get the same one).
#pragma once

#include <QString>

class FolderLock {
public:
    // The lock file `path`; made if missing, for the user's eyes only.
    explicit FolderLock(QString path);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock without waiting; false when a running program holds it (or the file cannot
    // be made), with the reason.
    bool tryLock(QString* error = nullptr);
    void unlock();
    // Lets go and deletes the lock file.
    void remove();

private:
    QString path_;
    int fd_ = -1;
};
