#include <gtest/gtest.h>

#include <cwctype>
#include <random>

#include "TestCodes.h"
#include "SchemeLetters.h"
#include "clsOriya.h"

using tamberlo::clsOriya;
using Rendering = tamberlo::clsOriya::Rendering;

namespace {

// Random lines biased towards the scheme, with the flap forms and some Odia copied in.
std::u16string randomLine(std::mt19937& rng, bool withOdia) {
    static const std::u16string pieces[] = {
        u"a", u"A", u"i", u"I", u"u", u"U", u"e", u"E", u"o", u"O", u"R", u"k", u"K", u"g",
        u"G", u"c", u"j", u"J", u"t", u"d", u"n", u"T", u"D", u"N", u"p", u"P", u"b", u"B",
        u"m", u"s", u"h", u"y", u"r", u"l", u"L", u"x", u"Y", u"z", u"S", u"~", u"M", u"H",
        u"C", u"|", u"#", u"w", u"*", u"kh", u"gh", u"ch", u"chh", u"jh", u"Th", u"Dh", u"th",
        u"dh", u"ph", u"bh", u"sh", u"Sh", u"ksh", u"jn", u"~N", u"~n", u".n", u".h", u".N",
        u".D", u".Dh", u"D.", u"Dh.", u"aa", u"ii", u"ee", u"uu", u"ai", u"au", u"Ri", u"Om",
        u" ", u" ", u" ", u".", u",", u":", u"?", u"-", u"5", u"0", u"q", u"\u00E9", u"\r",
        u"^", u"_", u"v", u"W", u"f", u"wi", u"we", u"nk", u"nj", u"nT", u"ww"};
    static const std::u16string odia[] = {u"\u0B15", u"\u0B3E", u"\u0B3C", u"\u0B4D",
                                          u"\u0B47", u"\u0B56", u"\u0B57", u"\u0B5C",
                                          u"\u0B3F", u"\u0B4B", u"\u0B48", u"\u0B5D"};
    std::u16string line;
    const int len = static_cast<int>(rng() % 40);
    for (int k = 0; k < len; ++k) {
        if (withOdia && rng() % 8 == 0) line += odia[rng() % std::size(odia)];
        else line += pieces[rng() % std::size(pieces)];
    }
    return line;
}

// Whether the line holds a flap form once "^" (the one character normalisation drops before
// the flap steps) is gone: only there may the renderings read a line differently.
bool holdsFlapForm(std::u16string line) {
    std::erase(line, u'^');
    for (std::u16string_view form : {u".D", u"D.", u"Dh."}) {
        if (line.find(form) != std::u16string::npos) return true;
    }
    return false;
}

// Whether a colon stands between two digits, which the Unicode rendering keeps as a colon.
bool holdsColonBetweenDigits(const std::u16string& line) {
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        if (line[i] == u':' && std::iswdigit(line[i - 1]) && std::iswdigit(line[i + 1])) return true;
    }
    return false;
}

// The scan's events written out, one after another.
class Recorder : public tamberlo::ScanListener {
public:
    std::u16string events;
    // A cluster took in a character that is no letter of the scheme: the legacy rendering reads
    // it so, where the Unicode rendering closes the cluster before it.
    bool otherInCluster = false;
    void sign(char16_t c) override { events += u"s"; events += c; }
    void copy(char16_t c) override { events += u"c"; events += c; }
    void syllable(const tamberlo::Cluster& cl, char16_t vowel) override {
        record(u"[", cl);
        events += vowel;
    }
    void finalCluster(const tamberlo::Cluster& cl) override { record(u"{", cl); }

private:
    void record(std::u16string_view kind, const tamberlo::Cluster& cl) {
        static const std::u16string letters =
            std::u16string(tamberlo::kSignLetters) + std::u16string(tamberlo::kConsonantLetters);
        for (char16_t c : cl.letters) otherInCluster |= letters.find(c) == std::u16string::npos;
        events += kind;
        events += cl.reph ? u"r:" : u":";
        events += cl.letters + u"/" + cl.phalas + u"/";
    }
};

std::u16string eventsOf(const clsOriya& conv, Rendering r, const std::u16string& line,
                        bool* otherInCluster = nullptr) {
    Recorder rec;
    conv.scanEvents(r, line, rec);
    if (otherInCluster) *otherInCluster = rec.otherInCluster;
    return rec.events;
}

bool isVowelSign(char16_t c) {
    return (c >= 0x0B3E && c <= 0x0B44) || c == 0x0B47 || c == 0x0B48 || c == 0x0B4B ||
           c == 0x0B4C || c == 0x0B56 || c == 0x0B57 || c == 0x0B62 || c == 0x0B63;
}

constexpr char16_t kVirama = 0x0B4D;

