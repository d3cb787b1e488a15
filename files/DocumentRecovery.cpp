#include "DocumentRecovery.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTextDocument>
#include <QTimer>

#include "DocumentRegistry.h"
#include "UiServices.h"
#include "frmNotePad.h"

namespace {

RecoveryCopy copyOf(const frmNotePad& window) {
    RecoveryCopy copy;
    copy.caption = window.caption();
    copy.filePath = window.FilePath;
    copy.lineBreak = window.FileLineBreak;
    copy.utf8 = window.FileIsUtf8;
    copy.fileOnDisk = window.FileOnDisk;
    copy.text = window.Text1->text();
    return copy;
}

// How the question names a copy: its file, or its caption while it has none.
QString nameOf(const RecoveryCopy& copy) { return copy.filePath.isEmpty() ? copy.caption : copy.filePath; }

}  // namespace

DocumentRecovery::DocumentRecovery(DocumentRegistry& registry, UiServices& ui, QWidget* dialogOwner, QString folder)
    : registry_(registry), ui_(ui), dialogOwner_(dialogOwner), store_(std::move(folder)) {
    writer_.setMaxThreadCount(1);
    writer_.setExpiryTimeout(-1);
}

DocumentRecovery::~DocumentRecovery() { waitForWrites(); }

void DocumentRecovery::waitForWrites() { writer_.waitForDone(); }

void DocumentRecovery::onWriter(std::function<void()> work) { writer_.start(std::move(work)); }

bool DocumentRecovery::isCurrent(const frmNotePad& window) const {
    const int slot = window.slot();
    // A closed window, or one whose slot a newer window took, has no copy to keep.
    return slot >= 1 && slot <= registry_.upperBound() && !registry_.DocumentStates[slot].IsClosed &&
           registry_.existingWindow(slot) == &window;
}

void DocumentRecovery::watch(frmNotePad* window) {
    auto* timer = new QTimer(window);
    timer->setSingleShot(true);
    timer->setInterval(kDelayMs);
    QPointer<frmNotePad> watched(window);
    connect(timer, &QTimer::timeout, this, [this, watched] {
        if (watched) copyNow(*watched);
    });
    // Every change starts the wait again: the copy is written once typing pauses.
    connect(window->Text1->document(), &QTextDocument::contentsChanged, timer, qOverload<>(&QTimer::start));
}

void DocumentRecovery::copyNow(frmNotePad& window) {
    if (!isCurrent(window)) return;
    const int slot = window.slot();
    if (registry_.DocumentStates[slot].IsModified) {
        // The text is taken here; encoding and writing it happen on the writer thread. A copy
        // that cannot be written leaves the document as it is; the next change tries again.
        onWriter([this, slot, copy = copyOf(window)] { store_.write(slot, copy); });
    } else {
        onWriter([this, slot] { store_.remove(slot); });
    }
}

void DocumentRecovery::forget(frmNotePad& window) {
    const int slot = window.slot();
    if (slot >= 1 && registry_.existingWindow(slot) == &window) onWriter([this, slot] { store_.remove(slot); });
}

void DocumentRecovery::OfferRestore() {
    const std::vector<RecoveryCopy> copies = store_.takeLeftCopies();
    if (copies.empty()) return;
    QString question = QStringLiteral("These documents were not saved when Tamberlo last stopped:\r\n");
    for (const RecoveryCopy& copy : copies) question += QStringLiteral("\r\n") + nameOf(copy);
    question += QStringLiteral("\r\n\r\nDo you want to restore them?");
    const UiServices::Button answer =
        ui_.messageBox(dialogOwner_, question, kAppTitle, UiServices::Buttons::YesNo, UiServices::Icon::None);
    if (answer == UiServices::Button::Yes) {
        // Each restored document has its own copy on disk before the old ones go.
        for (const RecoveryCopy& copy : copies) {
            if (frmNotePad* window = restore(copy)) copyNow(*window);
        }
        waitForWrites();
    }
    store_.discardTakenCopies();
}

frmNotePad* DocumentRecovery::restore(const RecoveryCopy& copy) {
    const int slot = registry_.AllocateDocumentSlot();
    if (slot < 0) return nullptr;
    frmNotePad* window = registry_.window(slot);
    if (!window) return nullptr;
    window->Tag = QString::number(slot);
    window->setCaption(copy.caption);
    window->FilePath = copy.filePath;
    window->FileLineBreak = copy.lineBreak;
    window->FileIsUtf8 = copy.utf8;
    window->FileOnDisk = copy.fileOnDisk;
    window->setImporting(true);
    window->Text1->setText(copy.text);
    window->setImporting(false);
    window->RefreshTheOdiaTextBox();
    window->MarkModified();
    if (QMdiSubWindow* sub = window->subWindow()) {
        sub->show();
        if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    }
    return window;
}
