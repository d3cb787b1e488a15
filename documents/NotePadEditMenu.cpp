// The document window's Edit menu.
#include "frmNotePad.h"

void frmNotePad::buildEditMenu() {}
