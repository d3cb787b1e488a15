#include "Suggester.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Endings.h"
#include "Lexicon.h"
#include "LooseKeys.h"
#include "UnicodeToRoman.h"
#include "UserWords.h"
#include "clsOriya.h"

namespace tamberlo::suggest {

namespace {

// Words looked at per key: the most frequent, as the keys are stored by frequency.
constexpr std::size_t kPerKey = 48;
// Stems looked at per ending.
constexpr std::size_t kStemsPerEnding = 8;
// Words looked at for each part of a compound, and the shortest part key.
constexpr std::size_t kWordsPerPart = 3;
constexpr std::size_t kShortestPart = 2;

constexpr double kUserBonus = 1000.0;
constexpr double kKnownExactBonus = 1e6;

double frequencyScore(std::uint32_t rank) {
    return rank == 0 ? 0.0 : std::log(30000.0 / rank);
}

std::size_t editDistance(std::string_view a, std::string_view b) {
    constexpr std::size_t kMax = 64;
    if (a.size() >= kMax || b.size() >= kMax) return std::max(a.size(), b.size());
    std::size_t row[kMax];
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[b.size()];
}

// Capitals and marks that only the scheme gives meaning to: whoever types them types the scheme.
bool showsTheScheme(std::u16string_view typed) {
    for (char16_t c : typed) {
        if ((c >= u'A' && c <= u'Z') || c == u'.' || c == u'_' || c == u'~' || c == u'^') return true;
    }
    return false;
}

std::u16string widen(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// The candidates met so far, one per Odia word, each with its best score.
class Candidates {
public:
    Candidates(std::string typedLetters, double editCost)
        : typed_(std::move(typedLetters)), typedBare_(withoutFinalA(typed_)), editCost_(editCost) {}

    // How close a word is to what was typed: the fewer edits to how it is typed by ear (a final
    // a kept or dropped alike) or to its exact spelling (when given), the closer.
    double closeness(std::u16string_view odia, std::string_view roman) const {
        const std::size_t ear = editDistance(typedBare_, withoutFinalA(earSpelling(odia)));
        const std::size_t exact = roman.empty() ? ear : editDistance(typed_, lowerRomanLetters(widen(roman)));
        return -editCost_ * static_cast<double>(std::min(ear, exact));
    }

    void add(std::u16string_view odia, std::u16string roman, Suggestion::Source source, double score) {
        for (Suggestion& s : list_) {
            if (s.odia == odia) {
                if (score > s.score) {
                    s.score = score;
                    if (source != Suggestion::Source::Typed) s.source = source;
                }
                return;
            }
        }
        list_.push_back({std::u16string(odia), std::move(roman), source, score});
    }
    bool holds(std::u16string_view odia) const {
        return std::any_of(list_.begin(), list_.end(), [odia](const Suggestion& s) { return s.odia == odia; });
    }
    std::vector<Suggestion>& list() { return list_; }

private:
    static std::string withoutFinalA(std::string s) {
        if (s.size() > 1 && s.back() == 'a') s.pop_back();
        return s;
    }

    std::string typed_;
    std::string typedBare_;
    double editCost_;
    std::vector<Suggestion> list_;
};

// Forms made of listed parts, gathered first and checked after: spelling a form in Roman and
// back costs more than all else, so only the best few are checked.
class ComposedForms {
public:
    void add(std::u16string odia, double score) { forms_.push_back({std::move(odia), score}); }

    // Adds the best `count` forms the scheme spells exactly to `found`.
    void addBest(const clsOriya& engine, Candidates& found, std::size_t count) {
        for (Form& f : forms_) f.score += found.closeness(f.odia, {});
        std::sort(forms_.begin(), forms_.end(), [](const Form& a, const Form& b) { return a.score > b.score; });
        std::size_t added = 0;
        for (std::size_t i = 0; i < forms_.size() && added < count; ++i) {
            const Form& f = forms_[i];
            if (found.holds(f.odia) || (i > 0 && forms_[i - 1].odia == f.odia)) continue;
            std::u16string roman = unicodeToRoman(engine, f.odia);
            if (comparableOdia(engine.romanToUnicode(roman)) != f.odia) continue;
            found.add(f.odia, std::move(roman), Suggestion::Source::Composed, f.score);
            ++added;
        }
    }

private:
    struct Form {
        std::u16string odia;
        double score;
    };
    std::vector<Form> forms_;
};

}  // namespace

Suggester::Suggester(const clsOriya& engine, const Lexicon* lexicon, const UserWords* userWords,
                     RankingWeights weights)
    : engine_(engine), lexicon_(lexicon), userWords_(userWords), weights_(weights) {}

std::vector<Suggestion> Suggester::suggest(std::u16string_view typed, std::size_t count) const {
    if (typed.empty() || count == 0) return {};
    const RankingWeights& w = weights_;
    Candidates found(lowerRomanLetters(typed), w.editCost);
    // Words are compared in the lexicon's form (comparableOdia); the list gives each in the
    // form the engine writes its Roman spelling.
    const std::u16string exact = comparableOdia(engine_.romanToUnicode(typed));
    std::string keys[3];
    for (KeyStrength s : kKeyStrengths) keys[static_cast<int>(s)] = romanKey(typed, s);
    const double keyBonus[3] = {w.closeKeyBonus, w.wideKeyBonus, 0.0};

    for (KeyStrength strength : kKeyStrengths) {
        const int s = static_cast<int>(strength);
        if (userWords_) {
            for (std::u16string_view word : userWords_->withKey(strength, keys[s])) {
                const std::u16string roman = unicodeToRoman(engine_, word);
                if (comparableOdia(engine_.romanToUnicode(roman)) != word) continue;
                found.add(word, roman, Suggestion::Source::User,
                          kUserBonus + keyBonus[s] + found.closeness(word, lowerRomanLetters(roman)));
            }
        }
        if (lexicon_) {
            const auto records = lexicon_->withKey(strength, keys[s]);
            for (std::size_t i = 0; i < records.size() && i < kPerKey; ++i) {
                const std::uint32_t word = records[i].word();
                const std::u16string_view odia = lexicon_->odia(word);
                const std::string_view roman = lexicon_->roman(word);
                found.add(odia, widen(roman), Suggestion::Source::Lexicon,
                          frequencyScore(lexicon_->rank(word)) + keyBonus[s] + found.closeness(odia, roman));
            }
        }
    }

    // Forms the lexicon does not list: a stem it holds and a common ending.
    if (lexicon_) {
        ComposedForms composed;
        for (const Ending& e : commonEndings()) {
            for (KeyStrength strength : {KeyStrength::Close, KeyStrength::Wide}) {
                const int s = static_cast<int>(strength);
                const std::string& ending = e.keys[s];
                const std::string& key = keys[s];
                if (key.size() <= ending.size() + 1 || !key.ends_with(ending)) continue;
                const std::string stemKey = finishKey(key.substr(0, key.size() - ending.size()), strength);
                const auto stems = lexicon_->withKey(strength, stemKey);
                for (std::size_t i = 0; i < stems.size() && i < kStemsPerEnding; ++i) {
                    const std::uint32_t stem = stems[i].word();
                    const std::u16string_view stemOdia = lexicon_->odia(stem);
                    if (!joins(stemOdia, e)) continue;
                    composed.add(std::u16string(stemOdia) + std::u16string(e.odia),
                                 frequencyScore(lexicon_->rank(stem)) - w.composedCost + keyBonus[s]);
                }
            }
        }
        // Two listed words written as one (ଏକମତ, ନବରଙ୍ଗପୁର), where the close key splits into two;
        // looked for only when the key itself does not give a full list of listed words.
        const std::string& key = keys[0];
        const bool fullList = lexicon_->withKey(KeyStrength::Close, key).size() >= count;
        for (std::size_t at = kShortestPart; !fullList && at + kShortestPart <= key.size(); ++at) {
            const auto firsts = lexicon_->withKey(KeyStrength::Close, finishKey(key.substr(0, at), KeyStrength::Close));
            if (firsts.empty()) continue;
            const auto seconds = lexicon_->withKey(KeyStrength::Close, key.substr(at));
            for (std::size_t i = 0; i < firsts.size() && i < kWordsPerPart; ++i) {
                for (std::size_t j = 0; j < seconds.size() && j < kWordsPerPart; ++j) {
                    const std::uint32_t a = firsts[i].word();
                    const std::uint32_t b = seconds[j].word();
                    const double score = std::min(frequencyScore(lexicon_->rank(a)), frequencyScore(lexicon_->rank(b)));
                    composed.add(std::u16string(lexicon_->odia(a)) + std::u16string(lexicon_->odia(b)),
                                 score - w.compoundCost + w.closeKeyBonus);
                }
            }
        }
        composed.addBest(engine_, found, count);
    }

    // The exact conversion: always there, at worst as the last entry.
    const bool userWord = userWords_ && userWords_->contains(exact);
    const std::int64_t listed = lexicon_ ? lexicon_->find(exact) : -1;
    double exactScore = -std::numeric_limits<double>::infinity();
    if (userWord || (listed >= 0 && showsTheScheme(typed))) {
        exactScore = kKnownExactBonus;
    } else if (listed >= 0) {
        exactScore = frequencyScore(lexicon_->rank(static_cast<std::uint32_t>(listed))) + w.closeKeyBonus +
                     w.exactBonus;
    }
    found.add(exact, std::u16string(typed), Suggestion::Source::Typed, exactScore);

    std::vector<Suggestion>& list = found.list();
    std::stable_sort(list.begin(), list.end(), [](const Suggestion& a, const Suggestion& b) { return a.score > b.score; });
    if (list.size() > count) {
        const auto exactAt = std::find_if(list.begin(), list.end(), [&exact](const Suggestion& s) { return s.odia == exact; });
        const auto last = list.begin() + static_cast<std::ptrdiff_t>(count) - 1;
        // With room for one word only, that is the best one.
        if (exactAt > last && count > 1) std::rotate(last, exactAt, exactAt + 1);
        list.resize(count);
    }
    for (Suggestion& s : list) engine_.romanToUnicode(s.roman, s.odia);
    return list;
}

}  // namespace tamberlo::suggest
