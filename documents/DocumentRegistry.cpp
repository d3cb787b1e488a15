/*
 * Hands out document slots and makes their windows on demand. DocumentWindows and DocumentStates
 * are parallel vectors indexed by slot, with index 0 unused, so upperBound is the highest slot.
 * Allocation reuses the lowest closed slot first and otherwise appends one.
 */
#include "DocumentRegistry.h"

#include "frmNotePad.h"

void DocumentRegistry::reset() {
    // Two entries give upperBound 1: slot 1 is open with no window yet.
    DocumentWindows.assign(2, nullptr);
    DocumentStates.assign(2, DocumentState{});
}

int DocumentRegistry::AllocateDocumentSlot() {
    const int n = upperBound();
    // With slots 1 to 3 and slot 2 closed, slot 2 is reopened and returned; with none closed, slot
    // 4 is appended.
    for (int i = 1; i <= n; ++i) {
        if (DocumentStates[i].IsClosed) {
            DocumentStates[i].IsClosed = false;
            return i;
        }
    }
    if (n >= kMaxSlots) return -1;
    DocumentWindows.emplace_back(nullptr);
    DocumentStates.emplace_back();
    return n + 1;
}

bool DocumentRegistry::HasOpenDocuments() const {
    for (int i = 1; i <= upperBound(); ++i) {
        if (!DocumentStates[i].IsClosed) return true;
    }
    return false;
}

frmNotePad* DocumentRegistry::window(int slot) {
    if (slot < 1 || slot > upperBound()) return nullptr;
    // QPointer turns null once its window is destroyed, so a closed slot whose window went is made
    // afresh here.
    if (!DocumentWindows[slot] && factory_) {
        DocumentWindows[slot] = factory_(slot);
        // Before anything changes its text: the change handling finds the slot's state by it.
        if (DocumentWindows[slot]) DocumentWindows[slot]->document().setSlot(slot);
    }
    return DocumentWindows[slot];
}

frmNotePad* DocumentRegistry::windowForNewDocument() {
    const int slot = AllocateDocumentSlot();
    return slot < 0 ? nullptr : window(slot);
}

frmNotePad* DocumentRegistry::existingWindow(int slot) const {
    if (slot < 1 || slot > upperBound()) return nullptr;
    return DocumentWindows[slot];
}

void DocumentRegistry::forEachOpen(const std::function<void(int, frmNotePad*)>& visit) {
    for (int i = 1; i <= upperBound(); ++i) {
        // window(i) may make the window, so visiting can create windows for open slots.
        if (!DocumentStates[i].IsClosed) visit(i, window(i));
    }
}
