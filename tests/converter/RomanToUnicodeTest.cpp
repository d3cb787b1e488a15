#include <gtest/gtest.h>

#include "TestCodes.h"
#include "clsOriya.h"

using tamberlo::clsOriya;

namespace {

struct Case {
    std::u16string input;
    std::u16string expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << "input \"" << escaped(c.input) << '"'; }

class RomanToUnicodeTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { conv.init(); }
    clsOriya conv;
};

TEST_P(RomanToUnicodeTest, Converts) {
    const Case& c = GetParam();
    EXPECT_EQ(codePoints(conv.romanToUnicode(c.input)), codePoints(c.expected))
        << "input \"" << escaped(c.input) << '"';
}

const Case kWorkedExamples[] = {
    {u"", u""},
    {u"eThaare lekhantu", u"ଏଠାରେ ଲେଖନ୍ତୁ"},
    {u"k ka", u"କ କ"},
    {u"k", u"କ୍"},
    {u"kri", u"କ୍ରି"},
    {u"rkri", u"ର୍କ୍ରି"},
    {u"kya", u"କ୍ୟ"},
    {u"krya", u"କ୍ର୍ୟ"},
    {u"ke", u"କେ"},
    {u"kai", u"କୈ"},
    {u"ko", u"କୋ"},
    {u"jna", u"ଜ୍ଞ"},
    {u"ksha", u"କ୍ଷ"},
    {u"nda", u"ନ୍ଦ"},
    {u"khanDa", u"ଖଣ୍ଡ"},
    {u"a~Nka", u"ଅଙ୍କ"},
    {u"ka.n", u"କଂ"},
    {u"ka:", u"କ:"},
    {u"Om", u"ଓଁ"},
    {u"#a", u"ଅ"},
    {u"ka |", u"କ ।"},
    {u"o.Diaa", u"ଓଡ଼ିଆ"},
    {u"pa.Dhibaa", u"ପଢ଼ିବା"},
    {u"ddha", u"ଦ୍ଧ"},
    {u"nJa", u"ଞ୍ଝ"},
    {u"kaSta", u"କଷ୍ଟ"},
    {u"saphTawera", u"ସଫ୍ଟୱେର"},
    {u"kRiShNa", u"କୃଷ୍ଣ"},
    {u"swaagata", u"ସ୍ୱାଗତ"},
    {u"sha.nkara", u"ଶଂକର"},
    {u"jagannaatha", u"ଜଗନ୍ନାଥ"},
};
INSTANTIATE_TEST_SUITE_P(WorkedExamples, RomanToUnicodeTest, ::testing::ValuesIn(kWorkedExamples));

// "n" joined to a stop takes the nasal of the stop's class, in rows and decompositions alike;
// other consonants, and the other nasal letters, keep their own letter.
const Case kNasals[] = {
    {u"nka", u"ଙ୍କ"},  {u"nKa", u"ଙ୍ଖ"},   {u"nga", u"ଙ୍ଗ"},   {u"nGa", u"ଙ୍ଘ"},
    {u"nca", u"ଞ୍ଚ"},  {u"nchha", u"ଞ୍ଛ"}, {u"nja", u"ଞ୍ଜ"},   {u"nJa", u"ଞ୍ଝ"},
    {u"nTa", u"ଣ୍ଟ"},  {u"nTha", u"ଣ୍ଠ"},  {u"nDa", u"ଣ୍ଡ"},   {u"nDha", u"ଣ୍ଢ"},
    {u"nta", u"ନ୍ତ"},  {u"nda", u"ନ୍ଦ"},   {u"nna", u"ନ୍ନ"},   {u"nma", u"ନ୍ମ"},
    {u"nsa", u"ନ୍ସ"},  {u"Nka", u"ଣ୍କ"},   {u"~nja", u"ଞ୍ଜ"},  {u"lanka", u"ଲଙ୍କ"},
    {u"nkta", u"ଙ୍କ୍ତ"},          // a decomposition: n, k, t
    {u"rnka", u"ର୍ଙ୍କ"},          // after a reph
    {u"n#ka", u"ଙ୍କ"},            // joined across an explicit virama
    {u"aakaanxaa", u"ଆକାଙ୍କ୍ଷା"},  // କ୍ଷ starts with a velar
    {u"njna", u"ଞ୍ଜ୍ଞ"},           // and ଜ୍ଞ with a palatal
    {u"chanchaLa", u"ଚଞ୍ଚଳ"},
    {u"ghanTaa", u"ଘଣ୍ଟା"},
    {u"paNDita", u"ପଣ୍ଡିତ"},
    {u"pa~Nkaja", u"ପଙ୍କଜ"},
};
INSTANTIATE_TEST_SUITE_P(Nasals, RomanToUnicodeTest, ::testing::ValuesIn(kNasals));

