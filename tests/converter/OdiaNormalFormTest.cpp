/*
 * Checks that decomposeOdia followed by composeOdia turns Odia text into its NFC form, case by
 * case against a fixed table. It also checks that decomposeOdia alone splits the five composed
 * characters given here into their parts. Results are compared as code points, so a failure names
 * the code points that differ.
 */
#include <gtest/gtest.h>

#include "OdiaNormalForm.h"
#include "TestCodes.h"

namespace {

// Odia text and its NFC form, as the Unicode normalization rules give it.
struct Case {
    std::u16string text;
    std::u16string nfc;
};

// The cases cover the empty string, already-composed forms, pairs that compose (one with a third
// part left over), 0B5C and 0B5D staying split, the nukta moved before the virama, and a nukta or
// virama between two parts that keeps them from composing.
const Case kCases[] = {
    {u"", u""},
    {u"\u0B48", u"\u0B48"},
    {u"\u0B4B", u"\u0B4B"},
    {u"\u0B4C", u"\u0B4C"},
    {u"\u0B47\u0B56", u"\u0B48"},
    {u"\u0B47\u0B3E", u"\u0B4B"},
    {u"\u0B47\u0B57", u"\u0B4C"},
    {u"\u0B47\u0B3E\u0B3E", u"\u0B4B\u0B3E"},
    {u"\u0B15\u0B4B\u0B3E", u"\u0B15\u0B4B\u0B3E"},
    {u"\u0B5C", u"\u0B21\u0B3C"},  // composition exclusions: they stay apart
    {u"\u0B5D", u"\u0B22\u0B3C"},
    {u"\u0B21\u0B3C", u"\u0B21\u0B3C"},
    {u"\u0B4D\u0B3C", u"\u0B3C\u0B4D"},  // nukta (class 7) before virama (class 9)
    {u"\u0B4D\u0B3C\u0B4D\u0B3C", u"\u0B3C\u0B3C\u0B4D\u0B4D"},
    {u"\u0B5C\u0B4D", u"\u0B21\u0B3C\u0B4D"},
    {u"\u0B4D\u0B5C", u"\u0B4D\u0B21\u0B3C"},
    {u"\u0B15\u0B47\u0B3C\u0B3E", u"\u0B15\u0B47\u0B3C\u0B3E"},  // the nukta blocks
    {u"\u0B47\u0B4D\u0B3E", u"\u0B47\u0B4D\u0B3E"},
    {u"\u0B15\u0B4D\u0B3C\u0B47\u0B3E", u"\u0B15\u0B3C\u0B4D\u0B4B"},
    {u"a\u0B47\u0B3E b", u"a\u0B4B b"},
};

// The two calls run in this order, so 0B5C is expected to come out as the split pair 0B21 0B3C.
TEST(OdiaNormalForm, DecomposeThenComposeGivesNfc) {
    for (const Case& c : kCases) {
        std::u16string text = c.text;
        tamberlo::decomposeOdia(text);
        tamberlo::composeOdia(text);
        EXPECT_EQ(codePoints(text), codePoints(c.nfc)) << codePoints(c.text);
    }
}

// Decomposition alone expects no reordering or recomposition, only each character replaced by its
// parts in place.
TEST(OdiaNormalForm, DecompositionSplitsEveryComposedForm) {
    std::u16string text = u"\u0B48\u0B4B\u0B4C\u0B5C\u0B5D";
    tamberlo::decomposeOdia(text);
    EXPECT_EQ(codePoints(text), codePoints(u"\u0B47\u0B56\u0B47\u0B3E\u0B47\u0B57"
                                           u"\u0B21\u0B3C\u0B22\u0B3C"));
}

}  // namespace
