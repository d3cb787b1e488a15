// File > Export Odia and File > Print of a document window: its Odia written to a file of the
// type chosen in the dialog (atomically, like Save), or printed with a preview. Failures are told
// in message boxes titled with the application's name.
#pragma once

class UiServices;
class QWidget;
class frmNotePad;

// dialogOwner: the main window, which owns the dialogs and the message boxes. True when a file
// was written.
bool ExportOdia(frmNotePad& window, UiServices& ui, QWidget* dialogOwner);
// True when the pages went to the printer.
bool PrintOdia(frmNotePad& window, UiServices& ui, QWidget* dialogOwner);
