/*
 * Produces repeatable pseudo-random text: an mt19937 seeded by the caller picks each line's word
 * count and words from a fixed list, so the same seed and byte count always give the same lines.
 */
#include "BenchText.h"

#include <random>

namespace tamberlo::bench {

std::vector<std::u16string> phoneticLines(std::size_t bytes, unsigned seed) {
    static const char* const kWords[] = {
        "eThaare", "lekhantu", "o.Diaa", "bhaashaa", "aamara", "gaa.n", "pa.Dhibaa", "kathaa",
        "sundara", "prakRiti", "nadii", "pAhADa", "jaNe", "chhaatra", "bidyaLaya", "swaadhiina",
        "kShetra", "mandira", "jagannaatha", "puruShottama", "aakaasha", "samudra", "ba.DhiAa",
        "kRiShNa", "raama", "ka.nsa", "sha.nkara", "ghara", "dhana", "bhaaratara", "ki",
        "ebe", "se", "mu.N", "tume", "aapaNa", "ThaakuraghaRa", "dushTa", "ChhaaTa", "|"};
    std::mt19937 rng(seed);
    std::vector<std::u16string> lines;
    std::size_t total = 0;
    while (total < bytes) {
        std::u16string line;
        // Between 4 and 11 words a line.
        const int words = 4 + static_cast<int>(rng() % 8);
        for (int w = 0; w < words; ++w) {
            if (w) line.push_back(u' ');
            // The words are ASCII, so each char widens directly to one UTF-16 unit.
            for (const char* p = kWords[rng() % std::size(kWords)]; *p; ++p) line.push_back(*p);
        }
        // The 2 counts the CR LF. The loop stops once the total reaches `bytes`, so the last line
        // may overshoot it, and 0 gives no lines.
        total += line.size() + 2;
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace tamberlo::bench
