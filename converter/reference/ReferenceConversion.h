// The conversion done the plain way, as the reference every fast path of the engine must equal
// (tests/converter/DifferentialTest.cpp holds them to it): the normalisation steps applied one
// by one with std::u16string::find, then a scan that looks every key up by its letters through
// getKeyChar. Nothing is precomputed but the glyph table itself. The Unicode rendering has its
// own plain writer here as well. Kept beside the engine, header-only, and used only by tests.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "MarkerCharacters.h"
#include "InputMarks.h"
#include "GlyphString.h"
#include "KeyIndex.h"
#include "LineScan.h"
#include "Normalisation.h"
#include "OdiaNormalForm.h"
#include "SchemeLetters.h"
#include "UnicodeRendering.h"
#include "Windows1252.h"
#include "clsOriya.h"

namespace reference {

inline void normalise(std::span<const tamberlo::NormalisationStep> steps, std::u16string& line) {
    int hasBar = -1;
    for (const auto& step : steps) {
        if (step.when == tamberlo::NormalisationStep::LineHasBar) {
            if (hasBar < 0) hasBar = line.find(u'|') != std::u16string::npos;
            if (!hasBar) continue;
        }
        std::u16string out;
        std::size_t from = 0;
        for (std::size_t at; (at = line.find(step.find, from)) != std::u16string::npos;) {
            out.append(line, from, at - from);
            out += step.replace;
            from = at + step.find.size();
        }
        out.append(line, from);
        line = out;
    }
}

// A run of Odia input as the scan reads it: its input marked, then normalised step by step.
inline std::u16string scannedLine(std::u16string_view odia, std::span<const tamberlo::NormalisationStep> steps) {
    std::u16string line;
    tamberlo::markInput(odia, line);
    normalise(steps, line);
    return line;
}

struct Letters {
    std::u16string_view signs = tamberlo::kSignLetters;
    std::u16string_view consonants = tamberlo::kConsonantLetters;
    std::u16string_view vowels = tamberlo::kVowelLetters;
    std::u16string_view phalas = tamberlo::kPhalaLetters;
};

// The scan, read straight from its rules, over one normalised line.
template <class Sink>
void scan(const tamberlo::clsOriya& conv, bool unicode, std::u16string_view text, Sink& sink) {
    const Letters letters;
    auto has = [](std::u16string_view list, char16_t c) { return list.find(c) != std::u16string_view::npos; };
    auto isSign = [&](char16_t c) { return has(letters.signs, c); };
    auto isConsonant = [&](char16_t c) {
        return has(letters.consonants, c) ||
               (unicode && (c == tamberlo::kFlapDaMarker || c == tamberlo::kFlapDhaMarker));
    };
    auto isVowel = [&](char16_t c) { return has(letters.vowels, c); };
    auto isPhala = [&](char16_t c) { return has(letters.phalas, c); };
    auto isJoiner = [](char16_t c) { return c == u'_'; };
    auto isLetter = [&](char16_t c) { return isSign(c) || isConsonant(c) || isVowel(c) || isPhala(c) || isJoiner(c); };
    // A surrogate pair, or in Unicode an escaped input character, is one character of two units.
    auto lengthAt = [&](std::size_t i) -> std::size_t {
        if (i + 1 >= text.size()) return 1;
        if (text[i] >= 0xD800 && text[i] <= 0xDBFF && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) return 2;
        return text[i] == tamberlo::kLiteralMarker ? 2 : 1;
    };
    auto hasRow = [&](const std::u16string& key) {
        bool found = false;
        conv.getKeyChar(key, found);
        return found;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const char16_t c = text[i];
        if (isJoiner(c)) {  // nothing to keep apart outside a cluster
            ++i;
            continue;
        }
        if (isSign(c)) {
            sink.sign(c);
            ++i;
            continue;
        }
        if (!isConsonant(c)) {
            const std::size_t length = lengthAt(i);
            for (std::size_t k = 0; k < length; ++k) sink.copy(text[i + k]);
            i += length;
            continue;
        }
        tamberlo::Cluster cl;
        cl.letters = std::u16string(1, c);
        while (i + 1 < text.size() && !isVowel(text[i + 1])) {
            const char16_t x = text[i + 1];
            // After the explicit virama "#" a character of no class ends the cluster in both.
            const bool afterVirama = !cl.letters.empty() && cl.letters.back() == u'#';
            if (!isLetter(x) && (unicode || afterVirama || lengthAt(i + 1) == 2)) break;
            if (cl.letters == u"r") {
                cl.reph = true;
                cl.letters = std::u16string(1, x);
            } else if (hasRow(cl.letters + x) || !isPhala(x) || x == u't' || cl.letters.back() == u'_') {
                cl.letters += x;
            } else {
                cl.phalas += x;
            }
            ++i;
        }
        cl.key = tamberlo::PackedKey(cl.letters);
        if (i + 1 < text.size() && isVowel(text[i + 1])) {
            sink.syllable(cl, text[i + 1]);
            i += 2;
        } else {
            sink.finalCluster(cl);
            ++i;
        }
    }
}

// The legacy codes, every glyph looked up by name.
struct LegacyRendering {
    const tamberlo::clsOriya& conv;
    tamberlo::GlyphString out;

