// File > Export Odia and File > Print of a document: its Odia written to a file of the
// type chosen in the dialog (atomically, like Save), or printed with a preview. Failures are told
// in message boxes titled with the application's name.
#pragma once

#include <functional>

class QString;
class UiServices;
class QWidget;
class Document;

// dialogOwner: the main window, which owns the dialogs and the message boxes. True when a file
// was written. The dialog proposes "NAME-odia"; a file open as a document (`isOpenDocument`) is
// never written over: exporting into it would replace the Roman text with Odia.
bool ExportOdia(Document& document, UiServices& ui, QWidget* dialogOwner,
                const std::function<bool(const QString&)>& isOpenDocument);
// True when the pages went to the printer.
bool PrintOdia(Document& document, UiServices& ui, QWidget* dialogOwner);
