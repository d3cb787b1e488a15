/*
 * Loads the lexicon, puts a spell checker over it with compounds off, and returns a callable that
 * asks the checker whether a word is known. When loading fails, it returns an empty judge.
 */
#include "LexiconJudge.h"

#include <memory>

#include "Lexicon.h"
#include "LexiconFile.h"
#include "SpellCheck.h"
#include "WordCommands.h"

namespace tamberlo::cli {

WordJudge lexiconJudge(const Options& options) {
    struct Judge {
        std::unique_ptr<suggest::Lexicon> lexicon;
        std::unique_ptr<suggest::SpellChecker> checker;
    };
    std::string error;
    // Shared, so that the returned callable and every copy of it keep the lexicon and the checker
    // alive.
    auto judge = std::make_shared<Judge>();
    judge->lexicon = suggest::loadLexicon(lexiconPath(options), error);
    if (!judge->lexicon) return {};
    judge->checker = std::make_unique<suggest::SpellChecker>(*judge->lexicon);
    // Two listed words run together would make nearly any reading a word.
    judge->checker->setCompounds(false);
    return [judge](std::u16string_view word) { return judge->checker->isKnown(word); };
}

}  // namespace tamberlo::cli
