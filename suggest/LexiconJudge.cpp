#include "LexiconJudge.h"

#include "Lexicon.h"
#include "LexiconFile.h"
#include "SpellCheck.h"

namespace tamberlo::suggest {

WordJudge lexiconJudge(std::shared_ptr<const Lexicon> lexicon) {
    if (!lexicon) return {};
    struct Judge {
        std::shared_ptr<const Lexicon> lexicon;
        SpellChecker checker;
    };
    auto judge = std::make_shared<Judge>(Judge{lexicon, SpellChecker(*lexicon)});
    // Two listed words run together would make nearly any reading a word.
    judge->checker.setCompounds(false);
    return [judge](std::u16string_view word) { return judge->checker.isKnown(word); };
}

WordJudge lexiconJudgeFromFile(const std::string& path, std::string& error) {
    return lexiconJudge(loadLexicon(path, error));
}

}  // namespace tamberlo::suggest
