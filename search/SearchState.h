// The search state: what the last search looked for and where it left off. It lives
// for the whole run, owned by the main window, and sets up the find dialog at its next opening.
// Positions are held as int, not 16 bits, so that a search works anywhere in a document.
#pragma once

#include <QString>

struct SearchState {
    // The text last searched for, as the user entered it.
    QString SearchText;
    // The Match Case box's value: 0 not ticked, 1 ticked.
    int SearchMatchCase = 0;
    // 1 down (towards the end), 0 up; the start-up sets it to 1.
    int SearchDirection = 0;
    // The searched pane's caret position right after the last search, found or not.
    int LastMatchStart = 0;
    // True from the dialog's opening or text change until the next search.
    bool IsNewSearch = false;
    // Where in the Odia of the input the last search for Odia text found its match; -1 for none.
    int LastOdiaMatchStart = -1;
};
