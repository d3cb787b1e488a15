// Existing Odia text brought in as Roman input, so that it can be edited: Unicode Odia through
// unicodeToRoman, text in the legacy font's codes into Unicode first. Which of the two a text is,
// its content tells: any character of the Odia block means Unicode, else legacy codes. Codes
// that stand for two letters are read as the word list says (`judge`), as tamberlo-convert does.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "LegacyWordChoice.h"

namespace tamberlo {
class clsOriya;
}
class frmNotePad;

bool holdsUnicodeOdia(const QString& text);

// The Roman input for a text (lines ended by CR LF, LF or CR), its lines joined by CR LF as the
// panes hold them. `engine`: the document's converter, whose settings the result is checked with.
// With a judge, `placesToCheck` (if given) receives the words whose codes the word list could
// not settle, as "line N: WORD (why)"; without one nothing is listed.
QString romanFromOdiaText(const tamberlo::clsOriya& engine, const QString& text,
                          const tamberlo::WordJudge& judge = {}, QStringList* placesToCheck = nullptr);

// The Roman input for a file's bytes: UTF-8 or, failing that, Windows-1252, as files are read.
QString romanFromOdiaFile(const tamberlo::clsOriya& engine, const QByteArray& bytes,
                          const tamberlo::WordJudge& judge = {}, QStringList* placesToCheck = nullptr);

// The message that lists the places to check of an imported file, at most kPlacesShown of them.
QString importedPlacesMessage(const QString& fileName, const QStringList& placesToCheck);

// The places a closing message lists; the rest are counted.
inline constexpr int kPlacesShown = 20;
// `places` cut to kPlacesShown, with a last line that counts the rest.
QStringList shownPlaces(const QStringList& places);

// Edit > Paste Odia as Roman: the clipboard's Odia as Roman input at the caret of the window's
// input pane, in place of its selection, whichever pane has the focus. Nothing without text.
void PasteOdiaAsRoman(frmNotePad* window, const tamberlo::WordJudge& judge = {});