    tamberlo::GlyphString glyph(const std::u16string& key) const {
        bool found = false;
        return conv.getKeyChar(key, found);
    }
    void sign(char16_t c) {
        if (!out.empty() && out.back() == tamberlo::kHasanta) out.pop_back();
        out += glyph(std::u16string(1, c));
    }
    bool literalNext = false;
    void copy(char16_t c) {
        if (literalNext) {
            literalNext = false;
            out.push_back(c);
        } else if (c != tamberlo::kLiteralMarker) {
            out.push_back(c == tamberlo::kTypedWordEnd ? tamberlo::kWordEndMarker : c);
        } else {
            literalNext = true;
        }
    }
    void syllable(const tamberlo::Cluster& cl, char16_t vowel) {
        const tamberlo::GlyphString sign = glyph(std::u16string(1, vowel) + u"matra");
        tamberlo::GlyphString phalas;
        for (char16_t p : cl.phalas) phalas += glyph(std::u16string(1, p) + u"phala");
        const std::size_t placeholder = sign.find(tamberlo::kPlaceholder);
        if (placeholder != tamberlo::GlyphString::npos) {
            for (char16_t g : sign) {
                if (g == tamberlo::kPlaceholder) out += clusterGlyphs(cl.letters); else out.push_back(g);
            }
            out += phalas;
        } else {
            out += clusterGlyphs(cl.letters) + phalas + sign;
        }
        if (cl.reph) out += glyph(u"ref");
    }
    // A cluster's letters: its row, or each letter's glyph joined by the hasanta, "_" writing
    // nothing and "#" being the one hasanta between its neighbours.
    tamberlo::GlyphString clusterGlyphs(const std::u16string& letters) const {
        bool found = false;
        tamberlo::GlyphString g = conv.getKeyChar(letters, found);
        if (found || letters.size() < 2) return g;
        g.clear();
        bool afterHash = false;
        for (char16_t c : letters) {
            if (c == u'_') continue;
            if (c == u'#') {
                if (g.empty() || g.back() != tamberlo::kHasanta) g.push_back(tamberlo::kHasanta);
                afterHash = true;
                continue;
            }
            if (!g.empty() && !afterHash) g.push_back(tamberlo::kHasanta);
            afterHash = false;
            g += glyph(std::u16string(1, c));
        }
        return g;
    }
    void finalCluster(const tamberlo::Cluster& cl) {
        out += clusterGlyphs(cl.letters);
        if (cl.letters.back() != u'#') out += glyph(u"hasanta");  // "#" wrote it already
    }
};

inline tamberlo::GlyphString romanToOdia(const tamberlo::clsOriya& conv, std::u16string_view input) {
    tamberlo::GlyphString out;
    tamberlo::forEachRun(
        input,
        [&](std::u16string_view odia) {
            LegacyRendering rendering{conv, {}};
            scan(conv, false, scannedLine(odia, tamberlo::kNormalisationSteps), rendering);
            out += rendering.out;
        },
        [&](std::u16string_view latin) {
            for (char16_t c : latin) {
                const int code = tamberlo::charToCp1252(c);
                out.push_back(code >= 0 ? static_cast<char16_t>(code) : c);
            }
        });
    return out;
}

// The Unicode rendering written plainly, with string appends and the forms looked up by the
// cluster's letters: the rules of UnicodeRendering.h read straight, so that the engine's writer
// is checked against them and not against itself.
class UnicodeWriter {
public:
    UnicodeWriter(const tamberlo::UnicodeForms& forms, bool odiaDigits) : forms_(forms), odiaDigits_(odiaDigits) {}

    std::u16string out;

