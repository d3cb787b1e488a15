// What the output pane must show for an input text: the reference every live update is
// compared with.
#pragma once

#include <QString>

#include "EngineText.h"

inline QString convertedOutput(const QString& input, bool unicode = false) {
    static tamberlo::clsOriya converter;
    if (converter.GlyphCount() == 0) converter.init();
    return LiveOutput::convertWhole(input, lineConverter(converter, unicode));
}
