/*
 * Converts Odia text between decomposed and composed forms using one table of composed characters
 * and their two parts. decomposeOdia expands every listed character and then sorts each run of
 * nuktas and viramas so the nuktas lead. composeOdia rejoins only the table's first kRecomposing
 * entries, all starting with sign E, working in place.
 */
#include "OdiaNormalForm.h"

namespace tamberlo {

namespace {

constexpr char16_t kSignE = u'\u0B47';

struct Decomposition {
    char16_t composed, first, second;
};
// The Odia block's canonical decompositions. Only the vowel signs recompose.
constexpr Decomposition kDecompositions[] = {
    {u'\u0B48', kSignE, u'\u0B56'},     // ୈ
    {u'\u0B4B', kSignE, u'\u0B3E'},     // ୋ
    {u'\u0B4C', kSignE, u'\u0B57'},     // ୌ
    {u'\u0B5C', u'\u0B21', kOdiaNukta},  // ଡ଼
    {u'\u0B5D', u'\u0B22', kOdiaNukta},  // ଢ଼
};
// composeOdia reads only this many leading entries, so the vowel signs must stay first in
// kDecompositions.
constexpr int kRecomposing = 3;

}  // namespace

void decomposeOdia(std::u16string& text) {
    std::u16string out;
    out.reserve(text.size() + 4);
    for (char16_t c : text) {
        const Decomposition* d = nullptr;
        for (const Decomposition& x : kDecompositions) {
            if (x.composed == c) d = &x;
        }
        if (d) {
            out.push_back(d->first);
            out.push_back(d->second);
        } else {
            out.push_back(c);
        }
    }
    // Canonical order: in each run of nuktas and viramas, the nuktas come first.
    for (std::size_t i = 0; i < out.size();) {
        if (out[i] != kOdiaNukta && out[i] != kOdiaVirama) {
            ++i;
            continue;
        }
        std::size_t end = i, nuktas = 0;
        for (; end < out.size() && (out[end] == kOdiaNukta || out[end] == kOdiaVirama); ++end) {
            if (out[end] == kOdiaNukta) ++nuktas;
        }
        // Rewrites the run from its count alone: virama, nukta, virama becomes nukta, virama,
        // virama.
        for (std::size_t k = i; k < end; ++k) out[k] = k - i < nuktas ? kOdiaNukta : kOdiaVirama;
        i = end;
    }
    text.swap(out);
}

void composeOdia(std::u16string& text) {
    // w never passes r, so writing back into text never overwrites a unit still to be read.
    std::size_t w = 0;
    for (std::size_t r = 0; r < text.size(); ++r) {
        char16_t c = text[r];
        if (c == kSignE && r + 1 < text.size()) {
            for (int k = 0; k < kRecomposing; ++k) {
                if (kDecompositions[k].second == text[r + 1]) {
                    c = kDecompositions[k].composed;
                    // The second part is consumed; a sign E at the very end stays alone.
                    ++r;
                    break;
                }
            }
        }
        text[w++] = c;
    }
    text.resize(w);
}

bool isOdiaVowelSign(char16_t c) {
    return (c >= u'\u0B3E' && c <= u'\u0B44') || c == u'\u0B47' || c == u'\u0B48' ||
           c == u'\u0B4B' || c == u'\u0B4C' || c == u'\u0B56' || c == u'\u0B57' ||
           c == u'\u0B62' || c == u'\u0B63';
}

}  // namespace tamberlo
