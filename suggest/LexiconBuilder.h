// Making the compiled lexicon from word lists: each word normalised to the form the Unicode
// rendering writes and kept only when the scheme spells it exactly (its Roman spelling converts
// back to it), then all of them written in the layout of LexiconFormat.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamberlo {
class clsOriya;
}

namespace tamberlo::suggest {

struct LexiconWord {
    std::u16string odia;  // normalised (normaliseOdiaWord)
    std::string roman;    // its exact Roman spelling
    std::uint32_t rank = 0;  // 1 for the most frequent; 0 when unknown
};

// The word in the form the lexicon keeps and compares words in: the Unicode rendering's NFC, no
// ZWNJ or ZWJ, ଵ as ୱ, the nukta letters as letter + nukta, and the ya-phala as virama + ଯ
// (comparableOdia; the rendering writes virama + ୟ after some letters, the same ya-phala). Empty
// when it holds anything but Odia letters and signs, or does not begin with a letter.
std::u16string normaliseOdiaWord(std::u16string_view raw);

// The normalised word with its exact Roman spelling, or nothing when the scheme cannot spell it.
std::optional<LexiconWord> spellWord(const clsOriya& engine, std::u16string_view raw,
                                     std::uint32_t rank = 0);

// The file's bytes. Equal words are merged, keeping the better rank.
std::string compileLexicon(std::vector<LexiconWord> words);

}  // namespace tamberlo::suggest
