// Loading the compiled lexicon from its file, with a message a person can act on when the file
// is missing or damaged.
#pragma once

#include <memory>
#include <string>

#include "Lexicon.h"

namespace tamberlo::suggest {

// The file's name in the data folder.
inline constexpr const char* kLexiconFileName = "odia-words.lex";

// Null and a message ("cannot read the word list FILE: reason", "the word list FILE is
// damaged: ...") when the file cannot be used.
std::unique_ptr<Lexicon> loadLexicon(const std::string& path, std::string& error);

// Where a program in `programFolder` finds the lexicon: ../share/tamberlo beside it, both in
// the build tree and once installed.
std::string lexiconPathFor(const std::string& programFolder);

}  // namespace tamberlo::suggest
