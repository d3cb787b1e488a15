// The lexicon as the judge of legacy codes that stand for two letters (ଡ଼ or କ୍ଷ, ଢ଼ or ଣ and a
// vowel): a reading is a word when the spell check knows it.
#pragma once

#include "LegacyWordChoice.h"
#include "Options.h"

namespace tamberlo::cli {

// The judge over the lexicon installed with the program (or --lexicon); none, and the plain
// reading of the codes, when it cannot be loaded.
WordJudge lexiconJudge(const Options& options);

}  // namespace tamberlo::cli
