// The closing protocol: a document window is asked before it closes and told when it has;
// closing the main window asks every document before any of them closes.
#include <QCloseEvent>

#include "UiServices.h"
#include "frmMDI.h"

bool frmMDI::queryUnload(frmNotePad& window) {
    const int slot = window.slot();
    DocumentRegistry& registry = state_.registry;
    if (slot < 1 || slot > registry.upperBound() || !registry.DocumentStates[slot].IsModified) return true;
    const QString prompt = QStringLiteral("The text in [") + window.caption() + QStringLiteral("] has changed.") +
                           QStringLiteral("\r\n") + QStringLiteral("Do you want to save the changes?");
    switch (ui_.messageBox(&window, prompt, kAppTitle, UiServices::Buttons::YesNoCancel, UiServices::Icon::Warning)) {
    case UiServices::Button::Yes:
        // The user asked to keep the text: if it was not written (the save dialog was cancelled,
        // or the write failed), the window stays open rather than losing it.
        return files_.SaveBeforeClose(window.document());
    case UiServices::Button::No:
        return true;
    default:
        return false;
    }
}

void frmMDI::unload(frmNotePad& window) {
    const int slot = window.slot();
    DocumentRegistry& registry = state_.registry;
    if (slot < 1 || slot > registry.upperBound()) return;
    // Closed without saving, or saved: either way the text needs no recovery copy now.
    recovery_.forget(window.document());
    registry.DocumentStates[slot].IsClosed = true;
    registry.DocumentWindows[slot] = nullptr;
    if (menuOwner_ == &window) showMenusOf(nullptr);
    if (registry.HasOpenDocuments()) return;
    picToolbar_->setEditButtonsVisible(false);
    state_.EditButtonsHidden = true;
    LoadRecentFileMenus();
}

void frmMDI::closeEvent(QCloseEvent* event) {
    DocumentRegistry& registry = state_.registry;
    // Every document is asked, in ascending slot order, before any closes; one refusal keeps
    // everything open.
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
