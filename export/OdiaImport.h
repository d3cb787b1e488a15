// Existing Odia text brought in as Roman input, so that it can be edited: Unicode Odia through
// unicodeToRoman, text in the legacy font's codes through legacyToUnicode first. Which of the two
// a text is, its content tells: any character of the Odia block means Unicode, else legacy codes.
#pragma once

#include <QByteArray>
#include <QString>

namespace tamberlo {
class clsOriya;
}
class frmNotePad;

bool holdsUnicodeOdia(const QString& text);

// The Roman input for a text (lines ended by CR LF, LF or CR), its lines joined by CR LF as the
// panes hold them. `engine`: the document's converter, whose settings the result is checked with.
QString romanFromOdiaText(const tamberlo::clsOriya& engine, const QString& text);

// The Roman input for a file's bytes: UTF-8 or, failing that, Windows-1252, as files are read.
QString romanFromOdiaFile(const tamberlo::clsOriya& engine, const QByteArray& bytes);

// Edit > Paste Odia as Roman: the clipboard's Odia as Roman input at the caret of the window's
// input pane, in place of its selection, whichever pane has the focus. Nothing without text.
void PasteOdiaAsRoman(frmNotePad* window);
