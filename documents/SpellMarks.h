// The spell check of a document window (Options > Check Spelling): the words of the output pane
// that the spell check does not know are underlined with a wavy red line, in the Unicode view
// and in the legacy view. Only the lines in view are checked, when they are painted, and a
// line's marks are kept until its text, the view or the user's words change, so typing in a
// long document checks a line or two.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "OutputWords.h"

class QTextBlock;
class WordSuggestionSource;
class frmNotePad;

class SpellMarks : public QObject {
    Q_OBJECT
public:
    SpellMarks(frmNotePad* window, WordSuggestionSource& source, QObject* parent = nullptr);

    bool isOn() const { return on_; }
    void setOn(bool on);

    // The stretches of output line `block` underlined (empty while the check is off).
    std::vector<LineSpan> marks(const QTextBlock& outputBlock);
    // The words of output line `line` with their Roman words and places in both panes.
    std::vector<OutputWord> wordsOfLine(int line) const;
    // Whether the spell check flags a word (never while the check is off).
    bool flags(const QString& odia) const;

    // How many lines were checked (not taken from what was kept), for the tests and the benches.
    int checkedLines() const { return checkedLines_; }

private:
    void recheck();

    frmNotePad* window_;
    WordSuggestionSource& source_;
    bool on_ = false;
    int generation_ = 0;  // marks kept from an older generation are stale
    int checkedLines_ = 0;
};
