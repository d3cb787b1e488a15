// Words typed by ear for the --suggest benchmark (bench/suggest-bench.sh): the lexicon's words
// in the loose spellings of LooseSpelling.h, one a line, over and over until COUNT lines.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "Lexicon.h"
#include "LexiconFile.h"
#include "LooseSpelling.h"

int main(int argc, char* argv[]) {
    const long count = argc > 1 ? std::atol(argv[1]) : 200000;
    std::string error;
    const auto lexicon = tamberlo::suggest::loadLexicon(TAMBERLO_LEXICON, error);
    if (!lexicon) {
        std::fprintf(stderr, "generate_loose_words: %s\n", error.c_str());
        return 1;
    }
    std::mt19937 random(11);
    std::uniform_int_distribution<std::uint32_t> pick(0, lexicon->size() - 1);
    for (long i = 0; i < count; ++i) {
        const std::string typed = tamberlo::bench::looseSpelling(lexicon->odia(pick(random)), random);
        std::printf("%s\n", typed.c_str());
    }
    return 0;
}
