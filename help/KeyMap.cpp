/*
 * Derives the keyboard map's rows from the converter's own glyph table and legacy normalisation
 * steps. KeyMapBuilder's constructor collects the distinct keys with their Unicode forms and
 * glyphs, and the marker texts that a step writes only for a later step to take back. build must
 * run addLetters first, because it fills the one-letter consonants the later passes use in
 * examples. Each row's Odia and legacy codes come from converting its keys, while scans of typed
 * text decide its group and note.
 */
#include "KeyMap.h"

#include <algorithm>
#include <map>
#include <set>

#include "InputMarks.h"
#include "Normalisation.h"
#include "ScanTrace.h"
#include "Windows1252.h"
#include "clsOriya.h"

namespace tamberlo {

namespace {

using Rendering = clsOriya::Rendering;
using Text = std::u16string;

bool endsWith(std::u16string_view s, std::u16string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Odia consonant letters: KA through HA, U+0B5C to U+0B5F, and WA.
bool isOdiaConsonant(char16_t c) {
    return (c >= u'\u0B15' && c <= u'\u0B39') || (c >= u'\u0B5C' && c <= u'\u0B5F') || c == u'\u0B71';
}

// Sets a row's group from its Unicode form: 0 consonants is a sign, 1 a consonant, 2 or more a
// conjunct. The virama between conjunct letters is not counted.
int consonantCount(std::u16string_view form) {
    return static_cast<int>(std::count_if(form.begin(), form.end(), isOdiaConsonant));
}

// The character the scan reads as "keep the letters on either side apart"; it writes nothing.
constexpr char16_t kJoiner = u'_';

bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// "L" + separator -> "L" + "a" + separator: the steps that give a word-final consonant its vowel.
bool isInherentVowelStep(const NormalisationStep& s) {
    // With find "k " and replace "ka ", all three checks hold. A two-to-three rewrite with any
    // other middle letter fails.
    return s.find.size() == 2 && s.replace.size() == 3 && s.replace[0] == s.find[0] &&
           s.replace[1] == u'a' && s.replace[2] == s.find[1];
}

// The letters of a list like "a|A|i|".
std::vector<char16_t> listLetters(std::u16string_view list) {
    // A character counts only when a '|' follows it and it is not '|' itself, so "a|A|i|" gives a,
    // A and i, and a last letter without a '|' is dropped.
    std::vector<char16_t> letters;
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        if (list[i + 1] == u'|' && list[i] != u'|') letters.push_back(list[i]);
    }
    return letters;
}

Text joined(const std::vector<Text>& items, std::u16string_view separator) {
    Text out;
    for (const Text& item : items) {
        if (!out.empty()) out += separator;
        out += item;
    }
    return out;
}

// Fills out_ from one converter. The passes share the maps and lists built in the constructor and
// in addLetters, so they must run in build's order.
class KeyMapBuilder {
public:
    explicit KeyMapBuilder(const clsOriya& converter);
    std::vector<KeyMapEntry> build();

private:
    KeyMapEntry entry(KeyMapGroup group, const Text& keys) const;
    // Scans always use the legacy rendering, the same steps that spellings undoes, so events and
    // rewrites agree.
    std::vector<ScanEvent> scan(std::u16string_view text) const {
        return scanOf(conv_, Rendering::Legacy, text);
    }
    bool hasKey(const Text& key) const { return forms_.count(key) > 0; }
    bool isSignLetter(const Text& key) const;
    // The spellings that type `key` (followed by `suffix`), the key itself first when it types
    // as it stands; all give the same letters and the same Odia. Empty when none does.
    std::vector<Text> spellings(const Text& key, std::u16string_view suffix) const;
    bool containsMarker(const Text& s) const;

    void addVowels();
    void addLetters();
    void addPhalasAndReph();
    void addSpellings();
    void addConventions();
    // Punctuation that ends a word, and the colon, shown with a consonant that takes its "a".
    void addWordEnds(const Text& consonant, const Text& noVowel);
    void addLatinRuns();

