#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "GlyphTable.h"
#include "TestCodes.h"
#include "clsOriya.h"

using tamberlo::clsOriya;

namespace {

class UnicodeGlyphTableTest : public ::testing::Test {
protected:
    void SetUp() override { conv.init(); }
    clsOriya conv;
};

// Every key of the table, the input that reaches its row (the key as it stands after
// normalisation), and the Unicode rendering. Keys that normalisation would rewrite are typed
// the way that leaves them ("chh" for "ch", "_" to keep "p" and "h" apart); named rows are
// reached through a consonant; digits through a decomposition, as the scan copies them
// otherwise. The "pphala" row is never used, "p" not being a phala letter: "kpa" decomposes
// to the same text. "rN" is read as a reph, which spells it the same way.
struct RowCase {
    const char* key;
    std::u16string input;
    std::u16string expected;
};
const RowCase kRows[] = {
    {"0", u"k0", u"କ୍0"},
    {"1", u"k1", u"କ୍1"},
    {"2", u"k2", u"କ୍2"},
    {"3", u"k3", u"କ୍3"},
    {"4", u"k4", u"କ୍4"},
    {"5", u"k5", u"କ୍5"},
    {"6", u"k6", u"କ୍6"},
    {"7", u"k7", u"କ୍7"},
    {"8", u"k8", u"କ୍8"},
    {"9", u"k9", u"କ୍9"},
    {"a", u"a", u"ଅ"},
    {"A", u"A", u"ଆ"},
    {"i", u"i", u"ଇ"},
    {"I", u"I", u"ଈ"},
    {"u", u"u", u"ଉ"},
    {"U", u"U", u"ଊ"},
    {"e", u"e", u"ଏ"},
    {"E", u"E", u"ଐ"},
    {"o", u"o", u"ଓ"},
    {"O", u"O", u"ଔ"},
    {"R", u"R", u"ଋ"},
    {"amatra", u"ka", u"କ"},
    {"Amatra", u"kA", u"କା"},
    {"imatra", u"ki", u"କି"},
    {"Imatra", u"kI", u"କୀ"},
    {"umatra", u"ku", u"କୁ"},
    {"Umatra", u"kU", u"କୂ"},
    {"ematra", u"ke", u"କେ"},
    {"Ematra", u"kE", u"କୈ"},
    {"omatra", u"ko", u"କୋ"},
    {"Omatra", u"kO", u"କୌ"},
    {"Rmatra", u"kR", u"କୃ"},
    {"hasanta", u"k", u"କ୍"},
    {"k", u"ka", u"କ"},
    {"K", u"Ka", u"ଖ"},
    {"g", u"ga", u"ଗ"},
    {"G", u"Ga", u"ଘ"},
    {"~N", u"~Na", u"ଙ"},
    {"c", u"ca", u"ଚ"},
    {"ch", u"chha", u"ଛ"},
    {"j", u"ja", u"ଜ"},
    {"J", u"Ja", u"ଝ"},
    {"~n", u"~na", u"ଞ"},
    {"T", u"Ta", u"ଟ"},
    {"Th", u"Tha", u"ଠ"},
    {"D", u"Da", u"ଡ"},
    {"Dh", u"Dha", u"ଢ"},
    {"N", u"Na", u"ଣ"},
    {"t", u"ta", u"ତ"},
    {"th", u"tha", u"ଥ"},
    {"d", u"da", u"ଦ"},
    {"dh", u"dha", u"ଧ"},
    {"n", u"na", u"ନ"},
    {"p", u"pa", u"ପ"},
    {"P", u"Pa", u"ଫ"},
    {"B", u"Ba", u"ଭ"},
    {"b", u"ba", u"ବ"},
    {"m", u"ma", u"ମ"},
    {"y", u"ya", u"ଯ"},
    {"r", u"ra", u"ର"},
    {"L", u"La", u"ଳ"},
    {"l", u"la", u"ଲ"},
    {"sh", u"sha", u"ଶ"},
    {"S", u"Sa", u"ଷ"},
    {"s", u"sa", u"ସ"},
    {"h", u"ha", u"ହ"},
    {"H", u"H", u"ଃ"},
    {"w", u"w", u"ୱ"},
    {"M", u"M", u"ଂ"},
    {"C", u"C", u"ଁ"},
    {"Y", u"Ya", u"ୟ"},
    {"x", u"xa", u"କ୍ଷ"},
    {"|", u"|", u"।"},
    {"#", u"#", u"୍"},
    {"nd", u"nda", u"ନ୍ଦ"},
    {"ndh", u"ndha", u"ନ୍ଧ"},
    {"bd", u"bda", u"ବ୍ଦ"},
    {"dd", u"dda", u"ଦ୍ଦ"},
    {"*", u"*", u"ଓଁ"},
    {"gd", u"gda", u"ଗ୍ଦ"},
    {"gD", u"gDa", u"ଗ୍ଡ"},
    {"pp", u"ppa", u"ପ୍ପ"},
    {"dg", u"dga", u"ଦ୍ଗ"},
    {"lk", u"lka", u"ଲ୍କ"},
    {"ts", u"tsa", u"ତ୍ସ"},
    {"kl", u"kla", u"କ୍ଲ"},
    {"kk", u"kka", u"କ୍କ"},
    {"kt", u"kta", u"କ୍ତ"},
    {"nD", u"nDa", u"ଣ୍ଡ"},
    {"pt", u"pta", u"ପ୍ତ"},
    {"st", u"sta", u"ସ୍ତ"},
    {"nt", u"nta", u"ନ୍ତ"},
    {"nDh", u"nDha", u"ଣ୍ଢ"},
    {"mp", u"mpa", u"ମ୍ପ"},
    {"mm", u"mma", u"ମ୍ମ"},
    {"sk", u"ska", u"ସ୍କ"},
    {"jj", u"jja", u"ଜ୍ଜ"},
    {"nTh", u"nTha", u"ଣ୍ଠ"},
    {"nK", u"nKa", u"ଙ୍ଖ"},
    {"nk", u"nka", u"ଙ୍କ"},
    {"nG", u"nGa", u"ଙ୍ଘ"},
    {"ng", u"nga", u"ଙ୍ଗ"},
    {"ref", u"rka", u"ର୍କ"},
    {"wphala", u"kwa", u"କ୍ୱ"},
    {"yphala", u"kya", u"କ୍ୟ"},
    {"rphala", u"kra", u"କ୍ର"},
    {"nphala", u"kna", u"କ୍ନ"},
    {"pphala", u"kpa", u"କ୍ପ"},
    {"lphala", u"gla", u"ଗ୍ଲ"},
    {"mphala", u"kma", u"କ୍ମ"},
    {"bphala", u"kba", u"କ୍ବ"},
    {"Bphala", u"kBa", u"କ୍ଭ"},
    {"nj", u"nja", u"ଞ୍ଜ"},
    {"nch", u"nchha", u"ଞ୍ଛ"},
    {"mph", u"mp_ha", u"ମ୍ଫ"},
    {"chh", u"chhha", u"ଚ୍ଛ"},
    {"TT", u"TTa", u"ଟ୍ଟ"},
    {"nc", u"nca", u"ଞ୍ଚ"},
    {"tt", u"tta", u"ତ୍ତ"},
    {"tk", u"tka", u"ତ୍କ"},
    {"tp", u"tpa", u"ତ୍ପ"},
    {"nth", u"ntha", u"ନ୍ଥ"},
    {"sth", u"stha", u"ସ୍ଥ"},
    {"shth", u"shtha", u"ଶ୍ଥ"},
    {"gdh", u"gdha", u"ଗ୍ଧ"},
    {"Dg", u"Dga", u"ଡ୍ଗ"},
    {"bdh", u"bdha", u"ବ୍ଧ"},
    {"BB", u"BBa", u"ଭ୍ଭ"},
    {"ntr", u"ntra", u"ନ୍ତ୍ର"},
    {"Lk", u"Lka", u"ଳ୍କ"},
    {"str", u"stra", u"ସ୍ତ୍ର"},
    {"St", u"Sta", u"ଷ୍ଟ"},
    {"shc", u"shca", u"ଶ୍ଚ"},
    {"ps", u"psa", u"ପ୍ସ"},
    {"rN", u"rNa", u"ର୍ଣ"},
    {"Lp", u"Lpa", u"ଳ୍ପ"},
    {"nT", u"nTa", u"ଣ୍ଟ"},
    {"DD", u"DDa", u"ଡ୍ଡ"},
    {"lph", u"lp_ha", u"ଲ୍ଫ"},
    {"sp", u"spa", u"ସ୍ପ"},
    {"sP", u"sPa", u"ସ୍ଫ"},
    {"ks", u"ksa", u"କ୍ସ"},
    {"Sk", u"Ska", u"ଷ୍କ"},
    {"sK", u"sKa", u"ସ୍ଖ"},
    {"Sp", u"Spa", u"ଷ୍ପ"},
    {"ST", u"STa", u"ଷ୍ଟ"},
    {"STh", u"STha", u"ଷ୍ଠ"},
    {"Sn", u"Sna", u"ଷ୍ଣ"},
    {"SN", u"SNa", u"ଷ୍ଣ"},
    {"SP", u"SPa", u"ଷ୍ଫ"},
    {"GY", u"GYa", u"ଜ୍ଞ"},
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
    ASSERT_EQ(conv.UnicodeValues().size(), 161u);
    for (int row = 0; row < tamberlo::kGlyphRowCount; ++row) {
        EXPECT_EQ(conv.UnicodeValues()[row], std::u16string(tamberlo::kGlyphRows[row].unicode))
            << "row " << row;
    }
    EXPECT_EQ(conv.UnicodeValues()[160], u"");
}

// A conjunct row says the same as its letters written apart, so that the scan cannot find the
// row and joins them itself (the explicit virama "#" in between adds no second one). This holds the table and the
// decomposition to one spelling, the nasal rule included. The exceptions are spelt as the
// glyph reads: "chh" is ଚ୍ଛ, "Sn" and "St" are ଷ୍ଣ and ଷ୍ଟ.
TEST_F(UnicodeGlyphTableTest, ConjunctRowsAreTheirLettersJoined) {
    static const std::u16string twoCharLetters[] = {u"ch", u"Th", u"Dh", u"th", u"dh",
                                                    u"sh", u"~N", u"~n", u"GY", u"ph"};
    const std::set<std::u16string> exceptions = {u"chh", u"Sn", u"St"};
    const std::u16string vowels = u"aAiIuUeEoOR";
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
