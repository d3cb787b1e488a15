// tamberlo-convert as a whole: options, inputs, conversion, output and exit status.
#pragma once

#include <string>
#include <vector>

namespace tamberlo::cli {

// args without the program name. Returns the exit status: 0 success, 1 a file could not be
// read or written or a character had no code, 2 a bad command line.
int runConvert(const std::vector<std::string>& args);

}  // namespace tamberlo::cli
