// Files dragged from a file manager and dropped onto the main window or a document's panes open
// as if chosen in the Open dialog. The filter watches the frame and each pane; a drag that
// carries no local file is left to the widget (text dropped into a pane stays text).
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QMimeData;

class FileDrops : public QObject {
public:
    using Open = std::function<void(const QStringList& paths)>;
    FileDrops(Open open, QObject* parent);

    // The local files a drag carries, in its order.
    static QStringList localFiles(const QMimeData* mime);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Open open_;
};
