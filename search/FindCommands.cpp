/*
 * Opens the Find and Replace dialogs of a document window modally, each preset with the input
 * pane's selection or else the last search text. Find Next runs the given search at once when
 * there is already search text, and otherwise goes through Find.
 */
#include "FindCommands.h"

#include <QCheckBox>
#include <QLineEdit>

#include "SearchState.h"
#include "TextPane.h"
#include "frmNotePad.h"
#include "frmReplace.h"

void FindCommand(SearchState& state, frmNotePad& window, const frmFind::Search& search, QWidget* parent) {
    QString text = window.Text1->selectedText();
    if (text.isEmpty()) text = state.SearchText;
    frmFind dialog(state, search, parent);
    dialog.Text1->setText(text);
    // Set before the dialog runs, so that the first search from it does not count as a repeat of
    // the last match and starts at the caret itself.
    state.IsNewSearch = true;
    if (state.SearchMatchCase != 0) dialog.chkCase->setChecked(true);
    dialog.exec();
}

void FindNextCommand(SearchState& state, frmNotePad& window, const frmFind::Search& search, QWidget* parent) {
    if (!state.SearchText.isEmpty()) {
        search(parent);
        return;
    }
    FindCommand(state, window, search, parent);
}

void ReplaceCommand(SearchState& state, frmNotePad& window, UiServices& ui, QWidget* parent) {
    QString text = window.Text1->selectedText();
    if (text.isEmpty()) text = state.SearchText;
    frmReplace dialog(state, window, ui, parent);
    dialog.Text1->setText(text);
    dialog.exec();
}
