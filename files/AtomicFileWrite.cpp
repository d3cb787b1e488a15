/*
 * Adapts the standard-string file writer to Qt. Paths become system bytes through encodeFileName,
 * and results and stamps come back as Qt text through decodeFileName, so the writer itself deals
 * only in bytes.
 */
#include "AtomicFileWrite.h"

#include "FileNames.h"

FileStamp stampOf(const tamberlo::FileIdentity& id) {
    FileStamp stamp;
    stamp.realPath = decodeFileName(QByteArray::fromStdString(id.realPath));
    stamp.size = id.size;
    stamp.modifiedNs = id.modifiedNs;
    stamp.device = id.device;
    stamp.inode = id.inode;
    stamp.changedNs = id.changedNs;
    return stamp;
}

QString writeTarget(const QString& path) {
    // An empty target from writeTargetOf stays empty rather than being decoded into a path.
    const std::string target = tamberlo::writeTargetOf(encodeFileName(path).toStdString());
    return target.empty() ? QString() : decodeFileName(QByteArray::fromStdString(target));
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error, FileStamp* written,
                         int newFileMode) {
    tamberlo::FileIdentity id;
    const tamberlo::WriteError failure = tamberlo::writeWholeFile(
        encodeFileName(path).toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
        &id, newFileMode);
    // Both output pointers are optional; on failure only the reason is filled in and `written` is
    // left as it was.
    if (failure) {
        if (error) *error = QString::fromLocal8Bit(failure.text());
        return false;
    }
    if (written) *written = stampOf(id);
    return true;
}
