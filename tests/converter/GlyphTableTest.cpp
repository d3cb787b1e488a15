#include <gtest/gtest.h>

#include <random>
#include <set>

#include "GlyphRowInputs.h"
#include "GlyphTable.h"
#include "TestCodes.h"
#include "clsOriya.h"

using tamberlo::clsOriya;

namespace {

class GlyphTableTest : public ::testing::Test {
protected:
    void SetUp() override { conv.init(); }
    clsOriya conv;
};

// The lookup as a plain scan over the slots: the reference for the indexed one.
tamberlo::GlyphString referenceLookup(const clsOriya& c, const std::u16string& key, bool& found) {
    const auto& keys = c.GlyphKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == key) {
            found = true;
            return c.GlyphValues()[i];
        }
    }
    if (found || key.size() < 2) return {};
    tamberlo::GlyphString out;
    for (char16_t ch : key) {
        bool f = false;
        auto g = referenceLookup(c, std::u16string(1, ch), f);
        if (!out.empty()) out.push_back(tamberlo::kHasanta);
        out += g;
    }
    return out;
}

}  // namespace

TEST(GlyphTableLifecycle, NewConverterIsEmptyAndInitLoadsEveryRow) {
    clsOriya conv;
    EXPECT_EQ(conv.GlyphCount(), 0);  // what tells a converter not yet loaded
    EXPECT_TRUE(conv.GlyphKeys().empty());
    EXPECT_TRUE(conv.VowelList().empty());
    EXPECT_TRUE(conv.PhalaList().empty());

    conv.init();
    ASSERT_EQ(conv.GlyphValues().size(), conv.GlyphKeys().size());
    // Every key of the table finds the codes of its first row: no row is lost or moved.
    for (int row = 0; row < tamberlo::kGlyphRowCount; ++row) {
        const std::u16string key(tamberlo::kGlyphRows[row].key);
        int first = 0;
        while (tamberlo::kGlyphRows[first].key != key) ++first;
        bool found = false;
        EXPECT_EQ(hexCodes(conv.getKeyChar(key, found)),
                  hexCodes(tamberlo::glyphsFromCodes(tamberlo::kGlyphRows[first].codes)))
            << "row " << row << " " << narrow(key);
        EXPECT_TRUE(found) << "row " << row;
    }
    // The spare slot after the rows: the empty key, found, with no glyph.
    bool found = false;
    EXPECT_TRUE(conv.getKeyChar(u"", found).empty());
    EXPECT_TRUE(found);
    EXPECT_EQ(conv.VowelList(), u"a|A|i|I|u|U|e|E|o|O|R|");
    EXPECT_EQ(conv.PhalaList(), u"w|y|r|n|t|l|m|b|B|");
}

// Typing reaches every glyph the table draws: each row's input writes the codes of its row
// (rows reached through a consonant write theirs after it), and every code of the table comes
// out of some input. Four rows no input reaches, as the normalisation and the scan read their
// keys otherwise; each spells the same Odia another way (see GlyphRowInputs.h).
TEST_F(GlyphTableTest, EveryRowsInputWritesItsGlyphsAndEveryGlyphIsReachable) {
    const std::set<std::u16string> unreached = {
        u"pphala",  // "p" is no phala letter: "kpa" is k and p joined
        u"mph",     // "ph" is normalised to "P" first: "mpha" is the row "mP" spelt alike
        u"lph",     // likewise "lP"
        u"rN",      // "r" before a consonant is the reph: ref and N spell it alike
    };
    std::set<char16_t> drawn, reached;
    for (const RowCase& c : kRows) {
        const std::u16string key = u16(c.key);
        bool found = false;
        const tamberlo::GlyphString row = conv.getKeyChar(key, found);
        ASSERT_TRUE(found) << c.key;
        const tamberlo::GlyphString typed = conv.romanToOdia(c.input);
        reached.insert(typed.begin(), typed.end());
        if (unreached.count(key)) continue;
        drawn.insert(row.begin(), row.end());
        // A vowel sign stands around its consonant: each part of it on its own.
        std::size_t from = 0;
        for (std::size_t part = 0; part <= row.size(); ++part) {
            if (part < row.size() && row[part] != tamberlo::kPlaceholder) continue;
            const tamberlo::GlyphString piece = row.substr(from, part - from);
            EXPECT_NE(typed.find(piece), tamberlo::GlyphString::npos)
                << c.key << ": " << hexCodes(typed) << " lacks " << hexCodes(piece);
            from = part + 1;
        }
    }
    ASSERT_GT(drawn.size(), 100u);
    drawn.erase(tamberlo::kPlaceholder);  // where a vowel sign puts its consonant, not a glyph
    for (const char16_t g : drawn) {
        EXPECT_TRUE(reached.count(g)) << hexCodes(tamberlo::GlyphString(1, g));
    }
}