    const clsOriya& conv_;
    std::span<const NormalisationStep> steps_;
    std::span<const NormalisationStep> unicodeSteps_;
    std::vector<Text> keys_;  // distinct, in table order
    // Each key maps to the Unicode form of its first table row.
    std::map<Text, Text> forms_;
    std::map<Text, GlyphString> glyphs_;
    std::set<Text> markers_;  // texts a step writes only for a later step to take back
    std::vector<char16_t> vowels_;
    std::vector<char16_t> phalaLetters_;
    std::vector<Text> consonants_;  // one-letter consonant keys, in table order
    // The first one-letter consonant key. It is empty until addLetters finishes, and stays empty
    // if there is none.
    Text exampleConsonant_;
    std::vector<KeyMapEntry> out_;
};

KeyMapBuilder::KeyMapBuilder(const clsOriya& converter)
    : conv_(converter),
      steps_(converter.normalisationSteps(Rendering::Legacy)),
      unicodeSteps_(converter.normalisationSteps(Rendering::Unicode)) {
    const auto& keys = conv_.GlyphKeys();
    for (int row = 0; row < conv_.GlyphCount(); ++row) {
        // A key may repeat in the table. Only its first row is kept, which keeps keys_ distinct
        // and in table order.
        if (forms_.count(keys[row])) continue;
        keys_.push_back(keys[row]);
        forms_[keys[row]] = conv_.UnicodeValues()[row];
        glyphs_[keys[row]] = conv_.GlyphValues()[row];
    }
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        for (std::size_t j = i + 1; j < steps_.size(); ++j) {
            // A step's replace that some later step finds is a marker. For example, if step 2
            // writes "#" and step 5 rewrites "#", then "#" is a marker. Only later steps count,
            // since the steps run in order.
            if (!steps_[i].replace.empty() && steps_[i].replace == steps_[j].find) {
                markers_.insert(Text(steps_[i].replace));
            }
        }
    }
    vowels_ = listLetters(conv_.VowelList());
    phalaLetters_ = listLetters(conv_.PhalaList());
}

KeyMapEntry KeyMapBuilder::entry(KeyMapGroup group, const Text& keys) const {
    KeyMapEntry e;
    e.group = group;
    e.keys = keys;
    // Both forms come from converting the row's keys, so each row shows what typing its keys
    // gives.
    e.odia = conv_.romanToUnicode(keys);
    e.legacy = conv_.romanToOdia(keys);
    return e;
}

bool KeyMapBuilder::isSignLetter(const Text& key) const {
    if (key.size() != 1) return false;
    const auto events = scan(key);
    // A single character that scans alone as one Sign event of itself, meaning it writes something
    // without taking a vowel.
    return events.size() == 1 && events[0].kind == ScanEvent::Sign && events[0].ch == key[0];
}

bool KeyMapBuilder::containsMarker(const Text& s) const {
    return std::any_of(markers_.begin(), markers_.end(),
                       [&](const Text& m) { return s.find(m) != Text::npos; });
}

std::vector<Text> KeyMapBuilder::spellings(const Text& key, std::u16string_view suffix) const {
    // Undo one rewrite whose result occurs in the key (two spellings in one key are left to
    // the reader), and through a marker the rewrite that wrote it.
    struct Candidate {
        Text text;
        int rewrites;
    };
    // A breadth-first search over the key with rewrites undone. It starts from the key itself and
    // is capped at 64 candidates.
    std::vector<Candidate> seen{{key, 0}};
    for (std::size_t i = 0; i < seen.size() && seen.size() < 64; ++i) {
        const Candidate c = seen[i];
        const bool marked = containsMarker(c.text);
        for (const NormalisationStep& step : steps_) {
            // A step with an empty replace leaves nothing to find, and inherent-vowel steps are
            // not undone.
            if (step.replace.empty() || isInherentVowelStep(step)) continue;
            const bool toMarker = markers_.count(Text(step.find)) > 0;
            // Inside a marker only the step that wrote it is undone.
            if (marked != (markers_.count(Text(step.replace)) > 0)) continue;
            // Undoing a step whose find is a marker costs nothing, because the step that wrote the
            // marker is undone next and is the one counted. Each candidate may carry at most one
            // counted rewrite.
            const int rewrites = c.rewrites + (toMarker ? 0 : 1);
            if (rewrites > 1) continue;
            for (std::size_t pos = c.text.find(step.replace); pos != Text::npos;
                 pos = c.text.find(step.replace, pos + 1)) {
                Text candidate = c.text.substr(0, pos) + Text(step.find) + c.text.substr(pos + step.replace.size());
                if (std::none_of(seen.begin(), seen.end(), [&](const Candidate& s) { return s.text == candidate; })) {
                    seen.push_back({std::move(candidate), rewrites});
                }
            }
        }
    }
    std::vector<Text> valid;
    const Text target = key + Text(suffix);
    Text odia;
    for (const Candidate& c : seen) {
        const Text& s = c.text;
        if (containsMarker(s)) continue;
        const Text typed = s + Text(suffix);
        // A candidate is kept only if normalising it with the suffix gives back key plus suffix.
        // Texts still holding a marker were dropped just above.
        if (conv_.normalise(typed) != target) continue;
        // The Unicode rendering reads a few spellings as letters of their own (ଡ଼, ଢ଼).
        const Text form = conv_.romanToUnicode(typed);
        // The first valid candidate fixes the Unicode form, and later candidates that give
        // different Unicode are dropped.
        if (valid.empty()) odia = form;
        if (form != odia) continue;
        valid.push_back(s);
    }
    // The first entry stays first, and it is the key itself whenever the key is valid. The others
    // sort shortest first, with ties keeping search order.
    if (valid.size() > 1) {
        std::stable_sort(valid.begin() + 1, valid.end(),
                         [](const Text& a, const Text& b) { return a.size() < b.size(); });
    }
    return valid;
}

void KeyMapBuilder::addLetters() {
    std::vector<Text> signKeys;
    for (const Text& key : keys_) {
        // Matras, phalas, the reph, the hasanta, empty keys and one-letter vowels get no letter
        // row here.
        if (key.empty() || endsWith(key, u"matra") || endsWith(key, u"phala") || key == u"ref" ||
            key == u"hasanta") {
            continue;
        }
        if (key.size() == 1 && std::find(vowels_.begin(), vowels_.end(), key[0]) != vowels_.end()) continue;
        const Text& form = forms_.at(key);
        if (key.size() == 1 && key[0] >= u'0' && key[0] <= u'9') {
            KeyMapEntry e = entry(KeyMapGroup::Digits, key);
            e.tableKeys = {key};
            out_.push_back(std::move(e));
            continue;
        }
        const bool sign = isSignLetter(key);
        const int consonants = consonantCount(form);
        KeyMapGroup group = consonants == 0 ? KeyMapGroup::Signs
                            : consonants == 1 ? KeyMapGroup::Consonants
                                              : KeyMapGroup::Conjuncts;
        // A letter written on its own takes no vowel; a consonant is shown with its "a".
        const Text suffix = sign ? Text() : Text(u"a");
        // For a consonant key k, this looks for spellings of "k" with suffix "a", and the row's
        // keys become the first spelling plus "a". If there is no spelling, the key itself is
        // used.
        const std::vector<Text> typed = spellings(key, suffix);
        KeyMapEntry e = entry(group, (typed.empty() ? key : typed[0]) + suffix);
        for (std::size_t i = 1; i < typed.size(); ++i) e.alsoKeys.push_back(typed[i] + suffix);
        e.tableKeys = {key};
        if (group == KeyMapGroup::Consonants && key.size() == 1 && !sign) consonants_.push_back(key);
        if (!sign) {
            // Keys the scan reads otherwise than as this row: say what the reader gets instead.
            const auto events = scan(e.keys);
            // The row's keys must scan as exactly one syllable whose letters are this key, with no
            // phala and no reph. Anything else means the scan reads them as another cluster.
            const bool usesRow = !typed.empty() && events.size() == 1 &&
                                 events[0].kind == ScanEvent::Syllable && events[0].letters == key &&
                                 events[0].phalas.empty() && !events[0].reph;
            if (!usesRow && events.size() == 1 && events[0].reph) {
                e.note = u"an r that starts a cluster is the reph, written above the next letter";
            } else if (!usesRow) {
                e.note = u"read as " + conv_.normalise(e.keys) + u"; the legacy codes write it with the hasanta: " +
                         legacyHex(e.legacy);
            }
        }
        if (group == KeyMapGroup::Signs) signKeys.push_back(key);
        out_.push_back(std::move(e));
    }
    // Set here, before the sign loop below builds its examples from it.
    if (!consonants_.empty()) exampleConsonant_ = consonants_.front();
    // Signs: an example after a syllable, and the named rows that draw the same.
    for (KeyMapEntry& e : out_) {
        if (e.group != KeyMapGroup::Signs) continue;
        // With example consonant k and sign key M, the example is "kaM".
        e.exampleKeys = exampleConsonant_ + u"a" + e.keys;
        e.exampleOdia = conv_.romanToUnicode(e.exampleKeys);
        const GlyphString& glyph = glyphs_.at(e.tableKeys[0]);
        // A sign whose glyphs equal the hasanta row's glyphs is that row, so the hasanta key joins
        // its table keys.
        if (hasKey(u"hasanta") && glyphs_.at(u"hasanta") == glyph) {
            e.tableKeys.push_back(u"hasanta");
            e.note = u"the hasanta: a consonant without its vowel";
        }
        // Inside a word the colon is this sign too (after a word it is the colon).
        const Text inside = exampleConsonant_ + u"a:" + exampleConsonant_ + u"a";
        // Compares consonant, a, colon, consonant, a with the sign placed between the same two
        // syllables. If both convert alike, the colon inside a word is this sign, and this note
        // replaces any hasanta note.
        if (conv_.romanToUnicode(inside) == conv_.romanToUnicode(e.exampleKeys + exampleConsonant_ + u"a")) {
            e.note = u"\":\" inside a word is this sign too: " + inside + u" gives " + conv_.romanToUnicode(inside);
        }
    }
}

void KeyMapBuilder::addVowels() {
    for (char16_t v : vowels_) {
        const Text key(1, v);
        if (!hasKey(key)) continue;
        const std::vector<Text> typed = spellings(key, u"");
        KeyMapEntry e = entry(KeyMapGroup::Vowels, typed.empty() ? key : typed[0]);
        for (std::size_t i = 1; i < typed.size(); ++i) e.alsoKeys.push_back(typed[i]);
        e.tableKeys = {key};
        const Text sign = key + u"matra";
        if (hasKey(sign)) {
            e.tableKeys.push_back(sign);
            e.exampleKeys = exampleConsonant_ + e.keys;
            e.exampleOdia = conv_.romanToUnicode(e.exampleKeys);
            // An empty matra form marks the inherent vowel. Otherwise the sign is shown on a
            // dotted circle, U+25CC.
            e.note = forms_.at(sign).empty() ? Text(u"the inherent vowel: after a consonant it adds no sign")
                                             : u"after a consonant, the sign \u25CC" + forms_.at(sign);
        }
        out_.push_back(std::move(e));
    }
}

void KeyMapBuilder::addPhalasAndReph() {
    for (const Text& key : keys_) {
        // Only keys of one letter plus "phala", six characters in all, become phala rows.
        if (endsWith(key, u"phala") && key.size() == 6) {
            const Text p = key.substr(0, 1);
            KeyMapEntry e;
            bool found = false;
            // The example comes from the first one-letter consonant c for which c, p, "a" scans as
            // one syllable with letters c, phala p and no reph.
            for (const Text& c : consonants_) {
                const Text keys = c + p + u"a";
                const auto events = scan(keys);
                if (events.size() == 1 && events[0].kind == ScanEvent::Syllable && events[0].letters == c &&
                    events[0].phalas == p && !events[0].reph) {
                    e = entry(KeyMapGroup::PhalasAndReph, keys);
                    e.note = p + u" after a consonant: written below it";
                    found = true;
                    break;
                }
            }
            // When no consonant takes the letter as a phala, the row falls back to the example
            // consonant and shows the hasanta codes.
            if (!found) {
                e = entry(KeyMapGroup::PhalasAndReph, exampleConsonant_ + p + u"a");
                e.note = p + u" after a consonant joins the cluster as a letter, written with the hasanta: " +
                         legacyHex(e.legacy);
            }
            e.tableKeys = {key};
            out_.push_back(std::move(e));
        } else if (key == u"ref") {
            // The reph row is added only if some consonant c makes "r" + c + "a" scan as one
            // syllable with a reph and letters c. Otherwise there is no reph row.
            for (const Text& c : consonants_) {
                const Text keys = u"r" + c + u"a";
                const auto events = scan(keys);
                if (events.size() == 1 && events[0].kind == ScanEvent::Syllable && events[0].reph &&
                    events[0].letters == c) {
                    KeyMapEntry e = entry(KeyMapGroup::PhalasAndReph, keys);
                    e.note = u"r before a consonant: the reph, written above it";
                    e.tableKeys = {key};
                    out_.push_back(std::move(e));
                    break;
                }
            }
        }
    }
}

void KeyMapBuilder::addSpellings() {
    // Each find text gets one row, from the first step that rewrites it.
    std::set<std::u16string_view> done;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const NormalisationStep& step = steps_[i];
        if (step.replace.empty() || isInherentVowelStep(step) || markers_.count(Text(step.find)) ||
            !done.insert(step.find).second) {
            continue;
        }
        // A consonant is shown with its "a", in either rendering (".Dh" is one only in Unicode).
        bool consonant = false;
        // Both renderings are scanned, because a find may end in a cluster under only one of them.
        for (Rendering r : {Rendering::Legacy, Rendering::Unicode}) {
            const auto events = scanOf(conv_, r, step.find);
            consonant = consonant || (!events.empty() && events.back().kind == ScanEvent::FinalCluster);
        }
        const Text keys = Text(step.find) + (consonant ? u"a" : u"");
        const Text readAs = conv_.normalise(keys);
        const Text odia = conv_.romanToUnicode(keys);
        // The Unicode step at the same index i is compared. A different replace there marks a
        // letter of its own in Unicode.
        const bool ownLetter = i < unicodeSteps_.size() && unicodeSteps_[i].replace != step.replace;
        // Spellings with the same Odia and the same normalised reading share one row, and later
        // ones go into alsoKeys.
        auto same = std::find_if(out_.begin(), out_.end(), [&](const KeyMapEntry& e) {
            return e.group == KeyMapGroup::Spellings && e.odia == odia && conv_.normalise(e.keys) == readAs;
        });
        if (same != out_.end()) {
            same->alsoKeys.push_back(keys);
            continue;
        }
        KeyMapEntry e = entry(KeyMapGroup::Spellings, keys);
        e.note = ownLetter ? u"a letter of its own in Unicode Odia; the legacy codes read it as " + readAs
                           : u"read as " + readAs;
        if (hasKey(readAs)) e.tableKeys = {readAs};
        out_.push_back(std::move(e));
    }
}

