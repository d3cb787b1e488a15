/*
 * Keeps recovery copies of modified documents in a RecoveryStore, doing every disk step on a
 * one-thread pool so a slot's copies and removals happen in the order asked. A watched document's
 * first unsaved change starts a single-shot timer; copyNow then snapshots the text on the window's
 * thread and queues the write. Queued calls to copyWritten or copyFailed drive the retry timer and
 * the one-time warning. At start-up OfferRestore takes the copies left behind and restores,
 * discards or releases them.
 */
#include "DocumentRecovery.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>
#include <QTextDocument>

#include "DocumentRegistry.h"
#include "UiServices.h"
#include "frmNotePad.h"

namespace {

// A snapshot by value: the writer thread works on this copy, never on the live document.
RecoveryCopy copyOf(const Document& document) {
    RecoveryCopy copy;
    copy.caption = document.caption();
    copy.filePath = document.file().path;
    copy.lineBreak = document.file().lineBreak;
    copy.utf8 = document.file().utf8;
    copy.fileOnDisk = document.file().onDisk;
    copy.text = document.text();
    return copy;
}

// How the question names a copy: its file, or its caption while it has none, and what the user
// should know before choosing.
QString lineOf(const LeftCopy& left) {
    switch (left.state) {
    case LeftCopy::State::TooLarge:
        return QStringLiteral("%1 (%2 bytes, too large to open; kept)").arg(left.file).arg(left.bytes);
    case LeftCopy::State::Unreadable:
        return QStringLiteral("%1 (can't be read by this version of Tamberlo; kept)").arg(left.file);
    case LeftCopy::State::Loaded:
        break;
    }
    // An unsaved document shows its caption; a copy that is both out of date and interrupted gets
    // both notes appended.
    QString line = left.copy.filePath.isEmpty() ? left.copy.caption : left.copy.filePath;
    if (left.mayBeOutOfDate) line += QStringLiteral(" (may be out of date: later changes could not be kept)");
    if (left.interrupted) line += QStringLiteral(" (a newer copy, written as Tamberlo stopped)");
    return line;
}

// The values are the positions of the buttons in OfferRestore's choice list: Restore 0, Delete 1,
// Later 2.
enum Choice { Restore, Delete, Later };

}  // namespace

DocumentRecovery::DocumentRecovery(DocumentRegistry& registry, UiServices& ui, QWidget* dialogOwner, QString folder)
    : registry_(registry), ui_(ui), dialogOwner_(dialogOwner), store_(std::move(folder)) {
    // One thread keeps the work in order, and with no expiry that thread stays alive between
    // copies instead of being made anew.
    writer_.setMaxThreadCount(1);
    writer_.setExpiryTimeout(-1);
    // The retry timer repeats rather than firing once, and each firing copies every modified
    // document again.
    retry_.setInterval(kDelayMs);
    connect(&retry_, &QTimer::timeout, this, &DocumentRecovery::copyAllModified);
}

DocumentRecovery::~DocumentRecovery() { waitForWrites(); }

void DocumentRecovery::waitForWrites() { writer_.waitForDone(); }

void DocumentRecovery::onWriter(std::function<void()> work) { writer_.start(std::move(work)); }

bool DocumentRecovery::isCurrent(const Document& document) const {
    const int slot = document.slot();
    // A closed document, or one whose slot a newer document took, has no copy to keep.
    if (slot < 1 || slot > registry_.upperBound() || registry_.DocumentStates[slot].IsClosed) return false;
    // The slot's window must hold this very document, not merely some document in that slot.
    const frmNotePad* window = registry_.existingWindow(slot);
    return window && &window->document() == &document;
}

void DocumentRecovery::watch(Document& document) {
    // Parented to the document, so the timer goes with it; the QPointer becomes null if the
    // document is destroyed before a pending timeout runs.
    auto* timer = new QTimer(&document);
    timer->setSingleShot(true);
    timer->setInterval(kDelayMs);
    QPointer<Document> watched(&document);
    connect(timer, &QTimer::timeout, this, [this, watched] {
        if (watched) copyNow(*watched);
    });
    // The first change not yet in a copy starts the wait and later ones do not restart it, so
    // steady typing gets a copy every kDelayMs instead of none until it pauses.
    connect(document.input(), &QTextDocument::contentsChanged, timer, [timer] {
        if (!timer->isActive()) timer->start();
    });
}

void DocumentRecovery::copyNow(Document& document) {
    if (!isCurrent(document)) return;
    const int slot = document.slot();
    // When modified, the current text is written; otherwise any old copy is removed, so a saved
    // document offers nothing at the next start.
    if (registry_.DocumentStates[slot].IsModified) {
        // The text is taken here; encoding and writing it happen on the writer thread.
        onWriter([this, slot, copy = copyOf(document)] {
            QString error;
            if (store_.write(slot, copy, &error)) {
                // Queued so that copyWritten and copyFailed run on this object's thread, not on
                // the writer's.
                QMetaObject::invokeMethod(this, &DocumentRecovery::copyWritten, Qt::QueuedConnection);
                return;
            }
            // The copy on disk, if any, no longer has the latest text: it says so if offered.
            store_.markOutOfDate(slot);
            QMetaObject::invokeMethod(this, [this, error] { copyFailed(error); }, Qt::QueuedConnection);
        });
    } else {
        onWriter([this, slot] { store_.remove(slot); });
    }
}

