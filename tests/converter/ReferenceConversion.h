// The conversion done the plain way, as the reference the engine's fast paths are checked
// against: the normalisation steps applied one by one with std::u16string::find, then a scan
// that looks every key up by its letters through getKeyChar. Nothing is precomputed but the
// glyph table itself.
#pragma once

#include <string>
#include <string_view>

#include "FlapLetters.h"
#include "GlyphString.h"
#include "KeyIndex.h"
#include "LineScanner.h"
#include "Normalisation.h"
#include "UnicodeRendering.h"
#include "clsOriya.h"

namespace reference {

// Applies each step to the whole line in list order. Every non-overlapping occurrence is replaced,
// left to right, and the search resumes after the matched text, so a step never rescans its own
// output but later steps see it. hasBar is -1 until the first bar-conditional step, then fixed
// from the line as the earlier steps left it.
inline void normalise(std::span<const tamberlo::NormalisationStep> steps, std::u16string& line) {
    int hasBar = -1;
    for (const auto& step : steps) {
        if (step.when == tamberlo::NormalisationStep::LineHasBar) {
            if (hasBar < 0) hasBar = line.find(u'|') != std::u16string::npos;
            if (!hasBar) continue;
        }
        std::u16string out;
        std::size_t from = 0;
        // Example: find "aa", replace "A" on "aaa" matches at 0, appends "A", resumes at 2 and
        // finds nothing, giving "Aa".
        for (std::size_t at; (at = line.find(step.find, from)) != std::u16string::npos;) {
            out.append(line, from, at - from);
            out += step.replace;
            from = at + step.find.size();
        }
        out.append(line, from);
        line = out;
    }
}

// A character may sit in several lists; for example "a" is both a sign and a vowel, and "n" both a
// consonant and a phala.
struct Letters {
    std::u16string_view signs = u"aAiIuUeEoORMHC|#w*";
    std::u16string_view consonants = u"kKgGcjJtdnTDNpPbBmshyrlLxYzS~";
    std::u16string_view vowels = u"aAiIuUeEoOR";
    std::u16string_view phalas = u"wyrntlmbB";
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
    auto isLetter = [&](char16_t c) { return isSign(c) || isConsonant(c) || isVowel(c) || isPhala(c); };
    // A surrogate pair, or in Unicode an escaped input character, is one character of two units.
    auto lengthAt = [&](std::size_t i) -> std::size_t {
        if (i + 1 >= text.size()) return 1;
        if (text[i] >= 0xD800 && text[i] <= 0xDBFF && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) return 2;
        return unicode && text[i] == tamberlo::kLiteralMarker ? 2 : 1;
    };
    auto hasRow = [&](const std::u16string& key) {
        bool found = false;
        conv.getKeyChar(key, found);
        return found;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const char16_t c = text[i];
        // Signs are tested first, so a vowel such as "a" that stands outside a cluster is emitted
        // as a sign.
        if (isSign(c)) {
            sink.sign(c);
            ++i;
            continue;
        }
        // Anything else that is not a consonant is copied as it stands, two units at once for a
        // surrogate pair or, in Unicode, for the literal marker with the character it escapes.
        if (!isConsonant(c)) {
            const std::size_t length = lengthAt(i);
            for (std::size_t k = 0; k < length; ++k) sink.copy(text[i + k]);
            i += length;
            continue;
        }
        tamberlo::Cluster cl;
        cl.letters = std::u16string(1, c);
        // The cluster grows until a vowel or the end of the text. In Unicode any non-letter closes
        // it; in the legacy scan only a two-unit character does, so a single-unit non-letter such
        // as a space joins the cluster.
        while (i + 1 < text.size() && !isVowel(text[i + 1])) {
            const char16_t x = text[i + 1];
            if (!isLetter(x) && (unicode || lengthAt(i + 1) == 2)) break;
            // A lone "r" followed by another character becomes a reph: the flag is set and the
            // letters restart from that character, so "rk" gives a reph over "k".
            if (cl.letters == u"r") {
                cl.reph = true;
                cl.letters = std::u16string(1, x);
            } else if (hasRow(cl.letters + x) || !isPhala(x) || x == u't') {
                cl.letters += x;
            } else {
                cl.phalas += x;
            }
            ++i;
        }
        cl.key = tamberlo::PackedKey(cl.letters);
        // i still points at the cluster's last character: a following vowel is consumed with it (i
        // += 2), and otherwise the cluster is final and one step moves past it.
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
    // Held by reference, so the converter must outlive this sink.
    const tamberlo::clsOriya& conv;
    tamberlo::GlyphString out;

    // The found flag is ignored, so whatever getKeyChar returns for an unknown key is appended as
    // it is.
    tamberlo::GlyphString glyph(const std::u16string& key) const {
        bool found = false;
        return conv.getKeyChar(key, found);
    }
    void sign(char16_t c) {
        // A sign right after a final cluster first removes that cluster's trailing hasanta glyph.
        if (!out.empty() && out.back() == tamberlo::kHasanta) out.pop_back();
        out += glyph(std::u16string(1, c));
    }
    void copy(char16_t c) { out.push_back(c); }
    // When the matra holds a placeholder, the consonant glyphs replace it and the phalas follow
    // the whole sign; otherwise the order is consonant, phalas, sign. The reph glyph goes last in
    // both cases.
    void syllable(const tamberlo::Cluster& cl, char16_t vowel) {
        const tamberlo::GlyphString sign = glyph(std::u16string(1, vowel) + u"matra");
        tamberlo::GlyphString phalas;
        for (char16_t p : cl.phalas) phalas += glyph(std::u16string(1, p) + u"phala");
        const std::size_t placeholder = sign.find(tamberlo::kPlaceholder);
        if (placeholder != tamberlo::GlyphString::npos) {
            for (char16_t g : sign) {
                if (g == tamberlo::kPlaceholder) out += glyph(cl.letters); else out.push_back(g);
            }
            out += phalas;
        } else {
            out += glyph(cl.letters) + phalas + sign;
        }
        if (cl.reph) out += glyph(u"ref");
    }
    void finalCluster(const tamberlo::Cluster& cl) { out += glyph(cl.letters) + glyph(u"hasanta"); }
};

// Uses the ASCII step list and the non-Unicode scan, so the flap markers are not treated as
// consonants here.
inline tamberlo::GlyphString romanToOdia(const tamberlo::clsOriya& conv, std::u16string_view input) {
    std::u16string line(input);
    normalise(tamberlo::kNormalisationSteps, line);
    LegacyRendering rendering{conv, {}};
    scan(conv, false, line, rendering);
    return rendering.out;
}

// The Unicode rendering's own writer, driven by the plain scan.
class UnicodeReference {
public:
    // The class table is filled from the same lists the plain scan uses, with |= because a
    // character may be in several lists. The index is built before forms_, whose build reads it.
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
        std::u16string line;
        // Marking runs before normalisation, the scan runs with unicode set, and sink.finish()
        // runs before out is returned.
        tamberlo::markUnicodeInput(input, line);
        normalise(tamberlo::unicodeNormalisationSteps(), line);
        std::u16string out;
        tamberlo::UnicodeSink sink(forms_, out, conv_.odiaDigits());
        scan(conv_, true, line, sink);
        sink.finish();
        return out;
    }

private:
    // Held by reference: the converter passed in must outlive this object.
    const tamberlo::clsOriya& conv_;
    tamberlo::ScanClasses classes_;
    tamberlo::KeyIndex index_;
    tamberlo::UnicodeForms forms_;
};

}  // namespace reference