// ".D"/"D." and ".Dh"/"Dh." are the letters ଡ଼ and ଢ଼ (a nukta on ଡ and ଢ): consonants that take
// vowel signs, phalas and reph and join clusters.
const Case kFlapLetters[] = {
    {u".Da", u"ଡ଼"},         {u".Dha", u"ଢ଼"},        {u"oD.iaa", u"ଓଡ଼ିଆ"},
    {u"paDh.ibaa", u"ପଢ଼ିବା"}, {u"ba.Da", u"ବଡ଼"},      {u"ga.Dhaa", u"ଗଢ଼ା"},
    {u".De", u"ଡ଼େ"},         {u".Do", u"ଡ଼ୋ"},        {u".Dai", u"ଡ଼ୈ"},
    {u".D", u"ଡ଼୍"},          {u"r.Da", u"ର୍ଡ଼"},       {u".Dya", u"ଡ଼୍ୟ"},
    {u"k.Da", u"କ୍ଡ଼"},       {u"n.Da", u"ଣ୍ଡ଼"},       {u"pa.Dhi.Di", u"ପଢ଼ିଡ଼ି"},
    {u"Dha", u"ଢ"},          {u"Da", u"ଡ"},          {u"D.ka", u"ଡ଼୍କ"},
    {u"ba.D ghara", u"ବଡ଼ ଘର"},
};
INSTANTIATE_TEST_SUITE_P(FlapLetters, RomanToUnicodeTest, ::testing::ValuesIn(kFlapLetters));

// A "w" on its own is the consonant ୱ: the vowel letter right after it is its vowel sign.
const Case kWWithVowels[] = {
    {u"wiNDo", u"ୱିଣ୍ଡୋ"}, {u"wa", u"ୱ"},    {u"waa", u"ୱା"},    {u"wu", u"ୱୁ"},
    {u"we", u"ୱେ"},       {u"wai", u"ୱୈ"},  {u"wo", u"ୱୋ"},     {u"wau", u"ୱୌ"},
    {u"wRi", u"ୱୃ"},      {u"Wi", u"ୱି"},   {u"kawi", u"କୱି"},   {u"ww", u"ୱୱ"},
    {u"wwi", u"ୱୱି"},     {u"w i", u"ୱ ଇ"}, {u"wAi", u"ୱାଇ"},   {u"waM", u"ୱଂ"},
    {u"kwa", u"କ୍ୱ"},     {u"w", u"ୱ"},     {u"iw", u"ଇୱ"},     {u"#wi", u"ୱି"},
};
INSTANTIATE_TEST_SUITE_P(WWithVowels, RomanToUnicodeTest, ::testing::ValuesIn(kWWithVowels));

