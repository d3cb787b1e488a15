#include "MarkerCharacters.h"

namespace tamberlo {

std::span<const NormalisationStep, kNormalisationStepCount> unicodeNormalisationSteps() {
    // Built from the legacy list on first use, so the two can only differ in these steps.
    static const std::array<NormalisationStep, kNormalisationStepCount> steps = [] {
        std::array<NormalisationStep, kNormalisationStepCount> s = kNormalisationSteps;
        for (NormalisationStep& step : s) {
            for (const NormalisationStep& flap : kFlapLetterSteps) {
                if (step.find == flap.find) step = flap;
            }
        }
        return s;
    }();
    return steps;
}

}  // namespace tamberlo
