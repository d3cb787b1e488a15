// The Odia words of one line as both panes show it: each word of the line's Unicode conversion,
// with the Roman word in the input that writes it and the place where the output pane shows it
// (in the Unicode view the word itself; in the legacy view the glyph codes of its word).
#pragma once

#include <QString>
#include <QStringView>
#include <vector>

#include "RomanWords.h"

struct OutputWord {
    QString odia;     // in Unicode Odia
    LineSpan roman;   // in the input line; empty when the line's words cannot be matched
    LineSpan shown;   // in the output pane's line; empty when they cannot be matched
};

// `roman`: an input line; `unicode`: its Unicode conversion; `shown`: the output pane's line for
// it (a space, then the conversion in the view's rendering), which is `unicode` itself when
// `shownIsUnicode`. The conversion keeps the line's spaces, so the words are matched between the
// three texts space by space; in the legacy view a stretch between spaces that holds several
// Odia words (joined by punctuation) is shown as one, and each of its words takes all of it.
std::vector<OutputWord> outputWords(QStringView roman, QStringView unicode, QStringView shown, bool shownIsUnicode);

// The word whose place in the output line holds or touches `position`, or null.
const OutputWord* outputWordAt(const std::vector<OutputWord>& words, int position);