// The renderings read a line alike, except for the flap forms, a colon between digits, and a
// character that is no letter right after a cluster (which only the Unicode rendering keeps).
TEST(RenderingAgreement, LinesWithoutFlapFormsScanAlike) {
    clsOriya conv;
    conv.init();
    std::mt19937 rng(2024);
    int same = 0, differing = 0;
    for (int n = 0; n < 30000; ++n) {
        const auto line = randomLine(rng, n % 2 == 0);
        bool otherInCluster = false;
        const auto legacy = eventsOf(conv, Rendering::Legacy, line, &otherInCluster);
        const auto unicode = eventsOf(conv, Rendering::Unicode, line);
        if (holdsFlapForm(line) || holdsColonBetweenDigits(line) || otherInCluster) {
            differing += legacy != unicode;
            continue;
        }
        ASSERT_EQ(codePoints(legacy), codePoints(unicode)) << escaped(line);
        ++same;
    }
    EXPECT_GT(same, 5000);
    EXPECT_GT(differing, 1000);  // the recording tells the readings apart where they differ
}

// Where neither rendering finds a letter, both copy the same characters.
TEST(RenderingAgreement, LinesWithoutLettersAreCopiedByBoth) {
    clsOriya conv;
    conv.init();
    std::mt19937 rng(99);
    const std::u16string others = u" .,;!?-()0123456789qQX\"'@$%&=+\u00E9\u20AC\r\n";
    for (int n = 0; n < 10000; ++n) {
        std::u16string line;
        const int len = static_cast<int>(rng() % 30);
        for (int k = 0; k < len; ++k) line.push_back(others[rng() % others.size()]);
        ASSERT_EQ(conv.romanToUnicode(line), conv.romanToOdia(line)) << escaped(line);
        ASSERT_EQ(conv.romanToUnicode(line), conv.normalise(line)) << escaped(line);
    }
}

TEST(UnicodeProperties, ViramaNeverDoublesNorPrecedesAVowelSign) {
    clsOriya conv;
    conv.init();
    std::mt19937 rng(4242);
    for (int n = 0; n < 30000; ++n) {
        // Odia in the input is copied as it stands, whatever stands next to it (below).
        const auto line = randomLine(rng, false);
        const auto out = conv.romanToUnicode(line);
        for (std::size_t i = 0; i + 1 < out.size(); ++i) {
            if (out[i] != kVirama) continue;
            ASSERT_NE(out[i + 1], kVirama) << escaped(line) << " -> " << codePoints(out);
            ASSERT_FALSE(isVowelSign(out[i + 1])) << escaped(line) << " -> " << codePoints(out);
        }
    }
}

// Odia in NFC: no composed nukta letters, no two-part vowel sign left in parts, the nukta
// before the virama; and no marker character leaks out.
TEST(UnicodeProperties, OutputIsNfc) {
    clsOriya conv;
    conv.init();
    std::mt19937 rng(77);
    for (int n = 0; n < 30000; ++n) {
        const auto line = randomLine(rng, false);
        const auto out = conv.romanToUnicode(line);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const char16_t c = out[i], next = i + 1 < out.size() ? out[i + 1] : 0;
            ASSERT_TRUE(c != 0x0B5C && c != 0x0B5D && c != 0xFDD0 && c != 0xFDD1)
                << escaped(line) << " -> " << codePoints(out);
            ASSERT_FALSE(c == 0x0B47 && (next == 0x0B3E || next == 0x0B56 || next == 0x0B57))
                << escaped(line) << " -> " << codePoints(out);
            ASSERT_FALSE(c == kVirama && next == 0x0B3C) << escaped(line) << " -> " << codePoints(out);
        }
    }
}

// Odia typed or pasted among the Roman letters comes out as it went in, code point for code
// point and in its order, next to whatever the letters around it give: no virama dropped
// before a vowel sign, none merged with another, nothing recomposed.
TEST(UnicodeProperties, CopiedOdiaKeepsEveryCodePoint) {
    clsOriya conv;
    conv.init();
    std::mt19937 rng(31);
    for (int n = 0; n < 30000; ++n) {
        const auto line = randomLine(rng, true);
        std::u16string typed;
        for (char16_t c : line) {
            if (c >= 0x0B00 && c <= 0x0B7F) typed.push_back(c);
        }
        if (typed.empty()) continue;
        const auto out = conv.romanToUnicode(line);
        std::size_t at = 0;
        for (char16_t c : out) {
            if (at < typed.size() && c == typed[at]) ++at;
        }
        ASSERT_EQ(at, typed.size()) << escaped(line) << " -> " << codePoints(out);
    }
}

TEST(UnicodeProperties, RandomLinesConvertDeterministically) {
    clsOriya a, b;
    a.init();
    b.init();
    std::mt19937 rng(31337);
    for (int n = 0; n < 20000; ++n) {
        const auto line = randomLine(rng, n % 2 == 0);
        const auto first = a.romanToUnicode(line);
        ASSERT_EQ(first, b.romanToUnicode(line)) << escaped(line);
        ASSERT_EQ(first, a.romanToUnicode(line)) << escaped(line);
    }
}

}  // namespace
