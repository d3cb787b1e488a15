// Finding and replacing in a document's input: the work behind the Replace dialog. A search text
// with Odia in it is looked for in the Odia of the input and stands for the Roman span that
// gives the match.
#pragma once

#include <QString>
#include <optional>

#include "OdiaSearch.h"

class frmNotePad;

// The first match at or after input position `from`, as a span of the input.
std::optional<TextSpan> findInInput(frmNotePad& window, const QString& needle, bool matchCase, int from);

// Selects a match in the input pane and the Odia it gives in the output pane.
void selectMatch(frmNotePad& window, const TextSpan& match);

// Replaces every match, as one step of Undo; gives how many were replaced.
int replaceAllInInput(frmNotePad& window, const QString& needle, const QString& replacement, bool matchCase);
