// The document window's Search commands.
#include "FindCommands.h"
#include "SearchActivePane.h"
#include "frmMDI.h"

void frmMDI::wireSearchCommands(frmNotePad* doc) {
    // The search runs over the frame's active document, looked up when it runs.
    const frmFind::Search search = [this](QWidget* messageParent) {
        SearchActivePane(state_.search, activeDocument(), ui_, messageParent);
    };
    connect(doc->mnuSearchFind, &QAction::triggered, this,
            [this, doc, search] { FindCommand(state_.search, *doc, search, this); });
    connect(doc->mnuSearchFindNext, &QAction::triggered, this,
            [this, doc, search] { FindNextCommand(state_.search, *doc, search, this); });
    connect(doc->mnuSearchReplace, &QAction::triggered, this,
            [this, doc] { ReplaceCommand(state_.search, *doc, ui_, this); });
}
