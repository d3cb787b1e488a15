#include "EditCommands.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>

#include "TextPane.h"
#include "frmNotePad.h"

namespace {

TextPane* focusedPaneOf(frmNotePad* window) { return window ? window->focusedPane() : nullptr; }

// Cut, Copy and Paste also reach the pane last focused when a size bar has the focus now.
TextPane* lastPaneOf(frmNotePad* window) { return window ? window->lastFocusedPane() : nullptr; }

}  // namespace

void CopySelection(frmNotePad* activeDocument) {
    TextPane* pane = lastPaneOf(activeDocument);
    if (!pane) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setMimeData(TextPane::mimeDataForText(pane->copyText(), !pane->hasCopyFilter()));
}

void CutSelection(frmNotePad* activeDocument) {
    TextPane* pane = lastPaneOf(activeDocument);
    if (!pane) return;
    QGuiApplication::clipboard()->setMimeData(TextPane::mimeDataForText(pane->copyText(), !pane->hasCopyFilter()));
    pane->setSelectedText(QString());
}

void PasteClipboard(frmNotePad* activeDocument) {
    TextPane* pane = lastPaneOf(activeDocument);
    if (!pane) return;
    // No text on the clipboard reads as empty text, so the paste deletes the selection.
    pane->setSelectedText(TextPane::textFromMimeData(QGuiApplication::clipboard()->mimeData()));
}

void DeleteSelection(QWidget* focusControl) {
    if (auto* pane = qobject_cast<TextPane*>(focusControl)) DeleteInPane(*pane);
}

void DeleteInPane(TextPane& pane) {
    const int start = pane.selStart();
    const int total = pane.textLength();
    if (start >= total) return;
    int length = pane.selLength();
    if (length == 0) {
        // One whole character: a line break's CR and LF together, a surrogate pair's two halves.
        const QChar here = pane.charAt(start);
        const QChar next = pane.charAt(start + 1);
        const bool lineBreak = here == QLatin1Char('\r') && next == QLatin1Char('\n');
        const bool pair = here.isHighSurrogate() && next.isLowSurrogate();
        length = lineBreak || pair ? 2 : 1;
    }
    pane.setSelection(start, length);
    pane.setSelectedText(QString());
}

void SelectAll(frmNotePad* activeDocument) {
    TextPane* pane = focusedPaneOf(activeDocument);
    if (!pane) return;
    pane->setSelStart(0);
    pane->setSelLength(pane->textLength());
}

void UndoInput(frmNotePad& window) {
    window.Text1->undo();
    window.FollowCaret();
}

void RedoInput(frmNotePad& window) {
    window.Text1->redo();
    window.FollowCaret();
}

void InsertTimeDate(frmNotePad& window) {
    window.Text1->setSelectedText(TimeDateText(QDateTime::currentDateTime()));
}

QString TimeDateText(const QDateTime& when) {
    const QLocale locale = QLocale::system();
    QString text = locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                   locale.toString(when.time(), QLocale::LongFormat);
    // In braces, so that the Odia shows it as typed (a doubled brace is a brace of the text).
    text.replace(QLatin1Char('{'), QStringLiteral("{{")).replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + text + QLatin1Char('}');
}
