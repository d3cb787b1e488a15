// Search > Find and Search > Find Next of a document window.
#pragma once

#include "frmFind.h"

class frmNotePad;
struct SearchState;

// Opens the find dialog modally, preset with the selection of `window`'s input pane (even when
// its output pane has the focus) or else the last search text, and with the Match Case box.
void FindCommand(SearchState& state, frmNotePad& window, const frmFind::Search& search, QWidget* parent);

// Opens the Replace dialog modally, preset as Find presets its dialog.
void ReplaceCommand(SearchState& state, frmNotePad& window, class UiServices& ui, QWidget* parent);

// Repeats the last search; with no search text yet, does what Find does.
void FindNextCommand(SearchState& state, frmNotePad& window, const frmFind::Search& search, QWidget* parent);
