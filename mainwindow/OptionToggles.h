// The on/off items of the Options menu. Each is one choice for every document window at once,
// kept across runs: a row says how its item is named and captioned, where the choice is kept,
// which item shows it in a document window, and what it changes in the window. A new choice is
// one row here and its place in the menu layout.
#pragma once

#include <QString>
#include <span>

#include "AppState.h"
#include "Settings.h"

class QAction;
class frmMDI;
class frmNotePad;

struct OptionToggle {
    const char* id;       // its command's name
    const char* caption;  // its item's caption
    const settings::Key<bool>* key;
    bool AppState::* value;        // the choice as it stands
    QAction* frmNotePad::* item;   // its checkable item in each document window's Options menu
    void (*apply)(frmNotePad& window, bool on);
    // Why the value can't be taken on this machine (the value then stays, or is read as, the
    // other one); empty when it can. Optional.
    QString (*refusal)(const frmMDI& frame, bool on) = nullptr;
};

std::span<const OptionToggle> optionToggles();
