// The document window's Search menu.
#include "frmNotePad.h"

void frmNotePad::buildSearchMenu() {}