void KeyMapBuilder::addConventions() {
    // Case: the first one-letter consonant whose capital is another letter.
    for (const Text& c : consonants_) {
        // Only lower-case ASCII consonants qualify whose capital is also a consonant key with a
        // different Unicode form. The first such pair gives keys like "ta Ta".
        if (c[0] < u'a' || c[0] > u'z') continue;
        const Text upper(1, static_cast<char16_t>(c[0] - u'a' + u'A'));
        if (std::find(consonants_.begin(), consonants_.end(), upper) == consonants_.end()) continue;
        if (forms_.at(c) == forms_.at(upper)) continue;
        KeyMapEntry e = entry(KeyMapGroup::Conventions, c + u"a " + upper + u"a");
        e.note = u"case matters: " + c + u" and " + upper + u" are different letters";
        out_.push_back(std::move(e));
        break;
    }
    // The inherent vowel before a separator, by separator, in step order.
    std::vector<char16_t> separators;
    std::map<char16_t, std::set<char16_t>> letters;
    // Separators are kept in the order their first inherent-vowel step appears. Each maps to the
    // letters that gain an "a" before it.
    for (const NormalisationStep& step : steps_) {
        if (!isInherentVowelStep(step)) continue;
        if (!letters.count(step.find[1])) separators.push_back(step.find[1]);
        letters[step.find[1]].insert(step.find[0]);
    }
    for (char16_t sep : separators) {
        const auto& with = letters[sep];
        // The row uses the first table consonant that takes the vowel before this separator.
        // Consonants that never do are named in the note.
        const auto first = std::find_if(consonants_.begin(), consonants_.end(),
                                        [&](const Text& c) { return with.count(c[0]); });
        if (first == consonants_.end()) continue;
        std::vector<Text> without;
        for (const Text& c : consonants_) {
            if (!with.count(c[0])) without.push_back(c);
        }
        const Text noVowel = without.empty() ? Text() : u". No a is added after " + joined(without, u", ") + u": type it";
        if (sep == kWordEndMarker) {
            // The marker stands for the punctuation that ends a word; the row shows one of them.
            addWordEnds(*first, noVowel);
            continue;
        }
        const Text name = sep == u' ' ? Text(u"a space") : u"\"" + Text(1, sep) + u"\"";
        KeyMapEntry e = entry(KeyMapGroup::Conventions, *first + Text(1, sep) + *first);
        e.note = u"a consonant before " + name + u" takes the vowel a; at the end of the line it keeps its " +
                 (hasKey(u"hasanta") ? forms_.at(u"hasanta") : Text()) + noVowel;
        out_.push_back(std::move(e));
    }
    // Characters that write nothing: the joiner the scan reads, and those the normalisation
    // removes (not the marks it writes for itself, which cannot be typed). Each is shown
    // between letters that a rewrite would otherwise read together.
    std::vector<std::size_t> removed{steps_.size()};  // steps_.size() stands for the joiner
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const NormalisationStep& step = steps_[i];
        // A single printable character that a step deletes qualifies. The joiner is skipped
        // because it is already first in the list.
        if (step.replace.empty() && step.find.size() == 1 && step.find[0] >= u' ' && step.find[0] != kJoiner) {
            removed.push_back(i);
        }
    }
    for (std::size_t i : removed) {
        const Text sep = i < steps_.size() ? Text(steps_[i].find) : Text(1, kJoiner);
        auto isPairRewrite = [](const NormalisationStep& s) {
            return s.find.size() == 2 && isAsciiLetter(s.find[0]) && isAsciiLetter(s.find[1]) &&
                   !s.replace.empty() && !isInherentVowelStep(s);
        };
        const NormalisationStep* pair = nullptr;
        // A two-letter rewrite after the removing step is preferred. Failing that, the first one
        // in the whole list is taken.
        for (std::size_t j = i + 1; j < steps_.size() && !pair; ++j) {
            if (isPairRewrite(steps_[j])) pair = &steps_[j];
        }
        for (std::size_t j = 0; j < steps_.size() && !pair; ++j) {
            if (isPairRewrite(steps_[j])) pair = &steps_[j];
        }
        if (!pair) continue;
        const Text together = Text(pair->find) + u"a";
        // For pair "kh" and separator "_", apart is "k_ha" and together is "kha".
        const Text apart = Text(1, pair->find[0]) + sep + Text(1, pair->find[1]) + u"a";
        KeyMapEntry e = entry(KeyMapGroup::Conventions, apart);
        // Different Odia shows that the separator splits the pair. Equal Odia means the separator
        // is dropped and changes nothing here.
        if (e.odia != conv_.romanToUnicode(together)) {
            e.note = sep + u" keeps letters apart and is not written: " + together + u" gives " +
                     conv_.romanToUnicode(together);
            // A conjunct row typed apart shows that it holds between any two letters.
            for (const KeyMapEntry& c : out_) {
                // The example uses the first three-key conjunct row without a note whose keys,
                // split after the first letter, give different Odia.
                if (c.group != KeyMapGroup::Conjuncts || c.keys.size() != 3 || !c.note.empty()) continue;
                const Text split = c.keys.substr(0, 1) + sep + c.keys.substr(1);
                const Text odia = conv_.romanToUnicode(split);
                if (odia == c.odia) continue;
                e.exampleKeys = split;
                e.exampleOdia = odia;
                e.note += u", " + c.keys + u" gives " + c.odia;
                break;
            }
        } else {
            e.note = sep + u" is left out: " + apart + u" gives the same as " + together;
        }
        out_.push_back(std::move(e));
    }
    addLatinRuns();
}

