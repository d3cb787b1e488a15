// The quality of the word suggestions and of the spell check, on words held out from tuning:
// the lexicon's words (every tenth by a hash of the word) typed by ear by the loose-spelling
// generator, the same words typed in the exact scheme, those words taken out of the lexicon
// (so that only stems and endings can find them), and words typed by hand as a new user types
// them (bench/data/typed-by-ear.tsv). Prints top-1 and top-5 rates; `--dev` measures the other
// tenth, the one the weights were tuned on.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "Lexicon.h"
#include "LexiconBuilder.h"
#include "LexiconFile.h"
#include "LooseSpelling.h"
#include "SpellCheck.h"
#include "Suggester.h"
#include "TextDecoding.h"
#include "UnicodeToRoman.h"
#include "clsOriya.h"

using namespace tamberlo;
using namespace tamberlo::suggest;

namespace {

struct Word {
    std::u16string odia;
    std::string roman;
    std::uint32_t rank = 0;
};

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return out;
        start = tab + 1;
    }
}

std::uint32_t hashOf(std::u16string_view w) {
    std::uint32_t h = 2166136261u;
    for (char16_t c : w) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

struct Rates {
    std::size_t total = 0, top1 = 0, top5 = 0;
    void add(const std::vector<Suggestion>& list, std::u16string_view expected) {
        ++total;
        for (std::size_t i = 0; i < list.size() && i < 5; ++i) {
            if (comparableOdia(list[i].odia) == expected) {
                if (i == 0) ++top1;
                ++top5;
                break;
            }
        }
    }
    void print(const char* what) const {
        std::printf("%-58s %6zu words  top-1 %5.1f%%  top-5 %5.1f%%\n", what, total, 100.0 * top1 / total,
                    100.0 * top5 / total);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    bool dev = false;
    RankingWeights weights;
    bool showMisses = false;  // the hand-typed words not in the first place
    bool showMissing = false;  // every 20th word typed that the lexicon does not hold
    for (int i = 1; i < argc; ++i) {
        dev = dev || std::string(argv[i]) == "--dev";
        showMisses = showMisses || std::string(argv[i]) == "--misses";
        showMissing = showMissing || std::string(argv[i]) == "--unlisted";
        // --weights EDIT,CLOSE,WIDE,COMPOSED,EXACT: try other weights (see RankingWeights).
        if (std::string(argv[i]) == "--weights" && i + 1 < argc) {
            std::sscanf(argv[++i], "%lf,%lf,%lf,%lf,%lf", &weights.editCost, &weights.closeKeyBonus,
                        &weights.wideKeyBonus, &weights.composedCost, &weights.exactBonus);
        }
    }
    const std::uint32_t part = dev ? 1 : 0;
    std::string error;
    const auto lexicon = loadLexicon(TAMBERLO_LEXICON, error);
    if (!lexicon) {
        std::fprintf(stderr, "bench_suggest_quality: %s\n", error.c_str());
        return 1;
    }
    std::vector<Word> all, heldOut;
    {
        std::ifstream in(TAMBERLO_LEXICON_LIST);
        std::string line;
        while (std::getline(in, line)) {
            const auto f = fields(line);
            if (f.size() != 3) continue;
            Word w{*decodeUtf8(f[0]), f[1], static_cast<std::uint32_t>(std::stoul(f[2]))};
            if (hashOf(w.odia) % 10 == part) heldOut.push_back(w);
            all.push_back(std::move(w));
        }
    }
    if (all.empty()) {
        std::fprintf(stderr, "bench_suggest_quality: cannot read %s\n", TAMBERLO_LEXICON_LIST);
        return 1;
    }
    clsOriya engine;
    engine.init();
    const Suggester suggester(engine, lexicon.get(), nullptr, weights);
    std::mt19937 random(20);

    std::printf("lexicon: %u words, %.1f MB in memory; held out (%s): %zu list entries\n", lexicon->size(),
                lexicon->memoryBytes() / 1048576.0, dev ? "tuning tenth" : "test tenth", heldOut.size());

    // Each held-out word once (the lists overlap), the frequent ones apart.
    std::vector<Word> ranked, unranked;
    {
        std::vector<Word> sorted = heldOut;
        std::sort(sorted.begin(), sorted.end(), [](const Word& a, const Word& b) {
            return a.odia != b.odia ? a.odia < b.odia : (a.rank ? a.rank : ~0u) < (b.rank ? b.rank : ~0u);
        });
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            if (i > 0 && sorted[i].odia == sorted[i - 1].odia) continue;
            (sorted[i].rank ? ranked : unranked).push_back(sorted[i]);
        }
    }

    Rates frequentLoose, rareLoose, exactFirst;
    std::size_t exactTotal = 0, exactFirstCount = 0;
    for (const auto* set : {&ranked, &unranked}) {
        for (const Word& w : *set) {
            const std::string typed = bench::looseSpelling(w.odia, random);
            (set == &ranked ? frequentLoose : rareLoose)
                .add(suggester.suggest(std::u16string(typed.begin(), typed.end()), 5), w.odia);
            const auto exact = suggester.suggest(std::u16string(w.roman.begin(), w.roman.end()), 5);
            ++exactTotal;
            if (!exact.empty() && exact[0].odia == engine.romanToUnicode(std::u16string(w.roman.begin(), w.roman.end())))
                ++exactFirstCount;
        }
    }
    frequentLoose.print("typed by ear, frequent words (Wikimedia list)");
    rareLoose.print("typed by ear, other words (OCR list only)");
    std::printf("%-58s %6zu words  first %5.2f%%\n", "typed in the exact scheme: own conversion first", exactTotal,
                100.0 * exactFirstCount / exactTotal);

    // The held-out frequent words taken out of the lexicon: only stems and endings find them.
    std::vector<LexiconWord> kept;
    {
        std::vector<std::u16string> out;
        for (const Word& w : ranked) out.push_back(w.odia);
        std::sort(out.begin(), out.end());
        for (const Word& w : all) {
            if (!std::binary_search(out.begin(), out.end(), w.odia)) kept.push_back({w.odia, w.roman, w.rank});
        }
    }
    const auto smaller = Lexicon::fromBytes(compileLexicon(kept), error);
    const Suggester without(engine, smaller.get(), nullptr, weights);
    Rates missing;
    for (const Word& w : ranked) {
        const std::string typed = bench::looseSpelling(w.odia, random);
        const auto list = without.suggest(std::u16string(typed.begin(), typed.end()), 5);
        missing.add(list, w.odia);
        if (showMissing && missing.total % 20 == 0) {
            std::printf("  %s -> %s:", typed.c_str(), encodeUtf8(w.odia).c_str());
            for (const Suggestion& s : list) std::printf(" %s", encodeUtf8(s.odia).c_str());
            std::printf("\n");
        }
    }
    missing.print("typed by ear, frequent words not in the lexicon");

    // Typed by hand.
    Rates byHand;
    std::size_t handMissing = 0;
    {
        std::ifstream in(TAMBERLO_TYPED_BY_EAR);
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            const auto f = fields(line);
            if (f.size() < 2) continue;
            const std::u16string expected = normaliseOdiaWord(*decodeUtf8(f[1]));
            if (!lexicon->contains(expected)) ++handMissing;
            const auto list = suggester.suggest(std::u16string(f[0].begin(), f[0].end()), 5);
            byHand.add(list, expected);
            if (showMisses && (list.empty() || comparableOdia(list[0].odia) != expected)) {
                std::printf("  %s -> %s:", f[0].c_str(), encodeUtf8(expected).c_str());
                for (const Suggestion& s : list) std::printf(" %s", encodeUtf8(s.odia).c_str());
                std::printf("%s\n", lexicon->contains(expected) ? "" : "  (not in the lexicon)");
            }
        }
    }
    byHand.print("typed by hand as a new user types");
    std::printf("  (of which %zu words are not in the lexicon)\n", handMissing);

    // The spell check on correct words it has never seen: the held-out frequent words, with the
    // smaller lexicon. Weighted by 1/rank too, as words come in real text.
    const SpellChecker checker(*smaller);
    std::size_t flagged = 0;
    double weight = 0, flaggedWeight = 0;
    for (const Word& w : ranked) {
        const bool bad = !checker.isKnown(w.odia);
        flagged += bad;
        weight += 1.0 / w.rank;
        if (bad) flaggedWeight += 1.0 / w.rank;
    }
    std::printf("spell check, correct words missing from the lexicon: %.1f%% flagged (%.1f%% weighted by frequency)\n",
                100.0 * flagged / ranked.size(), 100.0 * flaggedWeight / weight);
    // And on running text, where most words are the lexicon's own: the Wikimedia list's words
    // weighted by frequency, a tenth of them missing from the lexicon as above.
    {
        const SpellChecker full(*lexicon);
        double total = 0, bad = 0;
        for (const Word& w : all) {
            if (w.rank == 0) continue;
            const bool inTest = hashOf(w.odia) % 10 == part;
            const bool known = inTest ? checker.isKnown(w.odia) : full.isKnown(w.odia);
            total += 1.0 / w.rank;
            if (!known) bad += 1.0 / w.rank;
        }
        std::printf("spell check, running text (frequency-weighted, a tenth unseen): %.2f%% of correct words flagged\n",
                    100.0 * bad / total);
    }
    // What it is for: misspellings of held-out frequent words (one letter of a pair people confuse
    // swapped: ନ/ଣ, ଲ/ଳ, ଶ/ଷ/ସ, ି/ୀ, ୁ/ୂ) that are no listed word, found with the full lexicon.
    {
        const SpellChecker full(*lexicon);
        constexpr std::pair<char16_t, char16_t> kSwaps[] = {
            {u'ନ', u'ଣ'}, {u'ଣ', u'ନ'}, {u'ଲ', u'ଳ'}, {u'ଳ', u'ଲ'}, {u'ଶ', u'ଷ'}, {u'ଷ', u'ଶ'},
            {u'ସ', u'ଶ'}, {u'ି', u'ୀ'}, {u'ୀ', u'ି'}, {u'ୁ', u'ୂ'}, {u'ୂ', u'ୁ'}};
        std::size_t tried = 0, caught = 0;
        for (const Word& w : ranked) {
            for (const auto& [from, to] : kSwaps) {
                const std::size_t at = w.odia.find(from);
                if (at == std::u16string::npos) continue;
                std::u16string wrong = w.odia;
                wrong[at] = to;
                if (lexicon->contains(wrong)) continue;
                ++tried;
                caught += !full.isKnown(wrong);
                break;
            }
        }
        std::printf("spell check, misspellings of held-out words (ନ/ଣ, ଲ/ଳ, ଶ/ଷ/ସ, ି/ୀ, ୁ/ୂ): %zu, %.1f%% flagged\n",
                    tried, 100.0 * caught / tried);
    }
    // And on the words of another list no part of the lexicon came from: Debian's Odia spelling
    // dictionary (aspell-or), every affixed form expanded.
    if (FILE* pipe = popen("aspell -d or dump master 2>/dev/null | aspell -l or expand 2>/dev/null", "r")) {
        std::string text;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
        pclose(pipe);
        const SpellChecker full(*lexicon);
        std::size_t words = 0, bad = 0;
        for (std::size_t i = 0; i < text.size();) {
            std::size_t end = text.find_first_of(" \n", i);
            if (end == std::string::npos) end = text.size();
            const auto word = decodeUtf8(std::string_view(text).substr(i, end - i));
            i = end + 1;
            if (!word || normaliseOdiaWord(*word).empty()) continue;
            ++words;
            bad += !full.isKnown(*word);
        }
        if (words) {
            std::printf("spell check, words of Debian's Odia spelling dictionary: %zu words, %.1f%% flagged\n", words,
                        100.0 * bad / words);
        }
    }
    return 0;
}
