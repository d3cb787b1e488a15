// The page targets of --to, read from the editor's table of export formats: those made of
// Unicode Odia, but for the ones the conversion itself writes (legacy, unicode).
#pragma once

#include <vector>

#include "Options.h"

namespace tamberlo::cli {

std::vector<PageTarget> exportPageTargets();

}  // namespace tamberlo::cli