void KeyMapBuilder::addWordEnds(const Text& consonant, const Text& noVowel) {
    Text marks;
    // Every word-end mark is listed, each followed by a space, though the row's keys use only the
    // first one.
    for (char16_t c : kWordEndPunctuation) marks += Text(1, c) + u" ";
    KeyMapEntry e = entry(KeyMapGroup::Conventions, consonant + Text(1, kWordEndPunctuation[0]) + u" " + consonant);
    e.note = u"punctuation ends a word as a space does: a consonant before " + marks +
             u"or the colon takes the vowel a (when no letter follows)" + noVowel;
    out_.push_back(std::move(e));

    // The colon: after a word it is the colon, inside a word the visarga.
    const Text word = consonant + u"a";
    const Text after = word + u":";
    const Text inside = word + u":" + word;
    const Text odiaAfter = conv_.romanToUnicode(after);
    const Text odiaInside = conv_.romanToUnicode(inside);
    // The colon row is added only when the word-final colon comes out as ':' and the inside form
    // holds no ':'.
    if (odiaAfter.empty() || odiaAfter.back() != u':' || odiaInside.find(u':') != Text::npos) return;
    KeyMapEntry colon = entry(KeyMapGroup::Conventions, after);
    colon.exampleKeys = inside;
    colon.exampleOdia = odiaInside;
    colon.note = u": after a word, before a space, the line end, punctuation or a digit, is the colon; "
                 u"inside a word it is the visarga, as H is: " + inside + u" gives " + odiaInside;
    out_.push_back(std::move(colon));
}

