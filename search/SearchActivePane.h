// The search over the focused pane of the active document window.
#pragma once

#include <QString>

struct SearchState;
class UiServices;
class QWidget;
class frmNotePad;

// Searches the pane that has, or last had, the focus in `activeDocument` (also while one of its
// size bars has the focus) for the state's text, in its direction, and selects the match;
// otherwise tells the user, in a message box over `messageParent`, and leaves the selection as
// it was. Does nothing without a document window. A character is a code point: the step of one
// character from the caret passes a surrogate pair whole, and case folding never splits one.
// Odia text is looked for in the Odia of the input from the input pane's caret, whichever pane
// has the focus, and a match is selected in both panes (see OdiaSearch.h).
void SearchActivePane(SearchState& state, frmNotePad* activeDocument, UiServices& ui,
                      QWidget* messageParent);

// Upper-cases character by character with the simple case mapping, so that every position keeps
// its place ("\u00DF", a glyph code of the output pane, stays one character).
QString upperCasePerCharacter(const QString& text);

// The 1-based position of the match, or 0: downwards the first match at 0-based index iStart or
// after; upwards the last one that begins two characters before iStart or earlier.
int findMatch(const QString& haystack, const QString& needle, int iStart, int direction);

// The search text as the not-found message shows it: on one line (each line break a space), at
// most its first 60 characters, and "..." after them when it is longer.
QString shownSearchText(const QString& text);

struct TextSpan;
class OdiaTextMap;
// Selects in the output pane the Odia that the input span gives (in either view).
void selectOutputOf(frmNotePad& window, const OdiaTextMap& map, const TextSpan& roman);
// Tells the user that the text was not found.
void tellNotFound(const QString& searchText, UiServices& ui, QWidget* messageParent);