    void sign(char16_t c) {
        const bool vowelOnW = afterW_ && forms_.isVowel(c);
        afterW_ = c == u'w';
        // A virama typed in Odia stays.
        if (!out.empty() && out.back() == tamberlo::kOdiaVirama && out.size() != typedViramaEnd_) out.pop_back();
        out += vowelOnW ? forms_.vowelSign(c) : forms_.letter(c);
    }
    void copy(char16_t c) {
        afterW_ = false;
        if (literalNext_) {
            literalNext_ = false;
        } else if (c == tamberlo::kLiteralMarker) {
            literalNext_ = true;
            return;
        } else if (c == tamberlo::kTypedWordEnd) {
            c = tamberlo::kWordEndMarker;
        } else if (odiaDigits_ && c >= u'0' && c <= u'9') {
            c = static_cast<char16_t>(u'\u0B66' + (c - u'0'));
        }
        out.push_back(c);
        if (c == tamberlo::kOdiaVirama) typedViramaEnd_ = out.size();
    }
    void syllable(const tamberlo::Cluster& cl, char16_t vowel) {
        afterW_ = false;
        const std::size_t start = out.size();
        if (cl.reph) out += forms_.reph();
        consonants(start, cl);
        for (char16_t p : cl.phalas) join(start, forms_.phala(p));
        if (out.size() > start && out.back() == tamberlo::kOdiaVirama) out.pop_back();
        out += endsInConsonant(start) ? forms_.vowelSign(vowel) : forms_.letter(vowel);
    }
    void finalCluster(const tamberlo::Cluster& cl) {
        afterW_ = false;
        const std::size_t start = out.size();
        if (cl.reph) out += forms_.reph();
        consonants(start, cl);
        for (char16_t p : cl.phalas) join(start, forms_.phala(p));
        if (endsInConsonant(start)) out.push_back(tamberlo::kOdiaVirama);
    }
    void finish() {}  // copied Odia stays as it was typed

private:
    static bool isConsonantEnd(char16_t c) {
        return (c >= u'\u0B15' && c <= u'\u0B39') || c == tamberlo::kOdiaNukta || c == u'\u0B5F' ||
               c == u'\u0B71';
    }
    static char16_t nasalBefore(char16_t c) {
        if (c >= u'\u0B15' && c <= u'\u0B18') return u'\u0B19';
        if (c >= u'\u0B1A' && c <= u'\u0B1D') return u'\u0B1E';
        if (c >= u'\u0B1F' && c <= u'\u0B22') return u'\u0B23';
        return 0;
    }
    bool endsInConsonant(std::size_t start) const { return out.size() > start && isConsonantEnd(out.back()); }
    // A letter joins a consonant through one virama, its own if it brings one (a phala, "#"),
    // and stands without one anywhere else.
    void join(std::size_t start, std::u16string_view form) {
        if (form.empty()) return;
        const std::u16string_view letter = form.front() == tamberlo::kOdiaVirama ? form.substr(1) : form;
        if (endsInConsonant(start)) out.push_back(tamberlo::kOdiaVirama);
        out += letter;
    }
    void consonants(std::size_t start, const tamberlo::Cluster& cl) {
        if (const std::u16string* form = cl.key.valid() ? forms_.row(cl.key) : nullptr) {
            join(start, *form);
            return;
        }
        // No row: each letter's form joined on in turn, "_" writing nothing.
        const std::u16string_view letters = cl.letters;
        bool apart = false;  // "_" came before this letter: no nasal for it
        std::size_t i = 0;
        while (i < letters.size()) {
            std::size_t length = 1;
            const std::u16string_view form = letters[i] == u'_' ? std::u16string_view() : forms_.letterAt(letters, i, length);
            apart = apart || letters[i] == u'_';
            i += length;
            if (form.empty()) continue;
            if (!apart) nasalise(start, form.front());
            apart = false;
            join(start, form);
        }
    }
    // "n", with or without its virama, at the end of the syllable takes the nasal of the stop
    // that follows it.
    void nasalise(std::size_t start, char16_t stop) {
        const char16_t nasal = nasalBefore(stop);
        std::u16string_view syllable = std::u16string_view(out).substr(start);
        if (!syllable.empty() && syllable.back() == tamberlo::kOdiaVirama) syllable.remove_suffix(1);
        if (nasal && !syllable.empty() && syllable.back() == u'\u0B28') out[start + syllable.size() - 1] = nasal;
    }

    const tamberlo::UnicodeForms& forms_;
    bool odiaDigits_;
    bool afterW_ = false;
    bool literalNext_ = false;
    std::size_t typedViramaEnd_ = 0;
};

// The Unicode rendering: the plain normalisation and scan into the plain writer.
class UnicodeReference {
public:
    explicit UnicodeReference(const tamberlo::clsOriya& conv) : conv_(conv) {
        const Letters letters;
        for (char16_t x : letters.signs) classes_.ascii[x] |= tamberlo::ScanClasses::Sign;
        for (char16_t x : letters.consonants) classes_.ascii[x] |= tamberlo::ScanClasses::Consonant;
        for (char16_t x : letters.vowels) classes_.ascii[x] |= tamberlo::ScanClasses::Vowel;
        for (char16_t x : letters.phalas) classes_.ascii[x] |= tamberlo::ScanClasses::Phala;
        index_.build(conv.GlyphKeys());
        forms_.build(index_, conv.UnicodeValues(), classes_);
    }

    std::u16string romanToUnicode(std::u16string_view input) const {
        std::u16string out;
        tamberlo::forEachRun(
            input,
            [&](std::u16string_view odia) {
                UnicodeWriter writer(forms_, conv_.odiaDigits());
                scan(conv_, true, scannedLine(odia, tamberlo::unicodeNormalisationSteps()), writer);
                writer.finish();
                out += writer.out;
            },
            [&](std::u16string_view latin) { out += latin; });
        return out;
    }

private:
    const tamberlo::clsOriya& conv_;
    tamberlo::ScanClasses classes_;
    tamberlo::KeyIndex index_;
    tamberlo::UnicodeForms forms_;
};

}  // namespace reference
