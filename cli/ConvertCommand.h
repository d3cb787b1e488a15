// tamberlo-convert as a whole: options, inputs, conversion, output and exit status.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Options.h"
#include "PageSink.h"

namespace tamberlo::cli {

// The parts built on Qt: whole documents, and the pages of --to html|pdf. The text conversion
// reaches them only through these, so that the program that converts text loads no Qt.
struct QtParts {
    // The exit status when the inputs hold a document or a binary file (which is then refused),
    // before any output is opened; nothing when they are text.
    std::function<std::optional<int>(const Options&, const std::vector<std::string>& inputs)> documents;
    // The writer of a page (`page`: one of pageTargets()) for these inputs, made before any
    // output is opened.
    std::function<std::unique_ptr<PageSink>(const std::string& page, const std::vector<std::string>& inputs,
                                            bool odiaDigits)>
        pages;
};

// args without the program name. Returns the exit status: 0 success, 1 a file could not be
// read or written or a character had no code, 2 a bad command line.
int runConvert(const std::vector<std::string>& args, const QtParts& parts);

// main(): runConvert with the program's arguments, reporting what escapes it.
int convertMain(int argc, char* argv[], const QtParts& parts);

}  // namespace tamberlo::cli
