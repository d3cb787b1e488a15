// What the word suggestions of every document window share: the engine, the lexicon (loaded on
// a thread of its own, so that it never delays the first window) and the user's accepted words.
#pragma once

#include <QString>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "Suggester.h"
#include "UserWords.h"

namespace tamberlo {
class clsOriya;
namespace suggest {
class Lexicon;
}
}  // namespace tamberlo

class WordSuggestionSource {
public:
    // Starts loading the lexicon at `lexiconPath`.
    explicit WordSuggestionSource(const std::string& lexiconPath);
    ~WordSuggestionSource();
    WordSuggestionSource(const WordSuggestionSource&) = delete;
    WordSuggestionSource& operator=(const WordSuggestionSource&) = delete;

    // The suggester, or null while the lexicon is loading or when it could not be loaded.
    const tamberlo::suggest::Suggester* suggester();
    // Why the lexicon could not be loaded ("" while loading or once loaded).
    QString error();
    // Whether loading has ended, well or not.
    bool ready();

    // Receives, once each, what keeps the suggestions from working (a missing or damaged
    // lexicon), as a message for the user.
    void setReporter(std::function<void(const QString&)> report) { report_ = std::move(report); }

    tamberlo::suggest::UserWords& userWords() { return userWords_; }

private:
    struct Loaded;
    void settle();

    std::future<std::shared_ptr<Loaded>> loading_;
    std::shared_ptr<Loaded> loaded_;
    bool settled_ = false;
    std::function<void(const QString&)> report_;
    tamberlo::suggest::UserWords userWords_;
    std::unique_ptr<tamberlo::suggest::Suggester> suggester_;
};

// The lexicon beside the running program (../share/tamberlo, in the build tree and installed).
std::string installedLexiconPath();
