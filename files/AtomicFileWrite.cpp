#include "AtomicFileWrite.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace {

// As the system counts before it gives up on a chain of links.
constexpr int kMaxLinkHops = 40;

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

}  // namespace

QString writeTarget(const QString& path) {
    QString target = path;
    for (int hops = 0; hops < kMaxLinkHops; ++hops) {
        const QFileInfo info(target);
        if (!info.isSymLink()) return target;
        target = info.symLinkTarget();
    }
    return {};
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const QString target = writeTarget(path);
    if (target.isEmpty()) return fail(systemError(ELOOP));
    // A file that carries no write permission at all is read-only for everyone; the system would
    // let the administrator replace it anyway, but the editor keeps its hands off.
    const QFileInfo existing(target);
    constexpr auto kAnyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (existing.exists() && existing.isFile() && !(existing.permissions() & kAnyWrite)) {
        return fail(systemError(EACCES));
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return fail(why);
    }
    if (!file.commit()) return fail(file.errorString());
    return true;
}
