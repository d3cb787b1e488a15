#include "StretchConversion.h"

#include <QChar>

#include <algorithm>
#include <set>

#include "LegacyReadings.h"
#include "UnicodeToRoman.h"
#include "Windows1252.h"
#include "clsOriya.h"

namespace {

// A word holding a change of run is searched for places to part it up to this length.
constexpr std::size_t kLongestPartedWord = 64;

bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\u00A0'; }
bool isOdia(char16_t c) {
    return (c >= u'\u0B00' && c <= u'\u0B7F') || c == u'\u0964' || c == u'\u0965' || c == u'\u200C' ||
           c == u'\u200D';
}
bool isConsonant(char16_t c) {
    return (c >= u'\u0B15' && c <= u'\u0B39') || c == u'\u0B5C' || c == u'\u0B5D' || c == u'\u0B5F' ||
           c == u'\u0B71';
}
bool isLetter(char16_t c) { return (c >= u'\u0B05' && c <= u'\u0B39') || (c >= u'\u0B5C' && c <= u'\u0B61') || c == u'\u0B71'; }
bool isSign(char16_t c) {
    return (c >= u'\u0B01' && c <= u'\u0B03') || c == u'\u0B3C' || (c >= u'\u0B3E' && c <= u'\u0B4D') ||
           (c >= u'\u0B55' && c <= u'\u0B57') || c == u'\u0B62' || c == u'\u0B63';
}
constexpr char16_t kVirama = u'\u0B4D';

// How much a run's part of a syllable says it holds the syllable: 2 a consonant of its own
// (not a reph or a phala, which the virama joins), 1 any consonant, 0 none.
int carries(std::u16string_view unicode) {
    int best = 0;
    for (std::size_t i = 0; i < unicode.size(); ++i) {
        if (!isConsonant(unicode[i])) continue;
        const bool joined = (i > 0 && unicode[i - 1] == kVirama) ||
                            (i + 1 < unicode.size() && unicode[i + 1] == kVirama);
        best = std::max(best, joined ? 1 : 2);
    }
    return best;
}

void append(std::vector<TextSegment>& run, std::u16string_view text, bool converted) {
    if (!run.empty() && run.back().converted == converted) {
        run.back().text += text;
    } else {
        run.push_back({std::u16string(text), converted});
    }
}

}  // namespace

StretchConversion::StretchConversion(const tamberlo::clsOriya& engine, ConversionDirection direction,
                                     tamberlo::WordJudge judge)
    : engine_(engine), direction_(direction), judge_(std::move(judge)) {}

bool StretchConversion::holdsOdia(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(), [](char16_t c) { return c >= u'\u0B01' && c <= u'\u0B7F'; });
}

StretchOutcome StretchConversion::convert(const std::vector<std::u16string>& runs) const {
    StretchOutcome outcome;
    outcome.runs.resize(runs.size());
    std::u16string text;
    std::vector<std::size_t> runEnds;
    for (const std::u16string& r : runs) {
        text += r;
        runEnds.push_back(text.size());
    }
    // The parts to convert: all of a legacy text; the Odia of a Unicode one, from its first Odia
    // character to its last before a letter of another script.
    std::vector<Range> ranges;
    if (direction_ == ConversionDirection::LegacyToUnicode) {
        if (!text.empty()) ranges.push_back({0, text.size()});
    } else {
        std::size_t i = 0;
        while (i < text.size()) {
            while (i < text.size() && !isOdia(text[i])) ++i;
            if (i == text.size()) break;
            Range r{i, i};
            for (; i < text.size(); ++i) {
                const char16_t c = text[i];
                if (isOdia(c)) {
                    r.to = i + 1;
                } else if (QChar::isLetter(c)) {
                    break;
                }
            }
            i = r.to;
            ranges.push_back(r);
        }
    }
    // What lies between the ranges stays as it was, run by run.
    auto copyPlain = [&](std::size_t from, std::size_t to) {
        std::size_t start = 0;
        for (std::size_t r = 0; r < runs.size(); ++r) {
            const std::size_t a = std::max(from, start);
            const std::size_t b = std::min(to, runEnds[r]);
            if (a < b) append(outcome.runs[r], std::u16string_view(text).substr(a, b - a), false);
            start = runEnds[r];
        }
    };
    std::size_t done = 0;
    for (const Range& r : ranges) {
        copyPlain(done, r.from);
        convertRange(text, r, runEnds, outcome.runs, outcome);
        done = r.to;
    }
    copyPlain(done, text.size());
    return outcome;
}

