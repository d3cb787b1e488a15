// File > Convert Legacy Document: a .docx or .odt whose text is set in the legacy font, converted
// whole into a copy with that text in Unicode Odia, everything else kept, as tamberlo-convert
// converts one. The conversion runs on a worker thread behind a progress bar with Cancel.
#pragma once

#include <functional>

#include "LegacyWordChoice.h"

class QString;
class QWidget;
class UiServices;

// dialogOwner: the main window, which owns the dialogs and the message boxes. The dialogs ask for
// the document, then for the copy's name (NAME-unicode beside it, of the document's type); the
// document itself, or a file open as a document (`isOpenDocument`), is never written. A run
// cancelled writes nothing. At the end a message tells the runs and words converted and lists
// the places to check. The converted text is set in `unicodeFont`; codes that stand for two
// letters are read as the judge that `judge` gives says, once the document has been read (none:
// the plain reading). True when the copy was written.
bool ConvertLegacyDocument(UiServices& ui, QWidget* dialogOwner, const QString& unicodeFont,
                           const std::function<bool(const QString&)>& isOpenDocument,
                           const std::function<tamberlo::WordJudge()>& judge = {});
