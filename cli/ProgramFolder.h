// The folder tamberlo-convert runs from, through /proc/self/exe: what it finds beside it (the
// lexicon, the program with the Qt parts) is looked for there, never on PATH or in the current
// folder.
#pragma once

#include <string>

namespace tamberlo::cli {

// The folder of the running program, or "." when the system does not tell it.
std::string programFolder();

}  // namespace tamberlo::cli
