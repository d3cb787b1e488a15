#include <QApplication>
#include <QIcon>

#include "QtUiServices.h"
#include "frmMDI.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Window captions stay exactly as the program sets them (no display name appended).
    QGuiApplication::setDesktopFileName(QStringLiteral("tamberlo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tamberlo-128.png")));
    // Where the per-user settings (the recent-files list) are kept.
    QCoreApplication::setOrganizationName(QStringLiteral("VOZEror"));
    QCoreApplication::setApplicationName(QStringLiteral("VOZEror"));
    QtUiServices ui;
    frmMDI window(ui);
    window.startUp();
    return app.exec();
}
