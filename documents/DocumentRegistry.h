// The registry of document windows: every document window of the run by slot number, with
// whether its slot is closed and whether its text is modified. Slots are handed out lowest
// closed first and never removed; a closed slot's window is made afresh on its next use.
#pragma once

#include <QPointer>
#include <functional>
#include <vector>

class frmNotePad;

struct DocumentState {
    bool IsClosed = false;
    bool IsModified = false;
};

class DocumentRegistry {
public:
    // Slot numbers are 16-bit; slot 0 never holds a document.
    static constexpr int kMaxSlots = 32767;

    // Makes the window of a slot on its first use (and after it was closed).
    using WindowFactory = std::function<frmNotePad*(int slot)>;
    void setWindowFactory(WindowFactory factory) { factory_ = std::move(factory); }

    // Sizes the registry to the one slot 1 (start-up).
    void reset();

    // The lowest closed slot, or a new one at the end; -1 when all slots are in use.
    int AllocateDocumentSlot();
    bool HasOpenDocuments() const;

    int upperBound() const { return static_cast<int>(DocumentStates.size()) - 1; }

    // The slot's window, made first if it does not exist; a window made here holds its slot
    // number from the start.
    frmNotePad* window(int slot);
    // The window of a new document: the slot AllocateDocumentSlot gives, with its window. nullptr
    // when every slot is in use or no window could be made.
    frmNotePad* windowForNewDocument();
    // The slot's window if it exists, without making it.
    frmNotePad* existingWindow(int slot) const;

    // Visits the open documents in ascending slot order; never touches a closed slot.
    void forEachOpen(const std::function<void(int slot, frmNotePad* window)>& visit);

    std::vector<QPointer<frmNotePad>> DocumentWindows{nullptr};
    std::vector<DocumentState> DocumentStates{DocumentState{}};

private:
    WindowFactory factory_;
};