// Clusters without a row: their letters joined by the virama, two-character letters kept whole.
// A virama never doubles and never stands before a vowel sign.
const Case kDecompositions[] = {
    {u"ddha", u"ଦ୍ଧ"},    {u"gtha", u"ଗ୍ଥ"},   {u"kShNa", u"କ୍ଷ୍ଣ"}, {u"k#ta", u"କ୍ତ"},
    {u"ph ka", u"ଫ୍ କ"},  {u"k.a", u"କ୍.ଅ"},   {u"k.", u"କ."},       {u"k#", u"କ୍"},
    {u"k#a", u"କ"},       {u"k#i", u"କି"},      {u"k##ka", u"କ୍କ"},    {u"#", u"୍"},
    {u"##", u"୍"},        {u"#k", u"୍କ୍"},     {u"ka#", u"କ୍"},      {u"ka##", u"କ୍"},
    {u"ka#i", u"କଇ"},     {u"ka#M", u"କଂ"},    {u"r~i", u"ରି"},      {u"~i", u"ଇ"},
    {u"~", u""},          {u"~ra", u"ର"},      {u"k5", u"କ୍5"},       {u"aB|", u"ଅଭ୍।"},
    {u"sthya", u"ସ୍ଥ୍ୟ"}, {u"Sth", u"ଷ୍ଥ୍"},  {u"shca", u"ଶ୍ଚ"},     {u"GYa", u"ଜ୍ଞ"},
};
INSTANTIATE_TEST_SUITE_P(Decompositions, RomanToUnicodeTest, ::testing::ValuesIn(kDecompositions));

// At the end of the line a cluster is closed by the virama, written whole: its reph and phalas
// show too (the legacy rendering leaves them out).
const Case kLineEnds[] = {
    {u"k", u"କ୍"},   {u"kt", u"କ୍ତ୍"}, {u"kr", u"କ୍ର୍"},   {u"rk", u"ର୍କ୍"},
    {u"nD", u"ଣ୍ଡ୍"}, {u"kaa k", u"କା କ୍"}, {u"ph ", u"ଫ୍ "}, {u"krya", u"କ୍ର୍ୟ"},
    {u"ky", u"କ୍ୟ୍"}, {u"r", u"ର୍"},   {u"rkr", u"ର୍କ୍ର୍"},
};
INSTANTIATE_TEST_SUITE_P(LineEnds, RomanToUnicodeTest, ::testing::ValuesIn(kLineEnds));

// A character that is neither a consonant letter nor a vowel letter (punctuation, a space that
// gives no vowel, a digit, an emoji) closes the cluster before it, as the end of the line does,
// and is then copied: nothing typed vanishes and no two words fuse.
const Case kOtherCharactersEndClusters[] = {
    {u"ramesh, tume", u"ରମେଶ, ତୁମେ"},  // punctuation ends the word: its vowel, as before a space
    {u"k.", u"କ."},
    {u"ph ka", u"ଫ୍ କ"},
    {u"Dr. rao", u"ଡ୍ର. ରଓ"},
    {u"k\U0001F600", u"କ୍\U0001F600"},
    {u"k\U0001F600a", u"କ୍\U0001F600ଅ"},
    {u"ka\U0001F600", u"କ\U0001F600"},
    {u"n-ka", u"ନ୍-କ"},
    {u"k-ta", u"କ୍-ତ"},
    {u"rk?", u"ର୍କ?"},
    {u"kr!", u"କ୍ର!"},
    {u"sh;", u"ଶ;"},
    {u"k.a", u"କ୍.ଅ"},  // not before a letter
    {u"ph,", u"ଫ୍,"},   // no vowel after "ph", as before a space
    {u"k5", u"କ୍5"},
    {u"k5a", u"କ୍5ଅ"},
    {u"kq", u"କ୍q"},
    {u"k\u00E9", u"କ୍\u00E9"},
    {u"k\u0B15", u"କ୍କ"},
    {u"k\u0B3F", u"କ୍\u0B3F"},  // a copied vowel sign is written as it was typed
    {u"k(a)", u"କ୍(ଅ)"},
    {u"ghar\"", u"ଘର୍\""},
    {u"k\t", u"କ୍\t"},
    {u"k\r", u"କ୍\r"},
};
INSTANTIATE_TEST_SUITE_P(OtherCharactersEndClusters, RomanToUnicodeTest,
                         ::testing::ValuesIn(kOtherCharactersEndClusters));

