// Whole lines converted by the engine and by the plain reference (reference/ReferenceConversion.h) must
// agree exactly, in both renderings, over random lines of every kind of character the engine
// treats differently.
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "reference/ReferenceConversion.h"
#include "TestCodes.h"
#include "clsOriya.h"

namespace {

std::string escaped(const std::u16string& line) {
    std::string out;
    for (char16_t c : line) {
        if (c >= 0x20 && c < 0x7F) {
            out.push_back(static_cast<char>(c));
        } else {
            char buf[12];
            std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
            out += buf;
        }
    }
    return out;
}

class DifferentialTest : public ::testing::Test {
protected:
    void SetUp() override {
        conv.init();
        unicodeReference.emplace(conv);
    }

    // Words of the scheme, digraphs and step texts, and characters outside it.
    std::u16string randomLine(std::mt19937& rng, std::size_t maxPieces) {
        static const std::u16string pieces[] = {
            u"ka", u"kha", u"eThaare", u"lekhantu", u"o.Diaa", u"pa.Dhibaa", u"ba.DhiAa", u"chhaatra",
            u"kShetra", u"prakRiti", u"gaa.n", u"mu.N", u"jna", u"ksha", u"rka", u"rk", u"kt", u"ky",
            u"kr", u"kw", u"ngk", u"~Nk", u"AUM", u"Om", u"TMPUNIKSTR", u"Dh.", u"D.", u"RRi", u"jn",
            u"b|", u"k|", u"|", u" ", u" ", u" ", u"  ", u"a", u"A", u"i", u"u", u"e", u"o", u"R",
            u"M", u"H", u"C", u"#", u"w", u"*", u"^", u"_", u".", u":", u",", u"1:2", u"9", u"\u0B15",
            u"\u0B3E", u"\u00E9", u"\U0001F600", std::u16string(1, char16_t(0xD83D)), u"\uFDD0", u"\uFDD1", u"\uFDD2", u"\uFDD3",
            u"x", u"z", u"Z", u"v", u"V", u"W", u"f", u"F", u"q", u"GY", u"sh", u"Sh", u"th", u"Th",
            u"dh", u"Dh", u"L", u"Y", u".y", u"\t", u"\r"};
        std::u16string line;
        const std::size_t count = rng() % (maxPieces + 1);
        for (std::size_t k = 0; k < count; ++k) line += pieces[rng() % std::size(pieces)];
        return line;
    }

    tamberlo::clsOriya conv;
    std::optional<reference::UnicodeReference> unicodeReference;
};

TEST_F(DifferentialTest, EngineEqualsTheReferenceOnRandomLines) {
    std::mt19937 rng(4711);
    // The overloads that write into the caller's string, one string kept for every line (so it
    // often holds a longer line before), must give the same.
    tamberlo::GlyphString legacyInto;
    std::u16string unicodeInto;
    for (int n = 0; n < 40000; ++n) {
        const std::u16string line = randomLine(rng, n % 10 == 0 ? 60 : 12);
        const tamberlo::GlyphString legacy = conv.romanToOdia(line);
        const std::u16string unicode = conv.romanToUnicode(line);
        ASSERT_EQ(hexCodes(legacy), hexCodes(reference::romanToOdia(conv, line))) << escaped(line);
        ASSERT_EQ(escaped(unicode), escaped(unicodeReference->romanToUnicode(line))) << escaped(line);
        conv.romanToOdia(line, legacyInto);
        conv.romanToUnicode(line, unicodeInto);
        ASSERT_EQ(hexCodes(legacyInto), hexCodes(legacy)) << escaped(line);
        ASSERT_EQ(escaped(unicodeInto), escaped(unicode)) << escaped(line);
    }
}

// Clusters longer than the scan keeps in place (many letters the legacy rendering reads as one
// cluster, many phalas, a chain of reph letters), and syllables of the flapped letters.
TEST_F(DifferentialTest, EngineEqualsTheReferenceOnLongClustersAndFlapLetters) {
    const std::u16string lines[] = {
        u"k1234567890123456789a",
        u"k12345678901234567890",
        u"k.........................ka",
        u"kwwwwwwwwwwwwa",
        u"kwywywywywywyr",
        u"rrrrrrrrrrrrrrka",
        u"rkwywrwywrwywrwya",
        u"ndhwyrlmbBndhwyrlmbBa",
        u"o.Diaa pa.Dhibaa ba.DhiAa .D .Dh D.a Dh.i .Dwa .Dya",
        u"\uFDD0a \uFDD1i",
        u"kShetra ChhaaTa dushTa prakRiti swaadhiina",
    };
    for (const std::u16string& line : lines) {
        EXPECT_EQ(hexCodes(conv.romanToOdia(line)), hexCodes(reference::romanToOdia(conv, line)))
            << escaped(line);
        EXPECT_EQ(escaped(conv.romanToUnicode(line)), escaped(unicodeReference->romanToUnicode(line)))
            << escaped(line);
    }
}

// Every two printable characters followed by a vowel letter or another character, alone and
// between others: the events a character and the next decide, and the clusters of two letters
// with a row of their own, which the engine writes from tables.
TEST_F(DifferentialTest, EngineEqualsTheReferenceOnEveryPairOfCharacters) {
    const std::u16string thirds = u"aAiIuUeEoOR k|";
    for (char16_t first = 0x20; first < 0x7F; ++first) {
        for (char16_t second = 0x20; second < 0x7F; ++second) {
            for (char16_t third : thirds) {
                const std::u16string three{first, second, third};
                for (const std::u16string& line : {three, u"a" + three + u"ka", u"k" + three}) {
                    ASSERT_EQ(hexCodes(conv.romanToOdia(line)), hexCodes(reference::romanToOdia(conv, line)))
                        << escaped(line);
                    ASSERT_EQ(escaped(conv.romanToUnicode(line)),
                              escaped(unicodeReference->romanToUnicode(line)))
                        << escaped(line);
                }
            }
        }
    }
}

TEST_F(DifferentialTest, EngineEqualsTheReferenceWithOdiaDigits) {
    conv.setOdiaDigits(true);
    std::mt19937 rng(17);
    for (int n = 0; n < 5000; ++n) {
        const std::u16string line = randomLine(rng, 12) + u"0123 4:5";
        ASSERT_EQ(escaped(conv.romanToUnicode(line)), escaped(unicodeReference->romanToUnicode(line)))
            << escaped(line);
    }
}

}  // namespace
