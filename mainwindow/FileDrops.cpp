#include "FileDrops.h"

#include "FileNames.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

FileDrops::FileDrops(Open open, QObject* parent) : QObject(parent), open_(std::move(open)) {}

QStringList FileDrops::localFiles(const QMimeData* mime) {
    QStringList paths;
    if (!mime || !mime->hasUrls()) return paths;
    for (const QUrl& url : mime->urls()) {
        // The path's bytes as the file manager sent them, so that a name that is not UTF-8 still
        // names its file.
        if (url.isLocalFile()) {
            paths << decodeFileName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
        }
    }
    return paths;
}

bool FileDrops::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (localFiles(drag->mimeData()).isEmpty()) break;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList paths = localFiles(drop->mimeData());
        if (paths.isEmpty()) break;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // Opened once the drop is over: the messages of the opening must not hold up the
        // program the files came from.
        QTimer::singleShot(0, this, [this, paths] { open_(paths); });
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
