// The word suggestions as the editor asks for them: one list of five for one word typed by ear,
// timed word by word over 2,000 words, five times: the median, 99th percentile and worst of each
// word's best time (so that a moment the shared machine gave to others does not count as the
// word's), and the worst single time, in microseconds; the
// spell check of one word; and loading the lexicon, as the editor does on a thread at start.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "Lexicon.h"
#include "LexiconFile.h"
#include "LooseSpelling.h"
#include "SpellCheck.h"
#include "Suggester.h"
#include "TextDecoding.h"
#include "clsOriya.h"

using namespace tamberlo;
using namespace tamberlo::suggest;

namespace {

struct Fixture {
    std::unique_ptr<Lexicon> lexicon;
    clsOriya engine;
    std::vector<std::u16string> typed;  // by ear
    std::vector<std::u16string> words;  // Odia

    Fixture() {
        std::string error;
        lexicon = loadLexicon(TAMBERLO_LEXICON, error);
        if (!lexicon) throw std::runtime_error(error);
        engine.init();
        std::mt19937 random(7);
        for (std::uint32_t w = 0; w < lexicon->size(); w += lexicon->size() / 2000) {
            const std::string t = bench::looseSpelling(lexicon->odia(w), random);
            typed.emplace_back(t.begin(), t.end());
            words.emplace_back(lexicon->odia(w));
        }
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_SuggestOneWord(benchmark::State& state) {
    Fixture& f = fixture();
    const Suggester suggester(f.engine, f.lexicon.get());
    std::vector<double> best(f.typed.size(), 1e300);
    double worstSingle = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < f.typed.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(suggester.suggest(f.typed[i], 5));
            const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            best[i] = std::min(best[i], us);
            worstSingle = std::max(worstSingle, us);
        }
    }
    std::sort(best.begin(), best.end());
    state.counters["median_us"] = best[best.size() / 2];
    state.counters["p99_us"] = best[best.size() * 99 / 100];
    state.counters["worst_us"] = best.back();
    state.counters["worst_single_us"] = worstSingle;
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * f.typed.size()));
}
BENCHMARK(BM_SuggestOneWord)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SpellCheckOneWord(benchmark::State& state) {
    Fixture& f = fixture();
    const SpellChecker checker(*f.lexicon);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(checker.isKnown(f.words[i]));
        if (++i == f.words.size()) i = 0;
    }
}
BENCHMARK(BM_SpellCheckOneWord);

void BM_LoadLexicon(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string error;
        const auto lexicon = loadLexicon(TAMBERLO_LEXICON, error);
        if (!lexicon) state.SkipWithError(error.c_str());
        bytes = lexicon ? lexicon->memoryBytes() : 0;
    }
    state.counters["MB_held"] = static_cast<double>(bytes) / 1048576.0;
}
BENCHMARK(BM_LoadLexicon)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
