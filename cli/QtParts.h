// The parts of tamberlo-convert built on Qt as the conversion reaches them: only the program
// with the Qt parts (QtMain.cpp) links this.
#pragma once

#include "ConvertCommand.h"

namespace tamberlo::cli {

QtParts qtParts();

}  // namespace tamberlo::cli
