#include "UnicodeToRoman.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "MarkerCharacters.h"
#include "LegacyToUnicode.h"
#include "Normalisation.h"
#include "OdiaNormalForm.h"
#include "clsOriya.h"

namespace tamberlo {

namespace {

constexpr char16_t kYa = u'\u0B2F';   // ଯ
constexpr char16_t kYya = u'\u0B5F';  // ୟ
constexpr char16_t kNa = u'\u0B28';   // ନ

bool isConsonant(char16_t c) {
    return (c >= u'\u0B15' && c <= u'\u0B39') || c == kYya || c == u'\u0B71';
}

bool isWhitespace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// Consonants joined by viramas, nothing else: a letter or a conjunct.
bool isConsonantCluster(std::u16string_view u) {
    if (u.empty() || !isConsonant(u.front()) || u.back() == kOdiaVirama) return false;
    for (char16_t c : u) {
        if (!isConsonant(c) && c != kOdiaVirama && c != kOdiaNukta) return false;
    }
    return true;
}

// The nasal letters that "n" stands for before a stop of their class (ଙ ଞ ଣ).
bool isClassNasal(char16_t c) { return c == u'\u0B19' || c == u'\u0B1E' || c == u'\u0B23'; }

// How far a spelling is from what the key map teaches, which is plain lower-case letters where
// it can: an upper-case letter or a sign counts one, a full stop two, so that the single
// letters the key map teaches ("M", "H", "C", "Ya") come before the old dotted spellings
// (".n", ".h", ".N", ".ya"), and "kh" before "K".
int oddness(std::u16string_view s) {
    int n = 0;
    for (char16_t c : s) {
        const bool lower = c >= u'a' && c <= u'z';
        if (c == u'.') n += 2;
        else if (!lower) ++n;
    }
    return n;
}

bool isOdia(char16_t c) { return c >= u'\u0B00' && c <= u'\u0B7F'; }
bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// Digits compared as the same whether Odia or ASCII: the Odia Digits setting decides which the
// Roman digits give, and both are typed as 0-9.
std::u16string digitsFolded(std::u16string text) {
    for (char16_t& c : text) {
        if (c >= u'\u0B66' && c <= u'\u0B6F') c = static_cast<char16_t>(u'0' + (c - u'\u0B66'));
    }
    return text;
}

// Text written as typed, in braces: a brace inside doubled.
std::u16string inBraces(std::u16string_view latin) {
    std::u16string out = u"{";
    for (char16_t c : latin) {
        out.push_back(c);
        if (c == u'{' || c == u'}') out.push_back(c);
    }
    out.push_back(u'}');
    return out;
}

bool isAscii(std::u16string_view s) {
    return std::all_of(s.begin(), s.end(), [](char16_t c) { return c < 128; });
}

// The reverse of the engine's tables: what to type for each Odia letter, sign and conjunct.
class Spellings {
public:
    explicit Spellings(const clsOriya& engine);

