// What a line says beyond the letters the normalisation rewrites: Latin runs in braces, the
// colon after a word, and the punctuation that ends a word as a space does. Both renderings
// read a line through these before they normalise it.
#pragma once

#include <string>
#include <string_view>

namespace tamberlo {

// Put before the punctuation that ends a word, so that the normalisation gives the word's last
// consonant its vowel as before a space; the normalisation's last step removes it.
inline constexpr char16_t kWordEndMarker = u'\x1F';

// The punctuation that ends a word as a space does (and the colon, when it is no visarga).
inline constexpr std::u16string_view kWordEndPunctuation = u",.;?!)\u201D\u2019";

// What a line asks for beyond the plain conversion: whether it holds a brace, which opens or
// closes a Latin run (see forEachRun), and whether markInput changes it (else it goes to the
// normalisation as it stands).
struct LineMarks {
    bool brace = false;
    bool marking = false;
};
LineMarks lineMarks(std::u16string_view line);

// The line as the normalisation reads it:
// - an input character the renderings use as a marker (U+FDD0-U+FDD3, see MarkerCharacters.h) is
//   escaped by kLiteralMarker, so that it is copied as it stands; a typed kWordEndMarker is
//   written as kTypedWordEnd, which the renderings copy as kWordEndMarker;
// - a colon before a space, a line end, punctuation or a digit (anything but a letter) stays
//   the colon; one inside a word is the visarga "H";
// - the punctuation , . ; ? ! ) ” ’ and that colon, after a word and before anything but a
//   letter, get kWordEndMarker before them (not after "D" and "Dh", where "." writes ଡ଼ and ଢ଼).
void markInput(std::u16string_view input, std::u16string& line);

// Text between "{" and "}" is written as typed; "{{" and "}}" write one brace, inside a run or
// out of one; an unclosed run lasts to the end of the line. Calls odia(text) for each piece of
// Odia in order and latin(text) for each piece written as typed (its braces resolved).
template <class Odia, class Latin>
void forEachRun(std::u16string_view line, Odia odia, Latin latin) {
    std::u16string piece;
    bool inLatin = false;
    const std::size_t n = line.size();
    auto flush = [&] {
        if (piece.empty()) return;
        if (inLatin) latin(std::u16string_view(piece)); else odia(std::u16string_view(piece));
        piece.clear();
    };
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t c = line[i];
        if ((c == u'{' || c == u'}') && i + 1 < n && line[i + 1] == c) {
            // A doubled brace is one brace, written as typed wherever it stands.
            if (!inLatin) {
                flush();
                latin(std::u16string_view(&c, 1));
            } else {
                piece.push_back(c);
            }
            ++i;
        } else if (c == u'{' && !inLatin) {
            flush();
            inLatin = true;
        } else if (c == u'}' && inLatin) {
            flush();
            inLatin = false;
        } else if (c == u'}') {
            flush();  // a closing brace with no run open is written as typed
            latin(std::u16string_view(&c, 1));
        } else {
            piece.push_back(c);
        }
    }
    flush();
}

}  // namespace tamberlo
