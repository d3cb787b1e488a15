#include "UnicodeRendering.h"

#include "FlapLetters.h"
#include "OdiaNormalForm.h"

namespace tamberlo {

namespace {

// The letters of the romanisation that take two characters, as a decomposition reads them.
constexpr std::u16string_view kTwoCharLetters[] = {u"ch", u"Th", u"Dh", u"th", u"dh",
                                                   u"sh", u"~N", u"~n", u"GY"};

constexpr std::u16string_view kFlapDa = u"\u0B21\u0B3C";   // ଡ଼
constexpr std::u16string_view kFlapDha = u"\u0B22\u0B3C";  // ଢ଼

// What a virama or a vowel sign may follow: a consonant, with its nukta if it has one.
bool isConsonantEnd(char16_t c) {
    return (c >= u'\u0B15' && c <= u'\u0B39') || c == kOdiaNukta || c == u'\u0B5F' ||
           c == u'\u0B71';
}

// The nasal of a stop's class: ଙ before କ-ଘ, ଞ before ଚ-ଝ, ଣ before ଟ-ଢ; 0 for others.
char16_t nasalBefore(char16_t c) {
    if (c >= u'\u0B15' && c <= u'\u0B18') return u'\u0B19';
    if (c >= u'\u0B1A' && c <= u'\u0B1D') return u'\u0B1E';
    if (c >= u'\u0B1F' && c <= u'\u0B22') return u'\u0B23';
    return 0;
}

constexpr char16_t kNa = u'\u0B28';

// A virama before another virama or before a vowel sign says nothing: drop it.
void dropStrayViramas(std::u16string& text) {
    std::size_t w = 0;
    for (std::size_t r = 0; r < text.size(); ++r) {
        if (text[r] == kOdiaVirama && r + 1 < text.size() &&
            (text[r + 1] == kOdiaVirama || isOdiaVowelSign(text[r + 1]))) {
            continue;
        }
        text[w++] = text[r];
    }
    text.resize(w);
}

}  // namespace

void UnicodeForms::build(const KeyIndex& index, const std::vector<std::u16string>& forms,
                         const ScanClasses& classes) {
    index_ = &index;
    forms_ = &forms;
    auto formOf = [&](std::u16string_view key) -> std::u16string_view {
        const int r = index.find(key);
        return r >= 0 ? std::u16string_view(forms[r]) : std::u16string_view();
    };
    for (char16_t c = 0; c < 128; ++c) {
        const std::u16string one(1, c);
        letters_[c] = formOf(one);
        vowels_[c] = (classes.ascii[c] & ScanClasses::Vowel) != 0;
        if (vowels_[c]) vowelSigns_[c] = formOf(one + u"matra");
        if (classes.ascii[c] & ScanClasses::Phala) phalas_[c] = formOf(one + u"phala");
    }
    for (std::size_t k = 0; k < std::size(kTwoCharLetters); ++k) {
        const std::u16string_view key = kTwoCharLetters[k];
        twoCharLetters_[k] = TwoCharLetter{key[0], key[1], formOf(key)};
    }
    reph_ = formOf(u"ref");
}

const std::u16string* UnicodeForms::row(const PackedKey& key) const {
    const int r = index_->find(key);
    return r >= 0 ? &(*forms_)[r] : nullptr;
}

std::u16string_view UnicodeForms::letterAt(std::u16string_view text, std::size_t i,
                                           std::size_t& length) const {
    const char16_t c = text[i];
    if (i + 1 < text.size()) {
        for (const TwoCharLetter& l : twoCharLetters_) {
            if (l.first == c && l.second == text[i + 1]) {
                length = 2;
                return l.form;
            }
        }
    }
    length = 1;
    if (c < 128) return letters_[c];
    if (c == kFlapDaMarker) return kFlapDa;
    if (c == kFlapDhaMarker) return kFlapDha;
    return {};
}

bool UnicodeSink::endsInConsonant(std::size_t start) const {
    return out_.size() > start && isConsonantEnd(out_.back());
}

// Adds a letter to the syllable begun at `start`: after a consonant by the virama, else as it
// stands. A form that brings its virama (a phala, the sign "#") keeps it only after a consonant,
// so a virama never doubles and never stands alone at the head of a syllable.
void UnicodeSink::join(std::size_t start, std::u16string_view form) {
    if (form.empty()) return;
    const bool afterConsonant = endsInConsonant(start);
    if (form.front() == kOdiaVirama) {
        if (!afterConsonant) form.remove_prefix(1);
    } else if (afterConsonant) {
        out_.push_back(kOdiaVirama);
    }
    out_ += form;
}

void UnicodeSink::appendConsonants(std::size_t start, const Cluster& cl) {
    if (const std::u16string* form = cl.key.valid() ? forms_.row(cl.key) : nullptr) {
        join(start, *form);
    } else {
        appendDecomposition(start, cl.letters);
    }
}

// A cluster without a row: its letters joined by the virama. A character without a Unicode
// form adds nothing, and "n" takes the nasal of the stop it joins.
void UnicodeSink::appendDecomposition(std::size_t start, std::u16string_view letters) {
    for (std::size_t i = 0, length = 1; i < letters.size(); i += length) {
        const std::u16string_view form = forms_.letterAt(letters, i, length);
        if (form.empty()) continue;
        if (const char16_t nasal = nasalBefore(form.front())) {
            std::size_t at = out_.size();
            if (at > start && out_[at - 1] == kOdiaVirama) --at;
            if (at > start && out_[at - 1] == kNa) out_[at - 1] = nasal;
        }
        join(start, form);
    }
}

void UnicodeSink::sign(char16_t c) {
    // "w" on its own is the consonant ୱ, and a vowel letter right after it is its vowel sign.
    const bool vowelOnW = afterW_ && forms_.isVowel(c);
    afterW_ = c == u'w';
    // As in the legacy rendering, a sign letter takes the place of a virama before it.
    if (!out_.empty() && out_.back() == kOdiaVirama) out_.pop_back();
    out_ += vowelOnW ? forms_.vowelSign(c) : forms_.letter(c);
}

void UnicodeSink::copy(char16_t c) {
    afterW_ = false;
    if (literalNext_) {
        literalNext_ = false;
    } else if (c == kLiteralMarker) {
        literalNext_ = true;
        return;
    } else if (c == kColonMarker) {
        c = u':';
    } else if (odiaDigits_ && c >= u'0' && c <= u'9') {
        c = static_cast<char16_t>(u'\u0B66' + (c - u'0'));
    }
    out_.push_back(c);
    // Odia digits take no part in the normal form.
    if (c >= u'\u0B00' && c <= u'\u0B7F' && !(c >= u'\u0B66' && c <= u'\u0B6F')) copiedOdia_ = true;
}

void UnicodeSink::syllable(const Cluster& cl, char16_t vowel) {
    afterW_ = false;
    const std::size_t start = out_.size();
    if (cl.reph) out_ += forms_.reph();
    appendConsonants(start, cl);
    for (char16_t p : cl.phalas) join(start, forms_.phala(p));
    // The vowel replaces a virama the consonants ended with (after "#", or a bare reph).
    if (out_.size() > start && out_.back() == kOdiaVirama) out_.pop_back();
    // With no consonant to carry it (a cluster of signs or of "~"), the vowel is its letter.
    out_ += endsInConsonant(start) ? forms_.vowelSign(vowel) : forms_.letter(vowel);
}

// A cluster that no vowel follows (at the end of the line, or before a character that is no
// letter): the whole cluster, reph and phalas included, closed by the virama, so that every
// letter typed shows.
void UnicodeSink::finalCluster(const Cluster& cl) {
    afterW_ = false;
    const std::size_t start = out_.size();
    if (cl.reph) out_ += forms_.reph();
    appendConsonants(start, cl);
    for (char16_t p : cl.phalas) join(start, forms_.phala(p));
    if (endsInConsonant(start)) out_.push_back(kOdiaVirama);
}

void UnicodeSink::finish() {
    // What the rendering writes itself is NFC as written; only copied Odia can unsettle it.
    if (!copiedOdia_) return;
    decomposeOdia(out_);
    dropStrayViramas(out_);
    composeOdia(out_);
}

}  // namespace tamberlo
