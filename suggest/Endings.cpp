/*
 * Builds, once, a list of Ending records from a fixed table of Odia endings. Each record carries
 * the ending's three loose keys, and the list is sorted longest first. joins then decides whether
 * a stem may take an ending: one that begins with a vowel sign follows only a stem ending in a
 * consonant.
 */
#include "Endings.h"

#include <algorithm>
#include <vector>

#include "LooseKeys.h"

namespace tamberlo::suggest {

namespace {

constexpr std::u16string_view kEndings[] = {
    // Case endings and postpositions written with the word.
    u"ରେ", u"କୁ", u"ର", u"ରୁ", u"ଠାରୁ", u"ଠାରେ", u"ଠୁ", u"ପାଇଁ", u"ସହ", u"ସହିତ", u"ଦ୍ୱାରା", u"ଭଳି",
    u"ପରି", u"ବି", u"ହିଁ", u"କି", u"ଏ", u"େ", u"ୁ",
    // Plurals, the honorific and the classifiers, with their case endings.
    u"ମାନେ", u"ମାନଙ୍କ", u"ମାନଙ୍କୁ", u"ମାନଙ୍କର", u"ମାନଙ୍କରେ", u"ମାନଙ୍କଠାରୁ", u"ମାନଙ୍କପାଇଁ", u"ଙ୍କ",
    u"ଙ୍କୁ", u"ଙ୍କର", u"ଙ୍କରେ", u"ଙ୍କଠାରୁ", u"ଙ୍କପାଇଁ", u"ଙ୍କଦ୍ୱାରା", u"ଟି", u"ଟିଏ", u"ଟିକୁ", u"ଟିର",
    u"ଟିରେ", u"ଟା", u"ଟାକୁ", u"ଟାରେ", u"ଗୁଡ଼ିକ", u"ଗୁଡ଼ିକୁ", u"ଗୁଡ଼ିକର", u"ଗୁଡ଼ିକରେ", u"ଗୁଡ଼ା",
    u"ଗୁଡ଼ାକ",
    // Verb endings, on a root ending in a consonant.
    u"ିବା", u"ିବାକୁ", u"ିବାର", u"ିବାରେ", u"ିବାପାଇଁ", u"ିବ", u"ିବି", u"ିବେ", u"ିବୁ", u"ିଲା", u"ିଲେ",
    u"ିଲି", u"ିଲୁ", u"ିଛି", u"ିଛନ୍ତି", u"ିଛୁ", u"ିଥିଲା", u"ିଥିଲେ", u"ିଥିଲି", u"ିଥାନ୍ତି", u"ିଥାଏ",
    u"ିକରି", u"ିକି", u"ି", u"ୁଛି", u"ୁଛନ୍ତି", u"ୁଛୁ", u"ୁଥିଲା", u"ୁଥିଲେ", u"ୁଥିବା", u"ିଥିବା",
    u"ନ୍ତି", u"ନ୍ତୁ", u"ନ୍ତା", u"ନ୍ତେ",
};

bool isSign(char16_t c) { return c >= u'\u0B3E' && c <= u'\u0B4C'; }

bool endsInConsonant(std::u16string_view w) {
    if (w.empty()) return false;
    char16_t c = w.back();
    // A trailing U+0B3C is looked past, so the character before it decides. Alone, it decides
    // itself.
    if (c == u'\u0B3C' && w.size() > 1) c = w[w.size() - 2];
    return (c >= u'\u0B15' && c <= u'\u0B39') || c == u'\u0B5F' || c == u'\u0B71';
}

std::vector<Ending> makeEndings() {
    std::vector<Ending> out;
    for (std::u16string_view e : kEndings) {
        const std::string letters = odiaLetters(e);
        // The keys go in the order Close, Wide, Skeleton, which must match the KeyStrength values
        // that index them.
        out.push_back({e,
                       {finishKey(letters, KeyStrength::Close), finishKey(letters, KeyStrength::Wide),
                        finishKey(letters, KeyStrength::Skeleton)},
                       isSign(e.front())});
    }
    // Length counts UTF-16 units, and stable_sort keeps the table's order among endings of equal
    // length.
    std::stable_sort(out.begin(), out.end(),
                     [](const Ending& a, const Ending& b) { return a.odia.size() > b.odia.size(); });
    return out;
}

}  // namespace

std::span<const Ending> commonEndings() {
    // The list is built on the first call only. The span stays valid for the whole run, and the
    // odia views point into the table's literals.
    static const std::vector<Ending> endings = makeEndings();
    return endings;
}

bool joins(std::u16string_view stem, const Ending& ending) {
    return !ending.startsWithSign || endsInConsonant(stem);
}

}  // namespace tamberlo::suggest