TEST_F(GlyphTableTest, RowsAreStoredInTableOrder) {
    for (int row = 0; row < tamberlo::kGlyphRowCount; ++row) {
        const auto& expected = tamberlo::kGlyphRows[row];
        EXPECT_EQ(conv.GlyphKeys()[row], std::u16string(expected.key)) << "row " << row;
        EXPECT_EQ(conv.GlyphValues()[row], tamberlo::glyphsFromCodes(expected.codes)) << "row " << row;
    }
    // Spot checks straight from the table.
    EXPECT_EQ(hexCodes(conv.GlyphValues()[30]), "D2 23 DF D0");  // Omatra
    EXPECT_EQ(hexCodes(conv.GlyphValues()[119]), "4C F9");       // tk
    EXPECT_EQ(conv.GlyphKeys()[72], u"|");
}

TEST_F(GlyphTableTest, KeyLookups) {
    struct Case {
        const char* key;
        bool foundBefore;
        const char* codes;
        bool foundAfter;
    };
    const Case cases[] = {
        {"k", false, "4C", true},
        {"K", false, "4D", true},
        {"nD", false, "A8", true},     // row 88, not the later row 135
        {"gd", false, "91", true},     // row 79, not the later row 125
        {"dg", false, "22", true},
        {"Dg", false, "22", true},
        {"amatra", false, "", true},   // a row whose glyph is empty
        {"", false, "", true},         // the spare slot
        {"hasanta", false, "E7", true},
        {"ref", false, "E0", true},
        {"ndh", false, "75", true},
        {"w", false, "4A E8", true},
        {"|", false, "D0", true},
        {"*", false, "7C", true},
        {"q", false, "", false},       // one character without a row
        {"nh", false, "5F E7 6B", false},
        {"kq", false, "4C E7", false},
        {"xyz", false, "6C E7 AF E7", false},
        {".k", false, "4C", false},
        {"k.", false, "4C E7", false},
        {"k.k", false, "4C E7 E7 4C", false},
        {"nh", true, "", true},        // found already set: no decomposition
        {"q", true, "", true},
        {"tphala", false, "5B E7 60 E7 6B E7 40 E7 6D E7 40", false},
    };
    for (const Case& c : cases) {
        bool found = c.foundBefore;
        const auto glyphs = conv.getKeyChar(u16(c.key), found);
        EXPECT_EQ(hexCodes(glyphs), c.codes) << "key " << c.key;
        EXPECT_EQ(found, c.foundAfter) << "key " << c.key;
    }
}

TEST_F(GlyphTableTest, EveryKeyFindsItsFirstRow) {
    for (int row = 0; row < conv.GlyphCount(); ++row) {
        const auto& key = conv.GlyphKeys()[row];
        bool found = false;
        const auto glyphs = conv.getKeyChar(key, found);
        EXPECT_TRUE(found);
        int first = 0;
        while (conv.GlyphKeys()[first] != key) ++first;
        EXPECT_EQ(glyphs, conv.GlyphValues()[first]) << "row " << row;
    }
}

TEST_F(GlyphTableTest, IndexedLookupEqualsLinearScan) {
    // Keys made of the characters the table uses, plus a few it does not.
    const std::u16string alphabet = u"aAiIuUeEoORkKgGcjJtdnTDNpPbBmshyrlLxYzS~HMCw|#*0.q z\u0B15";
    std::mt19937 rng(20261212);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> len(0, 10);
    for (int n = 0; n < 20000; ++n) {
        std::u16string key;
        const int l = len(rng);
        for (int k = 0; k < l; ++k) key.push_back(alphabet[pick(rng)]);
        for (bool before : {false, true}) {
            bool f1 = before, f2 = before;
            const auto got = conv.getKeyChar(key, f1);
            const auto want = referenceLookup(conv, key, f2);
            ASSERT_EQ(got, want) << narrow(key);
            ASSERT_EQ(f1, f2) << narrow(key);
        }
    }
    for (int row = 0; row < conv.GlyphCount(); ++row) {
        bool f1 = false, f2 = false;
        const auto& key = conv.GlyphKeys()[row];
        ASSERT_EQ(conv.getKeyChar(key, f1), referenceLookup(conv, key, f2));
    }
}
