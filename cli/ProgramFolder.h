// The folder tamberlo-convert runs from, through /proc/self/exe: what it finds beside it (the
// lexicon, the program with the Qt parts) is looked for there, never on PATH or in the current
// folder.
#pragma once

#include <string>

namespace tamberlo::cli {

// The folder of tamberlo-convert: the running program's, or "." when the system does not tell it.
// tamberlo-convert-qt, which lives elsewhere, names the folder of the tamberlo-convert that started it.
std::string programFolder();
void setProgramFolder(std::string folder);

}  // namespace tamberlo::cli