    Normaliser unicodeSteps{unicodeNormalisationSteps()};
    std::map<std::u16string, std::u16string> pieces;        // consonant or conjunct -> keys
    std::map<std::u16string, std::u16string> vowelLetters;  // independent vowel -> keys
    std::map<std::u16string, std::u16string> vowelSigns;    // vowel sign ("" inherent) -> keys
    std::vector<std::pair<std::u16string, std::u16string>> signs;  // longest first
    std::u16string separator;  // "_": stops a rewrite, keeps letters apart, writes nothing
    std::size_t longestPiece = 1;  // in consonants
    std::u16string virama;     // the explicit virama

private:
    std::u16string spellingOf(std::u16string_view key);
};

// Of the inputs that normalise to a key (the key itself, the find text of a step that writes
// it, or of a step whose text another step turns into it, or the key's letters spelt one by
// one), the nearest to plain lower-case; then a longer form (a digraph such as "kh" for "K")
// before the key itself; then the steps' order.
std::u16string Spellings::spellingOf(std::u16string_view key) {
    const auto steps = unicodeNormalisationSteps();
    struct Candidate {
        std::u16string text;
        int group, order;
    };
    std::vector<Candidate> candidates;
    auto consider = [&](std::u16string_view text, int order) {
        if (text.empty() || !isAscii(text)) return;
        std::u16string line(text);
        unicodeSteps.apply(line);
        if (line != key) return;
        const bool longer = text.size() > key.size() || key.size() > 1;
        const int group = text == key ? 1 : longer ? 0 : 2;
        candidates.push_back({std::u16string(text), group, order});
    };
    consider(key, 0);
    // A conjunct's key spelt letter by letter ("nc" as "nch").
    if (key.size() > 1) {
        std::u16string letters;
        for (char16_t c : key) letters += spellingOf(std::u16string_view(&c, 1));
        consider(letters, 1000);
    }
    for (std::size_t j = 0; j < steps.size(); ++j) {
        if (steps[j].replace == key) consider(steps[j].find, static_cast<int>(j) + 1);
        for (std::size_t k = j + 1; k < steps.size(); ++k) {
            if (steps[j].replace == steps[k].find && steps[k].replace == key) {
                consider(steps[j].find, static_cast<int>(j) + 1);
            }
        }
    }
    if (candidates.empty()) return {};
    const auto best = std::min_element(candidates.begin(), candidates.end(),
                                       [](const Candidate& a, const Candidate& b) {
        const int oa = oddness(a.text), ob = oddness(b.text);
        if (oa != ob) return oa < ob;
        if (a.group != b.group) return a.group < b.group;
        return a.order < b.order;
    });
    return best->text;
}

Spellings::Spellings(const clsOriya& engine) {
    const auto& keys = engine.GlyphKeys();
    const auto& forms = engine.UnicodeValues();
    const int rows = engine.GlyphCount();
    auto rowOf = [&](std::u16string_view key) {
        for (int r = 0; r < rows; ++r) {
            if (keys[r] == key) return r;
        }
        return -1;
    };
    const std::u16string& vowelList = engine.VowelList();
    auto isVowelKey = [&](std::u16string_view key) {
        return key.size() == 1 && vowelList.find(std::u16string(key) + u"|") != std::u16string::npos;
    };
    for (int r = 0; r < rows; ++r) {
        const std::u16string& key = keys[r];
        const std::u16string form = comparableOdia(forms[r]);
        if (isConsonantCluster(form)) {
            if (pieces.count(form)) continue;
            std::u16string spelling = spellingOf(key);
            if (!spelling.empty()) pieces.emplace(form, std::move(spelling));
        } else if (isVowelKey(key)) {
            vowelLetters.emplace(form, spellingOf(key));
            const int sign = rowOf(key + u"matra");
            if (sign >= 0) vowelSigns.emplace(comparableOdia(forms[sign]), spellingOf(key));
        } else if (key.size() == 1 && !form.empty() && form != key) {
            std::u16string spelling = spellingOf(key);
            if (!spelling.empty()) signs.emplace_back(form, std::move(spelling));
        }
    }
    // The flapped letters have no row: their steps write a marker the rendering reads.
    for (const NormalisationStep& step : kFlapLetterSteps) {
        std::u16string syllable(step.find);  // built in place: GCC 12 warns falsely on find + "a"
        syllable += u'a';
        const std::u16string form = comparableOdia(engine.romanToUnicode(syllable));
        if (isConsonantCluster(form) && !pieces.count(form)) pieces.emplace(form, spellingOf(step.replace));
    }
    for (const auto& [form, spelling] : pieces) {
        const auto consonants = static_cast<std::size_t>(std::count(form.begin(), form.end(), kOdiaVirama)) + 1;
        longestPiece = std::max(longestPiece, consonants);
    }
    std::stable_sort(signs.begin(), signs.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    for (const auto& [form, spelling] : signs) {
        if (form == std::u16string(1, kOdiaVirama) && virama.empty()) virama = spelling;
    }
    separator = u"_";
}

struct Token {
    std::u16string odia;
    std::vector<std::u16string> spellings;  // the natural one first; the Odia itself last
    // A syllable whose other spellings are made only when the natural one is not enough: its
    // place in the text.
    std::size_t lazyAt = std::u16string::npos;
};

class Writer {
public:
    // throughLegacy: the Roman must read back through the legacy codes (romanToOdia, then
    // legacyToUnicode), for text that goes on into the legacy font.
    Writer(const clsOriya& engine, const Spellings& s, bool throughLegacy)
        : engine_(engine), s_(s), throughLegacy_(throughLegacy) {}

    std::u16string write(std::u16string_view odia);

private:
    void tokenise(std::u16string_view text);
    std::size_t consonantCluster(std::u16string_view text, std::size_t i, bool allSpellings);
    void addToken(std::u16string_view odia, std::vector<std::u16string> spellings);
    void allSpellings(std::size_t k);
    void writeSegment(std::size_t from, std::size_t to, std::u16string& out);
    std::u16string spellOneByOne(std::size_t from, std::size_t to, std::size_t context);
    // The form texts are compared in: code point for code point (digits aside) in Unicode;
    // through the legacy codes, which cannot tell some spellings apart, in NFC.
    std::u16string comparable(std::u16string_view text) const {
        return throughLegacy_ ? comparableOdia(text) : digitsFolded(std::u16string(text));
    }
    bool converts(const std::u16string& roman, const std::u16string& odia) const {
        const std::u16string back = throughLegacy_ ? legacyToUnicode(engine_, engine_.romanToOdia(roman))
                                                   : engine_.romanToUnicode(roman);
        return comparable(back) == odia;
    }

    const clsOriya& engine_;
    const Spellings& s_;
    bool throughLegacy_ = false;
    std::u16string text_;  // the text being written, in its comparable form
    std::vector<Token> tokens_;
};

void Writer::addToken(std::u16string_view odia, std::vector<std::u16string> spellings) {
    Token t;
    t.odia = odia;
    for (auto& sp : spellings) {
        if (std::find(t.spellings.begin(), t.spellings.end(), sp) == t.spellings.end()) {
            t.spellings.push_back(std::move(sp));
        }
    }
    if (std::find(t.spellings.begin(), t.spellings.end(), t.odia) == t.spellings.end()) {
        t.spellings.push_back(t.odia);
    }
    tokens_.push_back(std::move(t));
}

// A consonant cluster with its vowel sign, virama or inherent vowel; returns its end.
std::size_t Writer::consonantCluster(std::u16string_view text, std::size_t i, bool allSpellings) {
    const std::size_t start = i;
    std::vector<std::u16string> units;
    auto unitAt = [&](std::size_t& k) {
        std::size_t end = k + 1;
        if (end < text.size() && text[end] == kOdiaNukta) ++end;
        units.emplace_back(text.substr(k, end - k));
        k = end;
    };
    unitAt(i);
    while (i + 1 < text.size() && text[i] == kOdiaVirama && isConsonant(text[i + 1])) {
        ++i;
        unitAt(i);
    }
    std::u16string vowel;
    bool final = false;
    if (i < text.size() && isOdiaVowelSign(text[i])) {
        const auto sign = s_.vowelSigns.find(std::u16string(1, text[i]));
        if (sign == s_.vowelSigns.end()) {  // a sign the scheme has no key for: copy the syllable
            addToken(text.substr(start, i + 1 - start), {});
            return i + 1;
        }
        vowel = sign->second;
        ++i;
    } else if (i < text.size() && text[i] == kOdiaVirama) {
        final = true;
        ++i;
    } else {
        vowel = s_.vowelSigns.at(u"");
    }
    const std::u16string_view odia = text.substr(start, i - start);

    const std::size_t m = units.size();
    // The piece for units [from, to), looked up once. No piece is longer than the table's
    // longest, so a cluster needs room for that many lengths per unit only: memory and time
    // grow with the cluster's length, however long a line of consonants and viramas is.
    const std::size_t widest = s_.longestPiece;
    std::vector<const std::u16string*> found(m * widest, nullptr);
    std::vector<bool> looked(m * widest, false);
    auto piece = [&](std::size_t from, std::size_t to) -> const std::u16string* {
        if (to - from > widest) return nullptr;
        const std::size_t at = from * widest + (to - from - 1);
        if (looked[at]) return found[at];
        looked[at] = true;
        std::u16string form;
        for (std::size_t k = from; k < to; ++k) {
            if (k > from) form.push_back(kOdiaVirama);
            form += units[k];
        }
        const auto it = s_.pieces.find(form);
        found[at] = it == s_.pieces.end() ? nullptr : &it->second;
        return found[at];
    };
    std::vector<std::u16string> clusters;
    // The fewest pieces (a conjunct row where there is one), then the plainest spelling; a
    // nasal before another consonant may be spelt "n", as the scheme reads it.
    const auto na = s_.pieces.find(std::u16string(1, kNa));
    const auto ya = s_.pieces.find(std::u16string(1, kYa));
    auto fewestPieces = [&](bool nasalAsN) {
        auto spellingsOf = [&](std::size_t a, std::size_t b) {
            std::vector<const std::u16string*> out;
            if (const std::u16string* p = piece(a, b)) out.push_back(p);
            // ୟ after a virama is also the y-phala's letter, which the scheme spells "y".
            if (b == a + 1 && a > 0 && units[a] == std::u16string(1, kYya) && ya != s_.pieces.end()) {
                out.push_back(&ya->second);
            }
            if (nasalAsN && b == a + 1 && b < m && units[a].size() == 1 && isClassNasal(units[a][0]) &&
                na != s_.pieces.end()) {
                out.push_back(&na->second);
            }
            return out;
        };
        constexpr int kNone = 1 << 20;
        std::vector<std::pair<int, int>> cost(m + 1, {kNone, kNone});  // pieces, oddness
        std::vector<std::size_t> next(m + 1, m);
        std::vector<const std::u16string*> chosen(m + 1, nullptr);
        cost[m] = {0, 0};
        for (std::size_t a = m; a-- > 0;) {
            for (std::size_t b = std::min(m, a + widest); b > a; --b) {
                if (cost[b].first == kNone) continue;
                for (const std::u16string* p : spellingsOf(a, b)) {
                    const std::pair<int, int> c{cost[b].first + 1, cost[b].second + oddness(*p)};
                    if (c < cost[a]) {
                        cost[a] = c;
                        next[a] = b;
                        chosen[a] = p;
                    }
                }
            }
        }
        if (cost[0].first == kNone) return;
        std::u16string c;
        for (std::size_t a = 0; a < m; a = next[a]) c += *chosen[a];
        clusters.push_back(c);
    };
    fewestPieces(true);
    if (!allSpellings && !clusters.empty()) {
        addToken(odia, {clusters.front() + vowel});
        tokens_.back().lazyAt = start;
        return i;
    }
    fewestPieces(false);
    // Letter by letter: with "n" for a nasal before another consonant, as a writer would type
    // it; plainly; and joined by the explicit virama, so that no conjunct row can take them.
    bool lettersKnown = true;
    for (std::size_t k = 0; k < m; ++k) lettersKnown = lettersKnown && piece(k, k + 1);
    if (lettersKnown) {
        std::u16string nasal, plain, joined;
        for (std::size_t k = 0; k < m; ++k) {
            const std::u16string& own = *piece(k, k + 1);
            const bool asN = k + 1 < m && units[k].size() == 1 && isClassNasal(units[k][0]) &&
                             na != s_.pieces.end();
            nasal += asN ? na->second : own;
            plain += own;
            if (k > 0) joined += s_.virama;
            joined += own;
        }
        clusters.push_back(nasal);
        clusters.push_back(plain);
        // Kept apart by "_", which writes nothing ("n_ka" ନ୍କ, where "nka" is ଙ୍କ), then by
        // the explicit virama.
        std::u16string apart;
        for (std::size_t k = 0; k < m; ++k) {
            if (k > 0) apart += s_.separator;
            apart += *piece(k, k + 1);
        }
        clusters.push_back(apart);
        if (!s_.virama.empty()) clusters.push_back(joined);
    }
    std::vector<std::u16string> spellings;
    for (const auto& c : clusters) {
        spellings.push_back(c + vowel);
        if (final && !s_.virama.empty()) spellings.push_back(c + s_.virama);
    }
    addToken(odia, std::move(spellings));
    return i;
}

void Writer::tokenise(std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const char16_t c = text[i];
        if (isConsonant(c)) {
            i = consonantCluster(text, i, false);
            continue;
        }
        bool matched = false;
        for (const auto& [form, spelling] : s_.signs) {
            if (text.substr(i, form.size()) == form) {
                addToken(form, {spelling});
                i += form.size();
                matched = true;
                break;
            }
        }
        if (matched) continue;
        const auto vowel = s_.vowelLetters.find(std::u16string(1, c));
        if (vowel != s_.vowelLetters.end()) {
            addToken(vowel->first, {vowel->second});
            ++i;
            continue;
        }
        // Anything else is copied; a surrogate pair stays whole.
        std::size_t length = 1;
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            length = 2;
        }
        // Latin text (a word, a name, an address) goes back into braces, where it is written
        // as typed; Latin words with only spaces between them share one pair.
        if (!isOdia(c) && !isWhitespace(c)) {
            std::size_t end = i;
            bool latin = false;
            auto wordEnd = [&](std::size_t from, bool& letters) {
                std::size_t e = from;
                while (e < text.size() && !isOdia(text[e]) && !isWhitespace(text[e])) {
                    letters = letters || isAsciiLetter(text[e]);
                    ++e;
                }
                return e;
            };
            end = wordEnd(i, latin);
            if (latin) {
                for (;;) {
                    std::size_t next = end;
                    while (next < text.size() && text[next] == u' ') ++next;
                    bool more = false;
                    const std::size_t after = wordEnd(next, more);
                    if (next == end || !more) break;
                    end = after;
                }
                addToken(text.substr(i, end - i), {inBraces(text.substr(i, end - i))});
                i = end;
                continue;
            }
        }
        if (c == u'{' || c == u'}') {  // a brace on its own: doubled, it is written as typed
            addToken(text.substr(i, 1), {std::u16string(2, c)});
            ++i;
            continue;
        }
        // An Odia digit is typed as its ASCII digit, as an ASCII one is.
        if (c >= u'\u0B66' && c <= u'\u0B6F') {
            addToken(text.substr(i, 1), {std::u16string(1, static_cast<char16_t>(u'0' + (c - u'\u0B66')))});
        } else {
            addToken(text.substr(i, length), {});
        }
        i += length;
    }
}

// Tokens [from, to) token by token, each with the first spelling (after the separator if need
// be) that keeps the text converted right: the text from `context` tokens before it, or from
// the segment's start when `context` is 0. Rewrites reach only a few characters, so a short
// context finds the same spellings without converting a long word again and again.
void Writer::allSpellings(std::size_t k) {
    if (tokens_[k].lazyAt == std::u16string::npos) return;
    consonantCluster(text_, tokens_[k].lazyAt, true);
    tokens_[k].spellings = std::move(tokens_.back().spellings);
    tokens_[k].lazyAt = std::u16string::npos;
    tokens_.pop_back();
}

std::u16string Writer::spellOneByOne(std::size_t from, std::size_t to, std::size_t context) {
    std::vector<std::u16string> chosen;
    chosen.reserve(to - from);
    std::u16string roman, odia;
    for (std::size_t k = from; k < to; ++k) {
        allSpellings(k);
        const Token& t = tokens_[k];
        std::u16string piece;
        bool done = false;
        std::size_t start = context != 0 && k - from > context ? k - context : from;
        while (!done) {
            roman.clear();
            odia.clear();
            for (std::size_t j = start; j < k; ++j) {
                roman += chosen[j - from];
                odia += tokens_[j].odia;
            }
            odia += t.odia;
            const std::u16string expected = comparable(odia);
            // A word that ends in a virama before this token: its spelling with the explicit
            // virama ("jun#" before a space, which would give "juna") is tried first.
            if (k > from && !s_.virama.empty() && !t.spellings.empty()) {
                const std::u16string& last = chosen.back();
                const std::u16string closed = last + s_.virama;
                const Token& before = tokens_[k - 1];
                const bool offered = std::find(before.spellings.begin(), before.spellings.end(), closed) !=
                                     before.spellings.end();
                if (offered && start != k - 1 + 1 &&
                    !converts(roman + t.spellings.front(), expected) &&
                    converts(roman.substr(0, roman.size() - last.size()) + closed + t.spellings.front(), expected)) {
                    chosen.back() = closed;
                    roman = roman.substr(0, roman.size() - last.size()) + closed;
                }
            }
            for (const auto& spelling : t.spellings) {
                // The Odia copied as it stands comes last, after the whole segment was tried.
                if (spelling == t.odia && start != from) continue;
                for (const bool separate : {false, true}) {
                    if (separate && (s_.separator.empty() || k == from)) continue;
                    piece = separate ? s_.separator + spelling : spelling;
                    if (converts(roman + piece, expected)) {
                        done = true;
                        break;
                    }
                }
                if (done) break;
            }
            if (start == from) break;
            start = from;  // the short context was not enough: the whole segment so far
        }
        // Nothing converts back exactly: keep the Odia itself, which is never lost.
        chosen.push_back(done ? piece : t.odia);
    }
    std::u16string out;
    for (const auto& c : chosen) out += c;
    return out;
}

// Tokens [from, to): the natural spellings when they convert back as they should, else one by
// one (see above).
void Writer::writeSegment(std::size_t from, std::size_t to, std::u16string& out) {
    constexpr std::size_t kContext = 6;
    constexpr std::size_t kLongestRecheck = 200;
    std::u16string roman, odia;
    for (std::size_t k = from; k < to; ++k) {
        roman += tokens_[k].spellings.front();
        odia += tokens_[k].odia;
    }
    const std::u16string expected = comparable(odia);
    if (converts(roman, expected)) {
        out += roman;
        return;
    }
    roman = spellOneByOne(from, to, kContext);
    if (to - from > kContext && to - from <= kLongestRecheck && !converts(roman, expected)) {
        roman = spellOneByOne(from, to, 0);
    }
    out += roman;
}

std::u16string Writer::write(std::u16string_view odia) {
    // Unicode text keeps every code point (precomposed letters, a virama before ୟ or ଯ, signs
    // in parts): what the scheme writes otherwise is copied as it stands.
    text_ = throughLegacy_ ? comparableOdia(odia) : std::u16string(odia);
    tokenise(text_);
    std::u16string out;
    out.reserve(text_.size() * 2);
    // Words are checked on their own, each with the white space after it, which the
    // normalisation reads ("k " gives "ka "); no rewrite reaches past white space.
    std::size_t from = 0;
    for (std::size_t k = 0; k < tokens_.size(); ++k) {
        const bool white = tokens_[k].odia.size() == 1 && isWhitespace(tokens_[k].odia[0]);
        if (white || k + 1 == tokens_.size()) {
            writeSegment(from, k + 1, out);
            from = k + 1;
        }
    }
    return out;
}

}  // namespace

std::u16string comparableOdia(std::u16string_view text) {
    std::u16string out(text);
    decomposeOdia(out);
    for (std::size_t i = 1; i < out.size(); ++i) {
        if (out[i] == kYya && out[i - 1] == kOdiaVirama) out[i] = kYa;
    }
    composeOdia(out);
    return out;
}

std::u16string unicodeToRoman(const clsOriya& engine, std::u16string_view odia) {
    // The spellings depend only on the engine's fixed tables: built once.
    static const Spellings spellings(engine);
    Writer writer(engine, spellings, false);
    return writer.write(odia);
}

std::u16string unicodeToRomanForLegacy(const clsOriya& engine, std::u16string_view odia) {
    static const Spellings spellings(engine);
    Writer writer(engine, spellings, true);
    return writer.write(odia);
}

std::u16string unicodeToRoman(std::u16string_view odia) {
    static const clsOriya& engine = []() -> const clsOriya& {
        static clsOriya e;
        e.init();
        return e;
    }();
    return unicodeToRoman(engine, odia);
}

}  // namespace tamberlo
