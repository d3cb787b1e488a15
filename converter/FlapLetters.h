// The flapped letters ଡ଼ and ଢ଼, which the legacy font cannot draw. In the Unicode rendering the
// normalisation writes them as marker characters that the scan takes for consonant letters.
#pragma once

#include <array>
#include <span>

#include "Normalisation.h"

namespace tamberlo {

// Noncharacters, which Unicode keeps for a program's internal use: typed text has no reason to
// hold them (if it does, the Unicode rendering reads them as these letters).
inline constexpr char16_t kFlapDaMarker = u'\uFDD0';   // ଡ଼
inline constexpr char16_t kFlapDhaMarker = u'\uFDD1';  // ଢ଼

// The steps that read ".Dh"/"Dh." and ".D"/"D." as these letters, in place of the legacy steps
// with the same find text (which give the copied "Z" and the letter of କ୍ଷ).
inline constexpr std::array<NormalisationStep, 4> kFlapLetterSteps = {{
    {u".Dh", u"\uFDD1", NormalisationStep::Always},
    {u".D", u"\uFDD0", NormalisationStep::Always},
    {u"Dh.", u"\uFDD1", NormalisationStep::Always},
    {u"D.", u"\uFDD0", NormalisationStep::Always},
}};

// The normalisation of the Unicode rendering: the legacy steps in the same order, with the
// flap-letter steps put in place.
std::span<const NormalisationStep, kNormalisationStepCount> unicodeNormalisationSteps();

}  // namespace tamberlo
