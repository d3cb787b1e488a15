#include "UnicodeRendering.h"

#include <algorithm>

#include "MarkerCharacters.h"
#include "InputMarks.h"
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

}  // namespace

void UnicodeForms::link(const KeyIndex& index, const std::vector<std::u16string>& forms) {
    index_ = &index;
    forms_ = &forms;
    for (std::size_t k = 0; k < std::size(kTwoCharLetters); ++k) {
        const std::u16string_view key = kTwoCharLetters[k];
        const int r = index.find(key);
        twoCharLetters_[k] = TwoCharLetter{key[0], key[1], r >= 0 ? std::u16string_view(forms[r]) : std::u16string_view()};
    }
}

void UnicodeForms::build(const KeyIndex& index, const std::vector<std::u16string>& forms,
                         const ScanClasses& classes) {
    link(index, forms);
    runs_.clear();
    rowForms_.clear();
    for (const std::u16string& form : forms) rowForms_.push_back(runs_.add(form));
    auto formOf = [&](std::u16string_view key) -> UnitRun {
        const int r = index.find(key);
        return r >= 0 ? rowForms_[static_cast<std::size_t>(r)] : UnitRun{};
    };
    for (char16_t c = 0; c < 128; ++c) {
        const std::u16string one(1, c);
        letters_[c] = formOf(one);
        vowels_[c] = (classes.ascii[c] & ScanClasses::Vowel) != 0;
        vowelSigns_[c] = vowels_[c] ? formOf(one + u"matra") : UnitRun{};
        phalas_[c] = (classes.ascii[c] & ScanClasses::Phala) ? formOf(one + u"phala") : UnitRun{};
    }
    reph_ = formOf(u"ref");

    // The flapped letters are consonants of this rendering alone, outside ASCII.
    constexpr char16_t kFlapLetters[] = {kFlapDaMarker, kFlapDhaMarker};
    syllables_.build(classes, index, forms.size(), std::u16string_view(kFlapLetters, 2), runs_,
                     [this](std::u16string_view letters, int row, char16_t vowel, std::u16string& out) {
                         UnicodeSink sink(*this, out);
                         sink.wholeSyllable(letters, row, {}, false, vowel);
                         sink.finish();
                     });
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
    if (c < 128) return letter(c);
    if (c == kFlapDaMarker) return kFlapDa;
    if (c == kFlapDhaMarker) return kFlapDha;
    return {};
}

bool UnicodeSink::endsInConsonant(std::size_t start) const {
    return out_.size() > start && isConsonantEnd(last());
}

// Adds a letter to the syllable begun at `start`: after a consonant by the virama, else as it
// stands. A form that brings its virama (a phala, the sign "#") keeps it only after a consonant,
// so a virama never doubles and never stands alone at the head of a syllable.
void UnicodeSink::join(std::size_t start, UnitRun form) {
    if (form.size == 0) return;
    const bool afterConsonant = endsInConsonant(start);
    if (runs_.units(form)[0] == kOdiaVirama) {
        if (!afterConsonant) {
            ++form.offset;  // the rest of a run is a run too
            --form.size;
        }
    } else if (afterConsonant) {
        out_.put(kOdiaVirama);
    }
    put(form);
}

void UnicodeSink::join(std::size_t start, std::u16string_view form) {
    if (form.empty()) return;
    const bool afterConsonant = endsInConsonant(start);
    if (form.front() == kOdiaVirama) {
        if (!afterConsonant) form.remove_prefix(1);
    } else if (afterConsonant) {
        out_.put(kOdiaVirama);
    }
    out_.put(form);
}

// A cluster without a row: its letters joined by the virama. A character without a Unicode
// form adds nothing, and "n" takes the nasal of the stop it joins, unless "_" keeps them apart.
void UnicodeSink::appendDecomposition(std::size_t start, std::u16string_view letters) {
    bool apart = false;
    for (std::size_t i = 0, length = 1; i < letters.size(); i += length) {
        if (letters[i] == u'_') {
            apart = true;
            length = 1;
            continue;
        }
        const std::u16string_view form = forms_.letterAt(letters, i, length);
        if (form.empty()) continue;
        const bool keptApart = apart;
        apart = false;
        if (const char16_t nasal = keptApart ? 0 : nasalBefore(form.front())) {
            char16_t* data = out_.data();
            std::size_t at = out_.size();
            if (at > start && data[at - 1] == kOdiaVirama) --at;
            if (at > start && data[at - 1] == kNa) data[at - 1] = nasal;
        }
        join(start, form);
    }
}

std::size_t UnicodeSink::appendCluster(std::u16string_view letters, int row,
                                       std::u16string_view phalas, bool reph) {
    afterW_ = false;
    const std::size_t start = out_.size();
    if (reph) put(forms_.rephRun());
    if (row >= 0) {
        join(start, forms_.formRun(row));
    } else {
        appendDecomposition(start, letters);
    }
    for (char16_t p : phalas) join(start, forms_.phalaRun(p));
    return start;
}

void UnicodeSink::copyOther(char16_t c) {
    if (literalNext_) {
        literalNext_ = false;
    } else if (c == kLiteralMarker) {
        literalNext_ = true;
        return;
    } else if (c == kTypedWordEnd) {
        c = kWordEndMarker;
    } else if (odiaDigits_ && c >= u'0' && c <= u'9') {
        c = static_cast<char16_t>(u'\u0B66' + (c - u'0'));
    }
    out_.put(c);
    if (c == kOdiaVirama) copiedViramaEnd_ = out_.size();
}

void UnicodeSink::wholeLetterSyllable(char16_t consonant, char16_t vowel) {
    const std::u16string_view letters(&consonant, 1);
    wholeSyllable(letters, forms_.rowOf(PackedKey(letters)), {}, false, vowel);
}

void UnicodeSink::wholeSyllable(std::u16string_view letters, int row, std::u16string_view phalas,
                                bool reph, char16_t vowel) {
    const std::size_t start = appendCluster(letters, row, phalas, reph);
    // The vowel replaces a virama the consonants ended with (after "#", or a bare reph).
    if (out_.size() > start && last() == kOdiaVirama) out_.pop();
    // With no consonant to carry it (a cluster of signs or of "~"), the vowel is its letter.
    put(endsInConsonant(start) ? forms_.vowelSignRun(vowel) : forms_.letterRun(vowel));
}

// A cluster that no vowel follows (at the end of the line, or before a character that is no
// letter): the whole cluster, reph and phalas included, closed by the virama, so that every
// letter typed shows.
void UnicodeSink::wholeFinalCluster(std::u16string_view letters, int row,
                                    std::u16string_view phalas, bool reph) {
    const std::size_t start = appendCluster(letters, row, phalas, reph);
    if (endsInConsonant(start)) out_.put(kOdiaVirama);
}

// What the rendering writes itself is NFC as written. Odia copied from the input stays as it
// was typed, code point for code point, even where it could be composed with what is next to
// it or says nothing (a virama before a vowel sign): nothing typed is lost or changed.
void UnicodeSink::finish() { out_.finish(); }

}  // namespace tamberlo
