// The program's shared state, owned by the main window and handed to what needs it, so that
// every new main window starts from the same documented state.
#pragma once

#include "DocumentRegistry.h"
#include "SearchState.h"

struct AppState {
    DocumentRegistry registry;
    // What the last search looked for and where it left off; start-up sets its direction down.
    SearchState search;
    // The toolbar's edit buttons were hidden when the last document closed.
    bool EditButtonsHidden = false;
    // The output panes show Unicode Odia; remembered in the settings store.
    bool UnicodeOutput = false;
    // Both panes of every document window wrap long lines; remembered in the settings store.
    bool WordWrap = false;
    // The font of the Unicode view; remembered.
    QString OdiaFont;
    // The Unicode view writes Odia digits; remembered.
    bool OdiaDigits = false;
    // The panes' text sizes last zoomed to, which new windows take; remembered. 0: the normal size.
    int InputFontSize = 0;
    int OutputFontSize = 0;
    // Input panes show word suggestions as the user types; remembered.
    bool WordSuggestions = true;
    // Output panes underline the words the spell check does not know; remembered.
    bool CheckSpelling = false;
};
