// The document window's Search commands.
#include "frmMDI.h"

void frmMDI::wireSearchCommands(frmNotePad* /*doc*/) {}
