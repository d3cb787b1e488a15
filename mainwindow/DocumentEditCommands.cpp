// The document window's Edit commands.
#include "frmMDI.h"

void frmMDI::wireEditCommands(frmNotePad* /*doc*/) {}
