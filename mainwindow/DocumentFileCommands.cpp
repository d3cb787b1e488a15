// The document window's File commands.
#include "frmMDI.h"

void frmMDI::wireFileCommands(frmNotePad* doc) {
    connect(doc->mnuFileNew, &QAction::triggered, this, &frmMDI::NewDocument);
    connect(doc->mnuFileExit, &QAction::triggered, this, &QWidget::close);
}
