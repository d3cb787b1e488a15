// tamberlo-convert --suggest and --check: the suggestion engine and the spell check on files
// and pipes, with the lexicon installed with the program (the user's own words are not used).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "LegacyWordChoice.h"
#include "Options.h"

namespace tamberlo::cli {

// Writes into `out` (handed on in pieces through `flush`); reports on standard error. Returns
// the exit status.
int runWordCommand(const Options& options, std::string& out, const std::function<void()>& flush);

// The lexicon's file: --lexicon, or the one installed beside the program.
std::string lexiconPath(const Options& options);

// The judge of legacy codes that stand for two letters over that lexicon; none, and the plain
// reading of the codes, when it cannot be loaded.
WordJudge lexiconJudge(const Options& options);

}  // namespace tamberlo::cli
