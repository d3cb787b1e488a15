#include <QApplication>

#include "QtUiServices.h"
#include "frmMDI.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(kAppTitle);
    // Where the per-user settings (the recent-files list) are kept.
    QCoreApplication::setOrganizationName(QStringLiteral("VOZEror"));
    QCoreApplication::setApplicationName(QStringLiteral("VOZEror"));
    QtUiServices ui;
    frmMDI window(ui);
    window.startUp();
    return app.exec();
}