void StretchConversion::convertRange(std::u16string_view text, Range range,
                                     const std::vector<std::size_t>& runEnds,
                                     std::vector<std::vector<TextSegment>>& out,
                                     StretchOutcome& outcome) const {
    const std::u16string_view sub = text.substr(range.from, range.to - range.from);
    const bool forward = direction_ == ConversionDirection::LegacyToUnicode;
    std::u16string whole;
    std::vector<std::size_t> alternates;
    if (forward) {
        tamberlo::JudgedReading judged = tamberlo::legacyToUnicodeJudged(engine_, sub, judge_);
        whole = std::move(judged.text);
        alternates = std::move(judged.alternates);
        outcome.ambiguousWords += judged.ambiguousWords;
        for (tamberlo::UnsureWord& u : judged.unsure) {
            u.offset += range.from;
            outcome.unsure.push_back(std::move(u));
        }
    } else {
        whole = engine_.romanToOdia(tamberlo::unicodeToRomanForLegacy(engine_, sub));
    }
    // The reading of sub[from, to) on its own, with the choices made for the whole.
    auto read = [&](std::size_t from, std::size_t to) -> std::u16string {
        const std::u16string_view part = sub.substr(from, to - from);
        if (!forward) return engine_.romanToOdia(tamberlo::unicodeToRomanForLegacy(engine_, part));
        std::vector<std::size_t> local;
        for (std::size_t a : alternates) {
            if (a >= from && a < to) local.push_back(a - from);
        }
        return tamberlo::readLegacyCodes(engine_, part, local);
    };
    auto asUnicode = [&](std::size_t from, std::size_t to) -> std::u16string {
        return forward ? read(from, to) : std::u16string(sub.substr(from, to - from));
    };

    // What the report says of the range.
    const std::u16string_view unicode = forward ? std::u16string_view(whole) : sub;
    for (std::size_t i = 0; i < unicode.size();) {
        while (i < unicode.size() && isSpace(unicode[i])) ++i;
        const std::size_t start = i;
        while (i < unicode.size() && !isSpace(unicode[i])) ++i;
        if (i > start && StretchConversion::holdsOdia(unicode.substr(start, i - start))) ++outcome.words;
    }
    for (std::size_t i = 0; i < unicode.size(); ++i) {
        if (!isSign(unicode[i]) || (i > 0 && (isLetter(unicode[i - 1]) || isSign(unicode[i - 1])))) continue;
        std::size_t from = i, to = i;
        while (from > 0 && !isSpace(unicode[from - 1])) --from;
        while (to < unicode.size() && !isSpace(unicode[to])) ++to;
        StretchOutcome::Place place;
        place.reading = std::u16string(unicode.substr(from, to - from));
        // The codes of the word: the same word of the codes, as spaces are read as spaces.
        std::size_t k = 0;
        for (std::size_t j = 0; j < from; ++j) {
            if (!isSpace(unicode[j]) && (j == 0 || isSpace(unicode[j - 1]))) ++k;
        }
        std::size_t at = 0;
        for (std::size_t seen = 0; at < sub.size(); ++at) {
            if (!isSpace(sub[at]) && (at == 0 || isSpace(sub[at - 1])) && seen++ == k) break;
        }
        std::size_t end = at;
        while (end < sub.size() && !isSpace(sub[end])) ++end;
        place.offset = range.from + std::min(at, sub.size());
        place.word = std::u16string(sub.substr(std::min(at, sub.size()), end - std::min(at, sub.size())));
        outcome.malformed.push_back(std::move(place));
        i = to;
    }
    if (!forward && !outcome.unwritable) {
        for (char16_t c : whole) {
            if (tamberlo::charToCp1252(c) >= 0) continue;
            outcome.unwritable = true;
            outcome.unwritableCharacter = c;
            const std::size_t at = sub.find(c);
            outcome.unwritableOffset = range.from + (at == std::u16string_view::npos ? 0 : at);
            break;
        }
    }

    // The changes of run inside the range, as offsets into it.
    std::vector<std::size_t> bounds;
    std::size_t firstRun = 0;
    while (runEnds[firstRun] <= range.from && firstRun + 1 < runEnds.size()) ++firstRun;
    for (std::size_t r = firstRun; r < runEnds.size() && runEnds[r] < range.to; ++r) {
        if (runEnds[r] > range.from) bounds.push_back(runEnds[r] - range.from);
    }
    auto runAt = [&](std::size_t offset) {  // the run holding sub[offset]
        std::size_t r = firstRun;
        while (runEnds[r] <= range.from + offset) ++r;
        return r;
    };
    if (bounds.empty()) {
        append(out[firstRun], whole, true);
        return;
    }
    const std::size_t n = sub.size();
    // A place where the text parts without changing its reading: what is read on either side of
    // it, within the word around it, is what the whole word reads.
    auto wordAround = [&](std::size_t at, std::size_t& w0, std::size_t& w1) {
        w0 = at;
        while (w0 > 0 && !isSpace(sub[w0 - 1])) --w0;
        w1 = at;
        while (w1 < n && !isSpace(sub[w1])) ++w1;
    };
    auto partsCleanly = [&](std::size_t at, std::size_t w0, std::size_t w1, const std::u16string& word) {
        const std::u16string before = read(w0, at), after = read(at, w1);
        // Nor may it part a syllable, even where the characters stay the same: a word processor
        // shapes each run apart, and a sign opening a run stands alone on a dotted circle.
        if (!before.empty() && !after.empty() && (isSign(after.front()) || before.back() == kVirama)) return false;
        return before + after == word;
    };
    std::set<std::size_t> cuts{0, n};
    for (std::size_t b : bounds) {
        if (isSpace(sub[b - 1]) || isSpace(sub[b])) {
            cuts.insert(b);
            continue;
        }
        std::size_t w0, w1;
        wordAround(b, w0, w1);
        const std::u16string word = read(w0, w1);
        if (partsCleanly(b, w0, w1, word)) {
            cuts.insert(b);
            continue;
        }
        cuts.insert(w0);
        cuts.insert(w1);
        if (w1 - w0 > kLongestPartedWord) continue;
        for (std::size_t p = w0 + 1; p < w1; ++p) {
            if (partsCleanly(p, w0, w1, word)) cuts.insert(p);
        }
    }
    struct Piece {
        std::size_t run;
        std::u16string text;
    };
    std::vector<Piece> pieces;
    std::u16string joined;
    for (auto it = cuts.begin(); std::next(it) != cuts.end(); ++it) {
        const std::size_t from = *it, to = *std::next(it);
        std::size_t run = runAt(from);
        if (runAt(to - 1) != run) {  // a syllable across runs: to the run of its consonant
            int best = -1;
            for (std::size_t r = run, start = from; start < to; ++r) {
                const std::size_t end = std::min(to, runEnds[r] - range.from);
                const int c = carries(asUnicode(start, end));
                if (c > best) {
                    best = c;
                    run = r;
                }
                start = end;
            }
        }
        pieces.push_back({run, read(from, to)});
        joined += pieces.back().text;
    }
    if (joined != whole) {
        // The parts read otherwise than the whole: each run's part on its own instead.
        pieces.clear();
        std::size_t from = 0;
        for (std::size_t b : bounds) {
            pieces.push_back({runAt(from), read(from, b)});
            from = b;
        }
        pieces.push_back({runAt(from), read(from, n)});
    }
    for (const Piece& p : pieces) append(out[p.run], p.text, true);
}
