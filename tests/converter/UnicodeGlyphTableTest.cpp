#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "GlyphRowInputs.h"
#include "GlyphTable.h"
#include "TestCodes.h"
#include "SchemeLetters.h"
#include "clsOriya.h"

using tamberlo::clsOriya;

namespace {

class UnicodeGlyphTableTest : public ::testing::Test {
protected:
    void SetUp() override { conv.init(); }
    clsOriya conv;
};

std::u16string inputFor(const std::u16string& key) {
    for (const RowCase& c : kRows) {
        if (u16(c.key) == key) return c.input;
    }
    ADD_FAILURE() << "no row case for " << escaped(key);
    return {};
}

TEST_F(UnicodeGlyphTableTest, EveryRowRendersItsUnicodeForm) {
    for (const RowCase& c : kRows) {
        EXPECT_EQ(codePoints(conv.romanToUnicode(c.input)), codePoints(c.expected))
            << "row " << c.key << ", input \"" << escaped(c.input) << '"';
    }
}

TEST(UnicodeGlyphTable, TheRowTableCoversEveryKey) {
    std::set<std::u16string> covered;
    for (const RowCase& c : kRows) covered.insert(u16(c.key));
    for (const auto& row : tamberlo::kGlyphRows) {
        EXPECT_TRUE(covered.count(std::u16string(row.key))) << "row " << escaped(std::u16string(row.key));
    }
    EXPECT_EQ(covered.size(), std::size(kRows));  // no key twice
}

// A repeated key is never looked up, but it names the same letters.
TEST(UnicodeGlyphTable, RepeatedKeysShareOneForm) {
    const auto& rows = tamberlo::kGlyphRows;
    int repeats = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (rows[j].key != rows[i].key) continue;
            ++repeats;
            EXPECT_EQ(codePoints(std::u16string(rows[i].unicode)),
                      codePoints(std::u16string(rows[j].unicode)))
                << "rows " << j << " and " << i;
        }
    }
    EXPECT_EQ(repeats, 9);
}

TEST_F(UnicodeGlyphTableTest, InitLoadsTheUnicodeColumnInRowOrder) {
    // One form a slot, the spare slot after the rows included.
    ASSERT_EQ(conv.UnicodeValues().size(), conv.GlyphKeys().size());
    ASSERT_GT(conv.UnicodeValues().size(), static_cast<std::size_t>(tamberlo::kGlyphRowCount));
    for (int row = 0; row < tamberlo::kGlyphRowCount; ++row) {
        EXPECT_EQ(conv.UnicodeValues()[row], std::u16string(tamberlo::kGlyphRows[row].unicode))
            << "row " << row;
    }
    EXPECT_EQ(conv.UnicodeValues()[tamberlo::kGlyphRowCount], u"");
}

// A conjunct row says the same as its letters written apart, so that the scan cannot find the
// row and joins them itself (the explicit virama "#" in between adds no second one). This holds the table and the
// decomposition to one spelling, the nasal rule included. The exceptions are spelt as the
// glyph reads: "chh" is ଚ୍ଛ, "Sn" and "St" are ଷ୍ଣ and ଷ୍ଟ.
TEST_F(UnicodeGlyphTableTest, ConjunctRowsAreTheirLettersJoined) {
    static const std::u16string twoCharLetters[] = {u"ch", u"Th", u"Dh", u"th", u"dh",
                                                    u"sh", u"~N", u"~n", u"GY", u"ph"};
    const std::set<std::u16string> exceptions = {u"chh", u"Sn", u"St"};
    const std::u16string vowels(tamberlo::kVowelLetters);
    int checked = 0;
    for (const auto& row : tamberlo::kGlyphRows) {
        const std::u16string key(row.key);
        if (key.size() < 2 || key.find_first_of(vowels) != std::u16string::npos) continue;
        std::vector<std::u16string> letters;
        for (std::size_t i = 0; i < key.size();) {
            std::size_t length = 1;
            for (const auto& l : twoCharLetters) {
                if (key.compare(i, 2, l) == 0) length = 2;
            }
            letters.push_back(key.substr(i, length));
            i += length;
        }
        if (letters.size() < 2) continue;  // ch, Th, GY, ...: one letter
        std::u16string apart;
        for (const auto& l : letters) {
            if (!apart.empty()) apart += u"#";
            apart += l == u"ch" ? u"chh" : l;  // as typed: "ch" alone would become "c"
        }
        const auto asRow = conv.romanToUnicode(inputFor(key));
        const auto joined = conv.romanToUnicode(apart + u"a");
        if (exceptions.count(key)) {
            EXPECT_NE(asRow, joined) << escaped(key);
        } else {
            EXPECT_EQ(codePoints(asRow), codePoints(joined)) << escaped(key) << " / " << escaped(apart);
        }
        ++checked;
    }
    EXPECT_EQ(checked, 74);  // the table's conjunct rows, repeats included
}

// Keys that draw one legacy glyph for one conjunct are spelt alike.
TEST_F(UnicodeGlyphTableTest, SharedGlyphsShareOneSpelling) {
    EXPECT_EQ(conv.romanToUnicode(u"Sna"), u"ଷ୍ଣ");
    EXPECT_EQ(conv.romanToUnicode(u"SNa"), u"ଷ୍ଣ");
    EXPECT_EQ(conv.romanToUnicode(u"Sta"), u"ଷ୍ଟ");
    EXPECT_EQ(conv.romanToUnicode(u"STa"), u"ଷ୍ଟ");
    EXPECT_EQ(conv.romanToOdia(u"Sna"), conv.romanToOdia(u"SNa"));
    EXPECT_EQ(conv.romanToOdia(u"Sta"), conv.romanToOdia(u"STa"));
}

}  // namespace