void KeyMapBuilder::addLatinRuns() {
    const Text latin = u"Skill Odisha";
    const Text keys = u"{" + latin + u"}";
    KeyMapEntry e = entry(KeyMapGroup::Conventions, keys);
    // The row is added only if the braced sample converts to itself with the braces removed.
    if (e.odia != latin) return;
    e.exampleKeys = u"{{" + consonants_.front() + u"a}}";
    e.exampleOdia = conv_.romanToUnicode(e.exampleKeys);
    e.note = u"text between { and } is written as typed (English words, names, addresses); "
             u"{{ and }} write a brace";
    out_.push_back(std::move(e));
}

std::vector<KeyMapEntry> KeyMapBuilder::build() {
    addLetters();  // first: it finds the consonants the other groups use in examples
    addVowels();
    addPhalasAndReph();
    addSpellings();
    addConventions();
    // A stable sort orders the rows by group and keeps each pass's order within a group.
    std::stable_sort(out_.begin(), out_.end(), [](const KeyMapEntry& a, const KeyMapEntry& b) {
        return static_cast<int>(a.group) < static_cast<int>(b.group);
    });
    return std::move(out_);
}

}  // namespace

std::u16string_view groupTitle(KeyMapGroup group) {
    switch (group) {
    case KeyMapGroup::Conventions: return u"How typing works";
    case KeyMapGroup::Vowels: return u"Vowels and their signs";
    case KeyMapGroup::Consonants: return u"Consonants";
    case KeyMapGroup::Conjuncts: return u"Conjuncts with their own keys";
    case KeyMapGroup::PhalasAndReph: return u"Phalas and reph";
    case KeyMapGroup::Signs: return u"Signs";
    case KeyMapGroup::Spellings: return u"Other spellings";
    case KeyMapGroup::Digits: return u"Digits";
    }
    return {};
}

std::vector<KeyMapEntry> buildKeyMap(const clsOriya& converter) {
    return KeyMapBuilder(converter).build();
}

// Each glyph becomes its Windows-1252 byte as two hex digits. A character with no byte (a negative
// code) becomes "U+" and four hex digits, so U+0B15 gives "U+0B15" and a glyph on byte 0xA1 gives
// "A1". Glyphs are separated by spaces.
std::u16string legacyHex(const GlyphString& glyphs) {
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    std::u16string out;
    for (char16_t c : glyphs) {
        if (!out.empty()) out += u' ';
        const int code = charToCp1252(c);
        if (code < 0) {
            out += u"U+";
            for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(c >> shift) & 0xF];
        } else {
            out += kDigits[code >> 4];
            out += kDigits[code & 0xF];
        }
    }
    return out;
}

}  // namespace tamberlo
