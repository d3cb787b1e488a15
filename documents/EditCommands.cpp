#include "EditCommands.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>

#include "TextPane.h"
#include "frmNotePad.h"

namespace {

TextPane* focusedPaneOf(frmNotePad* window) { return window ? window->focusedPane() : nullptr; }

}  // namespace

void CopySelection(frmNotePad* activeDocument) {
    TextPane* pane = focusedPaneOf(activeDocument);
    if (!pane) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(pane->selectedText());
}

void CutSelection(frmNotePad* activeDocument) {
    TextPane* pane = focusedPaneOf(activeDocument);
    if (!pane) return;
    QGuiApplication::clipboard()->setText(pane->selectedText());
    pane->setSelectedText(QString());
}

void PasteClipboard(frmNotePad* activeDocument) {
    TextPane* pane = focusedPaneOf(activeDocument);
    if (!pane) return;
    // No text on the clipboard reads as empty text, so the paste deletes the selection.
    pane->setSelectedText(QGuiApplication::clipboard()->text());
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
        length = 1;
        if (pane.charAt(start) == QLatin1Char('\r')) length = 2;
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

void InsertTimeDate(frmNotePad& window) {
    window.Text1->setSelectedText(TimeDateText(QDateTime::currentDateTime()));
}

QString TimeDateText(const QDateTime& when) {
    const QLocale locale = QLocale::system();
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(when.time(), QLocale::LongFormat);
}
