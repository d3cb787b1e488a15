// The common endings of Odia words (case endings, plural and classifier endings, postpositions
// written together, verb endings), with which the lexicon's words make forms it does not list.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tamberlo::suggest {

struct Ending {
    std::u16string_view odia;
    std::string keys[3];  // the loose keys of the ending alone, by KeyStrength (LooseKeys.h)
    bool startsWithSign;  // begins with a vowel sign: joins only a stem ending in a consonant
};

// Longest first, so that the first ending a word ends with is its longest.
std::span<const Ending> commonEndings();

// Whether `stem` + `ending` is a form the endings make (the stem ends in a consonant where the
// ending begins with a vowel sign).
bool joins(std::u16string_view stem, const Ending& ending);

}  // namespace tamberlo::suggest
