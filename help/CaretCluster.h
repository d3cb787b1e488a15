// What the user is building at the caret: the consonant cluster that ends there (or the
// syllable a vowel has just completed), as typed, and what it gives. Computed with the engine
// from the text before the caret, so it costs a few scans of a short tail per caret move.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "GlyphString.h"
#include "clsOriya.h"

namespace tamberlo {

struct CaretCluster {
    std::u16string typed;  // the Roman letters as typed
    bool building = false;  // a cluster still waiting for its vowel
    std::u16string odia;   // Unicode Odia; a cluster being built is shown with its "a"
    GlyphString legacy;    // the same in the legacy font's codes
};

// How much of the line before the caret the cluster is read from: the normalisation looks only a
// few characters around each rewrite, so a short tail reads as the whole line does at its end.
// A cluster longer than this is shown cut.
inline constexpr std::size_t kCaretContext = 32;

// `before` is the caret's line up to the caret. Nothing when the text there ends in anything
// but a cluster or a syllable (a space, a digit, a sign, a vowel on its own).
std::optional<CaretCluster> clusterAtCaret(const clsOriya& converter, clsOriya::Rendering rendering,
                                           std::u16string_view before);

}  // namespace tamberlo
