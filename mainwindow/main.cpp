#include <QApplication>

#include "QtUiServices.h"
#include "frmMDI.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(kAppTitle);
    QtUiServices ui;
    frmMDI window(ui);
    window.startUp();
    return app.exec();
}
