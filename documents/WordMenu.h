// The context menu of a document window's panes: on a word in either pane, the suggestions for
// that word first (the Odia word and its Roman spelling); choosing one replaces the Roman word as
// accepting it from the list does. On a word the spell check underlines, "Add to My Words" too.
// The panes' own items follow.
#pragma once

#include <QObject>
#include <QPoint>

class QMenu;
class SpellMarks;
class TextPane;
class WordSuggestionSource;
class WordSuggestions;
class frmNotePad;

class WordMenu : public QObject {
    Q_OBJECT
public:
    WordMenu(frmNotePad* window, WordSuggestions& suggestions, SpellMarks& marks, WordSuggestionSource& source,
             QObject* parent = nullptr);

    // The menu for a point of `pane`'s view (a right click there), or for its caret when
    // `atCaret`. The caller owns it.
    QMenu* menuFor(TextPane* pane, QPoint viewportPoint, bool atCaret);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The word of `pane` at a document position: its input line, its Roman word there and the
    // Odia it makes.
    struct Word {
        int line = -1;
        int romanStart = -1;  // document positions in the input pane; -1 without a Roman word
        int romanEnd = -1;
        QString roman;
        QString odia;
    };
    Word wordAt(TextPane* pane, int position) const;
    void addWordItems(QMenu* menu, const Word& word);

    frmNotePad* window_;
    WordSuggestions& suggestions_;
    SpellMarks& marks_;
    WordSuggestionSource& source_;
};
