// The document window's Edit commands.
#include <QApplication>

#include "EditCommands.h"
#include "frmMDI.h"

void frmMDI::wireEditCommands(frmNotePad* doc) {
    // Cut, Copy, Paste and Select All act on the frame's active document, Delete on the control
    // with the keyboard focus; Undo, Redo and Time/Date on the input pane of the window whose
    // menu was used.
    connect(doc->mnuEditUndo, &QAction::triggered, doc, [doc] { UndoInput(*doc); });
    connect(doc->mnuEditRedo, &QAction::triggered, doc, [doc] { RedoInput(*doc); });
    connect(doc->mnuEditCut, &QAction::triggered, this, [this] { CutSelection(activeDocument()); });
    connect(doc->mnuEditCopy, &QAction::triggered, this, [this] { CopySelection(activeDocument()); });
    connect(doc->mnuEditPaste, &QAction::triggered, this, [this] { PasteClipboard(activeDocument()); });
    connect(doc->mnuEditDelete, &QAction::triggered, this, [] { DeleteSelection(QApplication::focusWidget()); });
    connect(doc->mnuEditSelectAll, &QAction::triggered, this, [this] { SelectAll(activeDocument()); });
    connect(doc->mnuEditTime, &QAction::triggered, doc, [doc] { InsertTimeDate(*doc); });
}
