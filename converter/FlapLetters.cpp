/*
 * Prepares input for the Unicode rendering. The normalisation steps are the legacy steps with each
 * flap-letter step swapped in. markUnicodeInput escapes any marker characters found in the input
 * and replaces a colon that sits between digits.
 */
#include "FlapLetters.h"

namespace tamberlo {

std::span<const NormalisationStep, kNormalisationStepCount> unicodeNormalisationSteps() {
    // Built from the legacy list on first use, so the two can only differ in these steps.
    static const std::array<NormalisationStep, kNormalisationStepCount> steps = [] {
        // Each legacy step whose find text equals a flap step's is replaced in place, so the order
        // of the steps is kept.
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

namespace {

bool isDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'\u0B66' && c <= u'\u0B6F');
}

}  // namespace

void markUnicodeInput(std::u16string_view input, std::u16string& line) {
    line.clear();
    line.reserve(input.size());
    const std::size_t n = input.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t c = input[i];
        // A marker character typed in the input is written after kLiteralMarker so it is kept
        // apart from markers the code adds.
        if (c >= kFirstMarker && c <= kLastMarker) {
            line.push_back(kLiteralMarker);
            line.push_back(c);
        } else if (c == u':' && i > 0 && i + 1 < n && isDigit(input[i - 1]) &&
                   isDigit(input[i + 1])) {
            // Only a colon with a digit on both sides counts, either ASCII or Odia, as in "10:30";
            // a colon at the start or end of the line is copied unchanged.
            line.push_back(kColonMarker);
        } else {
            line.push_back(c);
        }
    }
}

}  // namespace tamberlo
