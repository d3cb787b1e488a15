// Drives the real modal find dialog from a test: the command that opens it runs its modal loop,
// and the test's steps run inside that loop, through the dialog's widgets.
#pragma once

#include <functional>

class frmFind;
class frmReplace;

// Runs `open`, which must open the find dialog modally; while it is open, runs `drive` on it.
// `drive` should close the dialog (Cancel, Esc or the close box); if it does not, the dialog is
// closed for it and the test fails. Fails the test if no dialog opened.
void whileFindIsOpen(const std::function<void()>& open, const std::function<void(frmFind&)>& drive);

// The same for the Replace dialog.
void whileReplaceIsOpen(const std::function<void()>& open, const std::function<void(frmReplace&)>& drive);
