// The lexicon as the judge of legacy codes that stand for two letters (ଡ଼ or କ୍ଷ, ଢ଼ or ଣ and a
// vowel): a reading is a word when the spell check knows it from the lexicon alone.
#pragma once

#include <memory>
#include <string>

#include "LegacyWordChoice.h"

namespace tamberlo::suggest {

class Lexicon;

// The judge over `lexicon`, which it keeps alive; none for a null lexicon. It only reads the
// lexicon, so that it may judge on a worker thread while suggestions use the same lexicon.
WordJudge lexiconJudge(std::shared_ptr<const Lexicon> lexicon);

// The judge over the lexicon at `path`; none, and the reason in `error`, when it cannot be loaded.
WordJudge lexiconJudgeFromFile(const std::string& path, std::string& error);

}  // namespace tamberlo::suggest
