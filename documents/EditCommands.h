// The Edit commands. Cut, Copy and Paste are the shared procedures of the Edit menu
// and the toolbar's edit buttons: they act on the focused pane of the active document window,
// the pane that has or last had the focus there, also while the focus is elsewhere in the frame
// or on one of the window's size bars. Each command does nothing, silently, where it has no pane
// to act on (no document window). The clipboard holds the pane's model text (CR LF breaks, every
// character as it is), or what the pane's copy filter makes of it.
#pragma once

#include <QString>

class QDateTime;
class QWidget;
class TextPane;
class frmNotePad;

// Copy empties the clipboard first; Cut does not.
void CopySelection(frmNotePad* activeDocument);
void CutSelection(frmNotePad* activeDocument);
void PasteClipboard(frmNotePad* activeDocument);

// Delete acts on the control that has the keyboard focus: the selection, or the character after
// the caret (a line break's CR LF, or a surrogate pair, taken whole); nothing at the very end.
void DeleteSelection(QWidget* focusControl);
void DeleteInPane(TextPane& pane);

// Undo and Redo of the input pane; the output then follows the caret where it landed.
void UndoInput(frmNotePad& window);
void RedoInput(frmNotePad& window);

// Select All selects the whole text of the active document window's focused pane.
void SelectAll(frmNotePad* activeDocument);

// Time/Date replaces the selection of the window's own input pane, whichever pane has the focus.
void InsertTimeDate(frmNotePad& window);
// The text inserted: the locale's short date and long time with a space between them, in
// braces, so that both renderings write it as typed rather than as Odia letters.
QString TimeDateText(const QDateTime& when);
