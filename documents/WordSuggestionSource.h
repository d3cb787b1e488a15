// What the word suggestions of every document window share: the engine, the lexicon (loaded on
// a thread of its own, so that it never delays the first window) and the user's accepted words.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "LegacyWordChoice.h"
#include "SpellCheck.h"
#include "Suggester.h"
#include "UserWords.h"

namespace tamberlo {
class clsOriya;
namespace suggest {
class Lexicon;
}
}  // namespace tamberlo

// Where the user's words are kept between runs.
struct UserWordsStore {
    // The list's text ("" when there is none yet); nothing, and the reason, when a list is there
    // but cannot be read; it is then never written over.
    std::function<std::optional<std::string>(QString& error)> read;
    // Writes the whole list; false and the reason when it cannot.
    std::function<bool(const std::string& text, QString& error)> write;
};

class WordSuggestionSource : public QObject {
    Q_OBJECT
public:
    // Starts loading the lexicon at `lexiconPath` and the user's words from `store` (without a
    // store they are kept for this run only).
    explicit WordSuggestionSource(const std::string& lexiconPath, UserWordsStore store = {});
    ~WordSuggestionSource();
    WordSuggestionSource(const WordSuggestionSource&) = delete;
    WordSuggestionSource& operator=(const WordSuggestionSource&) = delete;

    // The suggester, or null while the lexicon is loading or when it could not be loaded.
    const tamberlo::suggest::Suggester* suggester();
    // The spell check (the lexicon and the user's words), null as the suggester is.
    const tamberlo::suggest::SpellChecker* spellChecker();
    // Whether the spell check knows an Odia word; every word counts as known while there is no
    // spell check. Answers are kept until the user's words change, as words repeat in a text.
    bool knows(const QString& odia);
    // Why the lexicon could not be loaded ("" while loading or once loaded).
    QString error();
    // Whether loading has ended, well or not.
    bool ready();
    // The judge of legacy codes that stand for two letters (ଡ଼ or କ୍ଷ, ଢ଼ or ଣ and a vowel) over
    // the lexicon, as tamberlo-convert judges them; it waits for the lexicon to load. None when
    // the lexicon could not be loaded. The judge may be used on another thread.
    tamberlo::WordJudge legacyCodeJudge();

    // Receives, once each, what keeps the suggestions from working (a missing or damaged
    // lexicon) or the user's words from being kept, as a message for the user.
    void setReporter(std::function<void(const QString&)> report) { report_ = std::move(report); }

    const tamberlo::suggest::UserWords& userWords() const { return userWords_; }
    // Adds a word the user accepted to the user's words and writes the list again: the list as
    // it is now on disk (the user may have edited it) with the word added.
    void remember(std::u16string_view odia);

    // The list as it is now on disk, or nothing and the reason when it cannot be read.
    std::optional<tamberlo::suggest::UserWords> readUserWords(QString& error);
    // Writes `list` as the user's words (atomically) and takes it; false and the reason when it
    // cannot be written, and nothing changes.
    bool writeUserWords(const tamberlo::suggest::UserWords& list, QString& error);
    // Waits for the lexicon and the user's words to be loaded.
    void finishLoading();

signals:
    // Loading has ended, well or not.
    void loaded();
    // The user's words changed (a word accepted or added, or the list edited).
    void userWordsChanged();

private:
    struct Loaded;
    void settle();
    // Tells the user, once a run, that the own words cannot be written.
    void reportKeepFailure(const QString& error);
    // The own words changed: told to the panes, and the spell check's memory starts again.
    void userWordsTaken();

    std::future<std::shared_ptr<Loaded>> loading_;
    std::shared_ptr<Loaded> loaded_;
    bool settled_ = false;
    std::function<void(const QString&)> report_;
    UserWordsStore store_;
    bool userWordsReadable_ = false;  // the list was read, so writing it loses nothing
    bool writeReported_ = false;
    tamberlo::suggest::UserWords userWords_;
    std::unique_ptr<tamberlo::suggest::Suggester> suggester_;
    tamberlo::WordJudge judge_;
    std::unique_ptr<tamberlo::suggest::SpellChecker> spellChecker_;
    QHash<QString, bool> known_;
};

// The lexicon beside the running program (../share/tamberlo, in the build tree and installed).
std::string installedLexiconPath();
