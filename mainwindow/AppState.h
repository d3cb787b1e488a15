// The program's shared state, owned by the main window and handed to what needs it, so that
// every new main window starts from the same documented state.
#pragma once

#include "DocumentRegistry.h"

struct AppState {
    DocumentRegistry registry;
    // The search direction: 1 down (towards the end), 0 up.
    int SearchDirection = 0;
    // The toolbar's edit buttons were hidden when the last document closed.
    bool EditButtonsHidden = false;
};
