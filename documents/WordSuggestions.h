// The word suggestions of an input pane: while the user types a Roman word, a small list of Odia
// words for it shows under the word without taking the focus. Tab accepts the highlighted entry,
// Alt+1 ... Alt+5 or a click accepts an entry, Up and Down move the highlight, Esc hides the
// list; every other key types as usual and closes it. Accepting replaces the typed word with the
// exact spelling of the chosen word, as one step that one Undo takes back. Nothing is replaced
// unless the user accepts.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "Suggester.h"

class QFrame;
class QLabel;
class TextPane;
class WordSuggestionSource;

class WordSuggestions : public QObject {
    Q_OBJECT
public:
    static constexpr int kEntries = 5;

    WordSuggestions(TextPane* pane, WordSuggestionSource& source, QObject* parent = nullptr);
    ~WordSuggestions() override;

    // Whether the list shows by itself as the user types (Options > Word Suggestions). Turning
    // it off hides a list that shows.
    void setAsYouType(bool on);
    bool asYouType() const { return asYouType_; }

    bool isShown() const;
    // The entries shown (empty when hidden) and the highlighted one.
    const std::vector<tamberlo::suggest::Suggestion>& entries() const { return entries_; }
    int highlighted() const { return highlighted_; }
    // The list itself, for the window's tests and screenshots.
    QFrame* list() const { return list_; }

    // The list for the whole Roman word the caret is in or at (Ctrl+Space), whether or not the
    // list shows as the user types.
    void showForWordAtCaret();
    // Replaces the word at the caret with entry `index` and hides the list.
    void accept(int index);
    // Replaces the Roman text from `start` to `end` (document positions) with the exact spelling
    // of `chosen`, as accepting an entry does: one Undo gives the text back, and the word is
    // remembered as the user's.
    void replaceWord(int start, int end, const tamberlo::suggest::Suggestion& chosen);
    void hide();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    // Fills the list for the text from wordStart_ to wordEnd_ and shows it.
    void suggestForWord(const tamberlo::suggest::Suggester& suggester);
    void show();
    void highlight(int index);
    // The Roman word that ends at the caret: its start, or -1 when the caret ends none.
    int wordStart() const;

    TextPane* pane_;
    WordSuggestionSource& source_;
    QFrame* list_;
    std::vector<QLabel*> rows_;
    std::vector<tamberlo::suggest::Suggestion> entries_;
    int highlighted_ = 0;
    int wordStart_ = -1;
    int wordEnd_ = -1;
    bool typing_ = false;  // a key that types is being handled
    bool replacing_ = false;
    bool asYouType_ = true;
};
