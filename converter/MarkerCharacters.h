// The marker characters the renderings write into a working line: the flapped letters ଡ଼ and
// ଢ଼ (which the legacy font cannot draw; the Unicode rendering's normalisation writes them as
// markers that its scan takes for consonant letters), the escape of a literal input character,
// and the typed word end; and the Unicode rendering's normalisation steps that write the flaps.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "Normalisation.h"

namespace tamberlo {

// Noncharacters, which Unicode keeps for a program's internal use. Input may still hold them,
// so before a rendering normalises a line, markInput (InputMarks.h) writes every input
// character of this range as kLiteralMarker followed by the character: in the working line a
// marker on its own can only come from the rendering itself, and no input collides with one.
inline constexpr char16_t kFlapDaMarker = u'\uFDD0';   // ଡ଼
inline constexpr char16_t kFlapDhaMarker = u'\uFDD1';  // ଢ଼
inline constexpr char16_t kLiteralMarker = u'\uFDD2';  // the next unit is input, copied as it is
inline constexpr char16_t kFirstMarker = kFlapDaMarker;
inline constexpr char16_t kTypedWordEnd = u'\uFDD3';  // kWordEndMarker (InputMarks.h) as typed
inline constexpr char16_t kLastMarker = kTypedWordEnd;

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