// A colon before anything but a letter (a space, the line's end, punctuation, a digit) is the
// colon, as in a letter's "ବିଷୟ:" or a time; inside a word ":" is the visarga.
const Case kColons[] = {
    {u"10:30", u"10:30"},
    {u"ka 10:30 baje", u"କ 10:30 ବଜେ"},
    {u"\u0B67\u0B66:\u0B69\u0B66", u"\u0B67\u0B66:\u0B69\u0B66"},
    {u"1:2:3", u"1:2:3"},
    {u"ka:", u"କ:"},
    {u":", u":"},
    {u"1:", u"1:"},
    {u":1", u":1"},
    {u"1::2", u"1::2"},
    {u"biSaYa: patra", u"ବିଷୟ: ପତ୍ର"},
    {u"taarikh:", u"ତାରିଖ୍:"},  // "kh" takes no vowel before a space either
    {u"gaam:", u"ଗାମ:"},
    {u"ka:,", u"କ:,"},
    {u"kaH", u"କଃ"},
    {u"du.hkha", u"ଦୁଃଖ"},
    {u"1:a", u"1ଃଅ"},
    {u"du:kha", u"ଦୁଃଖ"},
};
INSTANTIATE_TEST_SUITE_P(Colons, RomanToUnicodeTest, ::testing::ValuesIn(kColons));

// Other characters are copied; copied Odia is written code point for code point as it was
// typed, never composed with what stands next to it nor dropped.
const Case kCopiedCharacters[] = {
    {u"ka \u0B15", u"କ କ"},
    {u"q?X", u"q?X"},
    {u"ka 5", u"କ 5"},
    {u"ka \U0001F600", u"କ \U0001F600"},
    {u"\r", u"\r"},
    {u"ka \u00E9", u"କ \u00E9"},
    {u"ke\u0B3E", u"କ\u0B47\u0B3E"},
    {u"ke\u0B56", u"କ\u0B47\u0B56"},
    {u"ke\u0B57", u"କ\u0B47\u0B57"},
    {u"ka\u0B4B", u"କ\u0B4B"},
    {u"\u0B5C", u"\u0B5C"},
    {u"ka\u0B5Di", u"କ\u0B5Dଇ"},
    {u"ka#\u0B3C", u"କ୍\u0B3C"},
    {u"ka#\u0B3F", u"କ୍\u0B3F"},
    {u"ka#\u0B4D", u"କ୍\u0B4D"},
    {u"ke#\u0B3E", u"କେ୍\u0B3E"},
    {u"\u0B15\u0B4D\u0B41", u"\u0B15\u0B4D\u0B41"},  // କ୍ୁ: the virama before the sign stays
    {u"\u0B15\u0B4D\u0B4D", u"\u0B15\u0B4D\u0B4D"},  // and two viramas stay two
    {u"\u0B15\u0B4Dii", u"\u0B15\u0B4Dଈ"},             // a vowel letter does not take it
    {u"ka\u0B47\u0B3C\u0B3E", u"କ\u0B47\u0B3C\u0B3E"},
};
INSTANTIATE_TEST_SUITE_P(CopiedCharacters, RomanToUnicodeTest,
                         ::testing::ValuesIn(kCopiedCharacters));

TEST(RomanToUnicode, OdiaDigitsWhenAsked) {
    clsOriya conv;
    conv.init();
    EXPECT_FALSE(conv.odiaDigits());
    EXPECT_EQ(conv.romanToUnicode(u"ka 2026"), u"କ 2026");
    conv.setOdiaDigits(true);
    const Case cases[] = {
        {u"0123456789", u"\u0B66\u0B67\u0B68\u0B69\u0B6A\u0B6B\u0B6C\u0B6D\u0B6E\u0B6F"},
        {u"ka 2026", u"କ ୨୦୨୬"},
        {u"k5", u"କ୍୫"},
        {u"10:30", u"୧୦:୩୦"},
        {u"\u0B67:2", u"୧:୨"},
        {u"q7\u00B2", u"q୭\u00B2"},  // only the ASCII digits
    };
    for (const Case& c : cases) {
        EXPECT_EQ(codePoints(conv.romanToUnicode(c.input)), codePoints(c.expected)) << escaped(c.input);
    }
    // The legacy codes keep their digits, and the colon before a digit is the colon there too.
    EXPECT_EQ(hexCodes(conv.romanToOdia(u"ka 10:30")), "4C 20 31 30 3A 33 30");
    conv.setOdiaDigits(false);
    EXPECT_EQ(conv.romanToUnicode(u"10:30"), u"10:30");
}

