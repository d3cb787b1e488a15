#include "AppIdentity.h"

#include <QApplication>
#include <QIcon>

void setApplicationIdentity() {
    // Window captions stay exactly as the program sets them (no display name appended).
    QGuiApplication::setDesktopFileName(QStringLiteral("tamberlo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tamberlo-128.png")));
    // Where the per-user settings (the recent-files list) and the recovery copies are kept.
    QCoreApplication::setOrganizationName(QStringLiteral("VOZEror"));
    QCoreApplication::setApplicationName(QStringLiteral("VOZEror"));
}
