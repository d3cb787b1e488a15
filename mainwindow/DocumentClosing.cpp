// The closing protocol: a document window is asked before it closes and told when it has;
// closing the main window asks every document before any of them closes.
#include <QCloseEvent>

#include "UiServices.h"
#include "frmMDI.h"

bool frmMDI::queryUnload(frmNotePad& /*window*/) { return true; }

void frmMDI::unload(frmNotePad& window) {
    const int slot = window.slot();
    DocumentRegistry& registry = state_.registry;
    if (slot < 1 || slot > registry.upperBound()) return;
    registry.DocumentStates[slot].IsClosed = true;
    registry.DocumentWindows[slot] = nullptr;
    if (menuOwner_ == &window) showMenusOf(nullptr);
    if (registry.HasOpenDocuments()) return;
    state_.EditButtonsHidden = true;
}

void frmMDI::closeEvent(QCloseEvent* event) {
    DocumentRegistry& registry = state_.registry;
    // Every document is asked before any closes; one refusal keeps everything open.
    for (int slot = 1; slot <= registry.upperBound(); ++slot) {
        if (registry.DocumentStates[slot].IsClosed) continue;
        frmNotePad* doc = registry.window(slot);
        if (!queryUnload(*doc)) {
            event->ignore();
            return;
        }
    }
    for (int slot = 1; slot <= registry.upperBound(); ++slot) {
        if (registry.DocumentStates[slot].IsClosed) continue;
        if (frmNotePad* doc = registry.existingWindow(slot)) doc->closeConfirmed();
    }
    event->accept();
    if (!registry.HasOpenDocuments()) ui_.endProcess();
}