// The rendering's internal marker characters (the flapped letters and the others of their
// range) never collide with input: every character that is no letter of the scheme comes back
// as it was typed, after a vowel and after a consonant, the old markers U+FDD0/U+FDD1 included.
TEST(RomanToUnicode, NoInputCharacterCollidesWithAMarker) {
    clsOriya conv;
    conv.init();
    for (char32_t v = 0x80; v <= 0xFFFF; ++v) {
        if (v >= 0x0B00 && v <= 0x0B7F) continue;  // Odia, which the tests of copies check
        if (v == 0x201D || v == 0x2019) continue;  // closing quotes end a word: "k”" is କ”
        const std::u16string c(1, static_cast<char16_t>(v));
        ASSERT_EQ(conv.romanToUnicode(u"o.Di" + c + u"k" + c + c + u"ka"),
                  u"ଓଡ଼ି" + c + u"କ୍" + c + c + u"କ")
            << std::hex << static_cast<unsigned>(v);
    }
    const Case cases[] = {
        {u"\uFDD0", u"\uFDD0"},
        {u"\uFDD1a\uFDD0i", u"\uFDD1ଅ\uFDD0ଇ"},
        {u"k\uFDD0a", u"କ୍\uFDD0ଅ"},
        {u"\uFDD2\uFDD2\uFDD0", u"\uFDD2\uFDD2\uFDD0"},
        {u"\uFDD2.D\uFDD0", u"\uFDD2ଡ଼୍\uFDD0"},
        {u"1\uFDD3:2", u"1\uFDD3:2"},
        {u"k\x1F", u"କ୍\x1F"},  // the word-end marker, typed
        {u"k\x1F, ka\x1F.", u"କ୍\x1F, କ\x1F."},
        {u"\uFDD2", u"\uFDD2"},
        {u"ka\uFDD2", u"କ\uFDD2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(codePoints(conv.romanToUnicode(c.input)), codePoints(c.expected)) << escaped(c.input);
        EXPECT_EQ(conv.romanToOdia(c.input).find_first_of(u"\u0B5C\u0B5D"), std::u16string::npos);
    }
}

// A ShowHelp listener (a status bar showing the cluster in Unicode Odia) may convert text itself
// while the engine is in the middle of a line.
TEST(RomanToUnicode, AListenerMayConvertWhileALineIsScanned) {
    clsOriya conv, other;
    conv.init();
    other.init();
    const std::u16string line = u"kShNa rkri ndha strI kta";
    const auto expected = conv.romanToOdia(line);
    int calls = 0;
    conv.subscribeShowHelp([&](const std::u16string& cluster) {
        ++calls;
        EXPECT_EQ(conv.romanToUnicode(u"ghara baaDi " + cluster + u"a").substr(0, 7), u"ଘର ବାଡି");
        EXPECT_EQ(hexCodes(other.romanToOdia(u"gha")), "4F");
    });
    EXPECT_EQ(hexCodes(conv.romanToOdia(line)), hexCodes(expected));
    EXPECT_GT(calls, 5);
}

TEST(RomanToUnicode, RaisesNoShowHelpAndLeavesTheLegacyRenderingAlone) {
    clsOriya conv;
    conv.init();
    int calls = 0;
    conv.subscribeShowHelp([&](const std::u16string&) { ++calls; });
    EXPECT_EQ(conv.romanToUnicode(u"ndha o.Diaa"), u"ନ୍ଧ ଓଡ଼ିଆ");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(hexCodes(conv.romanToOdia(u"ndha o.Diaa")), "75 20 4A 6C DE 41");
    EXPECT_GT(calls, 0);
}

}  // namespace
