// Keeps a recovery copy of every modified document: taken at most 2 seconds after the
// first change not yet in a copy, and so at least every 2 seconds while typing goes on, and
// written by a thread of its own, so typing never waits for the disk; removed when the document
// is saved, is no longer modified, or is closed without saving. A copy that cannot be written is
// told to the user once and tried again until it can. At start-up it offers back the copies a
// program that stopped without saving left behind.
#pragma once

#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <functional>

#include "RecoveryStore.h"

class DocumentRegistry;
class UiServices;
class QWidget;
class Document;
class frmNotePad;

class DocumentRecovery : public QObject {
public:
    // No unsaved change is older than this in the copy on disk, writing included.
    static constexpr int kMaxAgeMs = 2000;
    // The wait from the first change not yet in a copy to the copy being taken: the rest of
    // kMaxAgeMs is left for writing it.
    static constexpr int kDelayMs = kMaxAgeMs - 250;

    DocumentRecovery(DocumentRegistry& registry, UiServices& ui, QWidget* dialogOwner,
                     QString folder = RecoveryStore::defaultFolder());
    // Waits for the copies still being written.
    ~DocumentRecovery() override;

    // Starts watching a new document's text.
    void watch(Document& document);
    // The document's copy as the document is now: written while it is modified, removed otherwise.
    void copyNow(Document& document);
    // The document closes: its copy goes.
    void forget(Document& document);

    // The start-up question: when copies were left behind, asks what to do with them. Restore
    // opens each as a modified document with its caption and file; Delete, confirmed, deletes
    // them; Later (and Esc) keeps them for the next start.
    void OfferRestore();

    // Waits until every copy asked for so far is written or removed.
    void waitForWrites();
    // The copies on disk; look only after waitForWrites.
    const RecoveryStore& store() const { return store_; }

private:
    // Runs disk work on the writer thread, in the order asked.
    void onWriter(std::function<void()> work);
    frmNotePad* restore(const RecoveryCopy& copy);
    bool isCurrent(const Document& document) const;
    // Told on the window's thread after each write of a copy.
    void copyFailed(const QString& reason);
    void copyWritten();
    void copyAllModified();

    DocumentRegistry& registry_;
    UiServices& ui_;
    QWidget* dialogOwner_;
    RecoveryStore store_;
    // While copies cannot be written: tried again every kDelayMs, told to the user once.
    QTimer retry_;
    bool failing_ = false;
    // One thread, so that the copies of a document are written and removed in the order asked.
    QThreadPool writer_;
};
