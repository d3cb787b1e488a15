// What a document's file was when its window last read or wrote it: the file itself (its path with
// every link and folder link resolved, its device and inode) and its size, modification and change
// times, so that a change made on disk by someone else since shows, and so does another file put
// in its place.
#pragma once

#include <QString>
#include <QtGlobal>

struct FileStamp {
    QString realPath;
    qint64 size = -1;  // -1: nothing known
    qint64 modifiedNs = 0;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 changedNs = 0;

    bool known() const { return size >= 0; }
    // The same file, untouched since: what it held then, it holds now.
    bool sameFileAs(const FileStamp& other) const {
        return realPath == other.realPath && device == other.device && inode == other.inode &&
               size == other.size && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
    }
};
