// tamberlo-convert on .docx and .odt documents: an input is taken for a document by its
// content, and binary input that is neither text nor a document is refused.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Options.h"

namespace tamberlo::cli {

// The exit status when the inputs hold a document or a binary file (which is then refused),
// before any output is opened; nothing when they are text, for the line-by-line conversion.
std::optional<int> convertDocumentInputs(const Options& options, const std::vector<std::string>& inputs);

}  // namespace tamberlo::cli
