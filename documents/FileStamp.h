// What a document's file was when its window last read or wrote it: the file itself (its path with
// every link and folder link resolved) and its size and modification time, so that a change made
// on disk by someone else since shows.
#pragma once

#include <QString>
#include <QtGlobal>

struct FileStamp {
    QString realPath;
    qint64 size = -1;  // -1: nothing known
    qint64 modifiedNs = 0;

    bool known() const { return size >= 0; }
    // The same size and time: the file holds what it held then.
    bool sameContentAs(const FileStamp& other) const {
        return size == other.size && modifiedNs == other.modifiedNs;
    }
};
