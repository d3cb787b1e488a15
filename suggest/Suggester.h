// Word suggestions for a Roman word typed by ear: Odia words whose loose keys meet the typed
// word's, from the user's words, the lexicon, the lexicon's words with a common ending and two
// of its words written as one,
// ranked by the user's words first and then by frequency and closeness to what was typed. The
// exact conversion of the typed text is always among them: first when it is a known word and
// the typing shows the scheme (its capitals and marks) or the word is the user's, else well
// ahead of what its frequency alone would give it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tamberlo {
class clsOriya;
}

namespace tamberlo::suggest {

class Lexicon;
class UserWords;

struct Suggestion {
    enum class Source { Typed, User, Lexicon, Composed };
    std::u16string odia;
    std::u16string roman;  // the exact spelling that converts to `odia`
    Source source = Source::Lexicon;
    double score = 0;

    bool operator==(const Suggestion&) const = default;
};

// The weights of a candidate's score: its frequency (ln of 30,000 / its rank), less these.
struct RankingWeights {
    double editCost = 1.6;        // per edit between the typed letters and the word's
    double closeKeyBonus = 2.0;   // the close key met, not only a wider one
    double wideKeyBonus = 1.0;    // the wide key met, not only the skeleton
    double composedCost = 2.5;    // a form the lexicon does not list (stem and ending)
    double compoundCost = 4.0;    // two listed words written as one
    double exactBonus = 4.0;      // the typed text is the exact spelling of a listed word
};

class Suggester {
public:
    // All three must outlive the suggester; `lexicon` and `userWords` may be null.
    Suggester(const clsOriya& engine, const Lexicon* lexicon, const UserWords* userWords = nullptr,
              RankingWeights weights = {});

    // Up to `count` Odia words for one Roman word, best first; with a count of two or more the
    // exact conversion is always among them. Empty for an empty word.
    std::vector<Suggestion> suggest(std::u16string_view typed, std::size_t count) const;

private:
    const clsOriya& engine_;
    const Lexicon* lexicon_;
    const UserWords* userWords_;
    RankingWeights weights_;
};

}  // namespace tamberlo::suggest
