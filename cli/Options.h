// The command line of tamberlo-convert and its usage text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "OutputEncoding.h"

namespace tamberlo::cli {

struct Options {
    OutputForm form;
    std::optional<std::string> output;  // none: standard output
    std::vector<std::string> files;     // as given; "-" is standard input
    bool help = false;
    bool version = false;
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line is good
};

// args without the program name. A later -o or --to overrides an earlier one.
ParsedOptions parseOptions(const std::vector<std::string>& args);

const std::string& usageText();

}  // namespace tamberlo::cli
