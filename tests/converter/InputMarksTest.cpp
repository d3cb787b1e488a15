// What a line asks for beyond the plain conversion (lineMarks): a line it lets through as it
// stands must be one the marking leaves alone, whatever its length and wherever the
// punctuation falls (the check reads the line in blocks).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "MarkerCharacters.h"
#include "InputMarks.h"

using namespace tamberlo;

namespace {

std::u16string marked(std::u16string_view line) {
    std::u16string out;
    markInput(line, out);
    return out;
}

bool holdsBrace(std::u16string_view line) {
    return line.find_first_of(u"{}") != std::u16string_view::npos;
}

// The line's marks through the character-by-character reading: a character outside ASCII
// before the line, which changes nothing for the line itself.
LineMarks byCharacter(std::u16string_view line) { return lineMarks(u"\u0B05" + std::u16string(line)); }

}  // namespace

TEST(InputMarksTest, LineMarksSaysWhatTheLineNeeds) {
    struct Case {
        std::u16string line;
        bool brace;
        bool marking;
    };
    const std::u16string words = u"eThaare lekhantu o.Diaa bhaashaa gaa.n pa.Dhibaa ";  // 49 characters
    const Case cases[] = {
        {u"", false, false},
        {u"ka kha", false, false},
        {u"o.Diaa gaa.n", false, false},  // a full stop inside a word
        {u"ka,kha", false, false},
        {u"grAm,", false, true},
        {u"desh.", false, true},
        {u"ka, kha", false, true},
        {u"biSaYa:", false, true},
        {u"du:kha", false, true},  // the colon in a word becomes the visarga
        {u"(ka) kha", false, true},
        {u"ka\u201D kha", false, true},
        {u"ka\u2019s", false, false},
        {u"a\x1F" u"b", false, true},
        {u"a\uFDD1b", false, true},
        {u"a\uFDD4b", false, false},
        {u"{Skill} ka", true, false},
        {u"ka }", true, false},
        // At the end of a block of sixteen, at the last and the next to last character.
        {u"abcdefghijklmno. x", false, true},
        {u"abcdefghijklmno.x", false, false},
        {words + u"ka.", false, true},
        {words + u"ka.x", false, false},
        {words + u"k.a", false, false},
        {words + u"{", true, false},
        {words + u"ka ,", false, true},
        {words + u"ka\u0B15 ", false, false},
        {words + words + u"desh. ka", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line.begin(), c.line.end()));
        const LineMarks marks = lineMarks(c.line);
        EXPECT_EQ(marks.brace, c.brace);
        EXPECT_EQ(marks.marking, c.marking);
        const LineMarks reference = byCharacter(c.line);
        EXPECT_EQ(reference.brace, c.brace);
        EXPECT_EQ(reference.marking, c.marking);
        if (!c.marking) {
            EXPECT_EQ(marked(c.line), c.line);
        }
    }
}

TEST(InputMarksTest, ALineLetThroughIsOneTheMarkingLeavesAlone) {
    const std::u16string alphabet = u"kaDhn .,;:?!)}{\x1F\u2019\u201D\uFDD0";
    std::mt19937 rng(19);
    for (int round = 0; round < 20000; ++round) {
        std::u16string line;
        const std::size_t length = rng() % 70;
        for (std::size_t i = 0; i < length; ++i) {
            // Mostly letters and spaces, as typed.
            const std::size_t pick = rng() % 8 == 0 ? rng() % alphabet.size() : rng() % 5;
            line.push_back(alphabet[pick]);
        }
        SCOPED_TRACE(std::string(line.begin(), line.end()));
        const LineMarks marks = lineMarks(line);
        EXPECT_EQ(marks.brace, holdsBrace(line));
        const LineMarks reference = byCharacter(line);
        EXPECT_EQ(marks.brace, reference.brace);
        EXPECT_EQ(marks.marking, reference.marking);
        if (!marks.marking) {
            ASSERT_EQ(marked(line), line);
        }
    }
}