void DocumentRecovery::copyAllModified() {
    for (int slot = 1; slot <= registry_.upperBound(); ++slot) {
        if (registry_.DocumentStates[slot].IsClosed || !registry_.DocumentStates[slot].IsModified) continue;
        if (frmNotePad* window = registry_.existingWindow(slot)) copyNow(window->document());
    }
}

void DocumentRecovery::copyFailed(const QString& reason) {
    // The retry keeps running until a write succeeds; the warning is shown only on the first
    // failure of a run.
    if (!retry_.isActive()) retry_.start();
    if (failing_) return;
    failing_ = true;
    const QString text = QStringLiteral("Unsaved changes can't be kept safe: ") + reason;
    if (auto* frame = qobject_cast<QMainWindow*>(dialogOwner_)) frame->statusBar()->showMessage(text);
    ui_.messageBox(dialogOwner_, text, kAppTitle, UiServices::Buttons::Ok, UiServices::Icon::Warning);
}

void DocumentRecovery::copyWritten() {
    // A success ends a failing run: the retry stops and the user is told once.
    if (!failing_) return;
    failing_ = false;
    retry_.stop();
    if (auto* frame = qobject_cast<QMainWindow*>(dialogOwner_)) {
        frame->statusBar()->showMessage(QStringLiteral("Unsaved changes are kept safe again."), 5000);
    }
}

void DocumentRecovery::forget(Document& document) {
    const int slot = document.slot();
    const frmNotePad* window = registry_.existingWindow(slot);
    // Unlike isCurrent, the closed flag is not checked, so this still removes the copy while the
    // document closes; a slot already given to another document is left alone.
    if (slot >= 1 && window && &window->document() == &document) onWriter([this, slot] { store_.remove(slot); });
}

void DocumentRecovery::OfferRestore() {
    // Every path below ends by discarding or releasing what is taken here.
    const std::vector<LeftCopy> left = store_.takeLeftCopies();
    if (left.empty()) return;
    const auto loaded = std::count_if(left.begin(), left.end(),
                                      [](const LeftCopy& l) { return l.state == LeftCopy::State::Loaded; });
    QString list;
    for (const LeftCopy& copy : left) list += QStringLiteral("\r\n") + lineOf(copy);
    if (loaded == 0) {
        ui_.messageBox(dialogOwner_,
                       QStringLiteral("Tamberlo can't open these recovery copies; they are kept:\r\n") + list,
                       kAppTitle, UiServices::Buttons::Ok, UiServices::Icon::Warning);
        store_.releaseTakenCopies();
        return;
    }
    const QString question = QStringLiteral("These documents were not saved when Tamberlo last stopped:\r\n") + list +
                             QStringLiteral("\r\n\r\nDo you want to restore them?");
    const QStringList choices = {QStringLiteral("&Restore"), QStringLiteral("&Delete"), QStringLiteral("&Later")};
    // Restore is the default button and Esc answers Later.
    int answer = ui_.choose(dialogOwner_, question, kAppTitle, choices, Restore, Later);
    if (answer == Delete) {
        // The confirmation defaults to Cancel and Esc cancels; any answer but Delete becomes
        // Later, which keeps the copies.
        const int confirmed = ui_.choose(
            dialogOwner_, QStringLiteral("The unsaved text of %1 documents will be lost.").arg(loaded), kAppTitle,
            {QStringLiteral("&Delete"), QStringLiteral("&Cancel")}, 1, 1);
        if (confirmed != 0) answer = Later;
    }
    switch (answer) {
    case Restore: {
        // Each restored document has its own copy on disk before the old ones go; where one
        // could not be written, the old ones stay for the next start.
        std::vector<int> restoredSlots;
        for (const LeftCopy& copy : left) {
            if (copy.state != LeftCopy::State::Loaded) continue;
            if (frmNotePad* window = restore(copy.copy)) {
                copyNow(window->document());
                restoredSlots.push_back(window->slot());
            }
        }
        // Blocks until the restored documents' new copies are written, so that the file check
        // below can see them.
        waitForWrites();
        const bool allKept = std::all_of(restoredSlots.begin(), restoredSlots.end(),
                                         [this](int slot) { return QFileInfo::exists(store_.fileOf(slot)); });
        // The old copies go only once every restored slot has its own file; otherwise they are
        // kept for the next start.
        if (allKept) {
            store_.discardTakenCopies();
        } else {
            store_.releaseTakenCopies();
        }
        break;
    }
    case Delete:
        store_.discardTakenCopies();
        break;
    default:
        store_.releaseTakenCopies();
        break;
    }
}

frmNotePad* DocumentRecovery::restore(const RecoveryCopy& copy) {
    frmNotePad* window = registry_.windowForNewDocument();
    // With no window for a new document nothing is restored, and the caller skips this copy.
    if (!window) return nullptr;
    window->document().restore(copy.text, FileBinding{copy.filePath, copy.lineBreak, copy.utf8, copy.fileOnDisk},
                               copy.caption);
    window->showActive();
    return window;
}
