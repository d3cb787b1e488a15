/*
 * Tests convertText, which splits UTF-16 text into lines, passes each line without its break to a
 * LineConverter and writes the results in an OutputForm. The legacy form writes glyph codes as
 * bytes or as hex. The Unicode form writes UTF-8 or code points. Characters the byte form cannot
 * hold are dropped and reported as UnwritableCharacter entries, which describeUnwritable turns
 * into messages. Stub converters isolate the line splitting, and EngineTest runs an initialised
 * clsOriya engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextConversion.h"
#include "clsOriya.h"

using tamberlo::cli::convertText;
using tamberlo::cli::describeUnwritable;
using tamberlo::cli::LineConverter;
using tamberlo::cli::OutputForm;
using tamberlo::cli::Target;
using tamberlo::cli::UnwritableCharacter;

namespace tamberlo::cli {

void PrintTo(const UnwritableCharacter& c, std::ostream* os) {
    *os << "{line " << c.line << ", column " << c.column << ", U+" << std::hex
        << static_cast<unsigned>(c.codePoint) << std::dec << "}";
}

}  // namespace tamberlo::cli

namespace {

// OutputForm takes the target and then whether to write hex.
constexpr OutputForm kBytes{Target::Legacy, false};
constexpr OutputForm kHex{Target::Legacy, true};

// Shows exactly which text each line handed to the converter, and where its break went.
const LineConverter kBracketLines = [](std::u16string_view line) {
    return u"<" + std::u16string(line) + u">";
};

const LineConverter kUnchanged = [](std::u16string_view line) { return std::u16string(line); };

// Printable form of bytes for failure messages.
std::string visible(const std::string& bytes) {
    std::string out;
    for (unsigned char b : bytes) {
        if (b >= 0x20 && b < 0x7F) {
            out.push_back(static_cast<char>(b));
        } else {
            char buf[8];
            // A byte outside printable ASCII is shown as four characters; 0xE7 becomes \xE7.
            std::snprintf(buf, sizeof buf, "\\x%02X", b);
            out += buf;
        }
    }
    return out;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine.init(); }
    tamberlo::clsOriya engine;
    // The lambda captures this, so it calls the engine that SetUp initialised in the same fixture,
    // even though the lambda itself is built before SetUp runs.
    LineConverter romanToOdia = [this](std::u16string_view line) { return engine.romanToOdia(line); };
};

// Only \n ends a line, and \r\n stays together as one break. A \r that is not before \n stays in
// the line text ("a\rb" is one line). A last line without a break gets none, and empty input gives
// no lines at all, while "\n" gives one empty line.
TEST(TextConversionTest, EachLineKeepsItsOwnBreak) {
    const struct {
        std::u16string input;
        const char* output;
    } cases[] = {
        {u"", ""},
        {u"a", "<a>"},
        {u"a\n", "<a>\n"},
        {u"a\r\n", "<a>\r\n"},
        {u"a\nb", "<a>\n<b>"},
        {u"a\r\nb\r\n", "<a>\r\n<b>\r\n"},
        {u"a\r\nb\nc\r\nd", "<a>\r\n<b>\n<c>\r\n<d>"},
        {u"\n", "<>\n"},
        {u"\n\n", "<>\n<>\n"},
        {u"\r\n\r\n\n", "<>\r\n<>\r\n<>\n"},
        {u"a\n\nb\r\n\r\nc", "<a>\n<>\n<b>\r\n<>\r\n<c>"},
        {u"a\rb\n", "<a\rb>\n"},
        {u"a\r\r\n", "<a\r>\r\n"},
        {u"\r", "<\r>"},
        {u"a\n\r", "<a>\n<\r>"},
    };
    for (const auto& c : cases) {
        const auto converted = convertText(c.input, kBracketLines, kBytes);
        EXPECT_EQ(visible(converted.bytes), visible(c.output))
            << "input " << visible(std::string(c.input.begin(), c.input.end()));
        EXPECT_TRUE(converted.unwritable.empty());
    }
}

// Byte output writes each glyph code as one byte. Hex output writes two uppercase digits per code,
// separated by spaces, with line breaks copied and no spaces around them.
TEST_F(EngineTest, WritesGlyphCodesAsBytesOrHex) {
    const struct {
        std::u16string input;
        std::string bytes;
        const char* hex;
    } cases[] = {
        {u"eThaare lekhantu", "\x48\x57\xD0\xD2\x65\x20\xD2\x6D\x4D\xAB\xCA",
         "48 57 D0 D2 65 20 D2 6D 4D AB CA"},
        {u"k ka", "\x4C\x20\x4C", "4C 20 4C"},
        {u"k", "\x4C\xE7", "4C E7"},
        {u"k\r\n\nk ka\n", "\x4C\xE7\r\n\n\x4C\x20\x4C\n", "4C E7\r\n\n4C 20 4C\n"},
        {u"  ", "\x20\x20", "20 20"},
        // Copied characters that have a Windows-1252 code are written with it.
        {u"ka \u00E9\u20AC", "\x4C\x20\xE9\x80", "4C 20 E9 80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(visible(std::string(c.input.begin(), c.input.end())));
        const auto bytes = convertText(c.input, romanToOdia, kBytes);
        EXPECT_EQ(visible(bytes.bytes), visible(c.bytes));
        EXPECT_TRUE(bytes.unwritable.empty());
        const auto hex = convertText(c.input, romanToOdia, kHex);
        EXPECT_EQ(hex.bytes, c.hex);
        EXPECT_TRUE(hex.unwritable.empty());
    }
}

// Bytes can only hold 8-bit codes; hex names every other character by its code point, in
// three digits or more, so that two digits always mean a glyph code.
TEST_F(EngineTest, FindsCharactersWithoutACodeByLineAndColumn) {
    // A high surrogate with no low one after it.
    const std::u16string loneSurrogate(1, u'\xD83D');
    const struct {
        std::u16string input;
        const char* hex;
        std::string bytes;
        std::vector<UnwritableCharacter> unwritable;
    } cases[] = {
        {u"ka \u0B15", "4C 20 B15", "\x4C\x20", {{1, 4, 0x0B15}}},
        {u"k\nka \u0B15\u0B3E\r\n", "4C E7\n4C 20 B15 B3E\r\n", "\x4C\xE7\n\x4C\x20\r\n",
         {{2, 4, 0x0B15}, {2, 5, 0x0B3E}}},
        {u"\u0B15 \u0B15", "B15 20 B15", "\x20", {{1, 1, 0x0B15}, {1, 3, 0x0B15}}},
        {u" \U0001F600 \u0B15", "20 1F600 20 B15", "\x20\x20", {{1, 2, 0x1F600}, {1, 4, 0x0B15}}},
        {u"\r\n\n \u0080", "\r\n\n20 080", "\r\n\n\x20", {{3, 2, 0x0080}}},
        {u" " + loneSurrogate, "20 D83D", "\x20", {{1, 2, 0xD83D}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        const auto hex = convertText(c.input, romanToOdia, kHex);
        EXPECT_EQ(hex.bytes, c.hex);
        EXPECT_TRUE(hex.unwritable.empty());
        const auto bytes = convertText(c.input, romanToOdia, kBytes);
        EXPECT_EQ(visible(bytes.bytes), visible(c.bytes));
        EXPECT_EQ(bytes.unwritable, c.unwritable);
    }
}

// The column is 0 when the converter's output holds a character that its input line did not have.
// The line number is still counted for each line.
TEST(TextConversionTest, ColumnIsZeroWhenTheCharacterIsNotInTheInput) {
    const LineConverter invents = [](std::u16string_view) { return std::u16string(u"a\u0B15"); };
    const auto converted = convertText(u"x\ny", invents, kBytes);
    EXPECT_EQ(converted.bytes, "a\na");
    const std::vector<UnwritableCharacter> expected = {{1, 0, 0x0B15}, {2, 0, 0x0B15}};
    EXPECT_EQ(converted.unwritable, expected);
}

TEST(TextConversionTest, DescribesAnUnwritableCharacter) {
    const struct {
        const char* file;
        UnwritableCharacter c;
        const char* message;
    } cases[] = {
        {"notes.txt", {2, 4, 0x0B15}, "notes.txt:2:4: character U+0B15 has no code in the legacy font"},
        {"-", {1, 1, 0x80}, "-:1:1: character U+0080 has no code in the legacy font"},
        {"a b.txt", {12, 130, 0x1F600}, "a b.txt:12:130: character U+1F600 has no code in the legacy font"},
        {"x", {3, 0, 0x0B15}, "x:3: character U+0B15 has no code in the legacy font"},
    };
    // A column of 0 leaves the column out of the message: "x:3:" instead of "x:3:0:".
    for (const auto& c : cases) EXPECT_EQ(describeUnwritable(c.file, c.c), c.message);
}

// The Unicode rendering is written as UTF-8, or as code points of at least four digits.
TEST(TextConversionTest, WritesUnicodeAsUtf8OrCodePoints) {
    // The surrogate pair forms one code point in both forms: four UTF-8 bytes, or "1F600" in hex.
    // Every other code point gets at least four hex digits, so é is 00E9.
    const std::u16string input = u"ka \u0B15\U0001F600\r\n\n\u00E9";
    const auto utf8 = convertText(input, kUnchanged, {Target::Unicode, false});
    EXPECT_EQ(visible(utf8.bytes), visible("ka \xE0\xAC\x95\xF0\x9F\x98\x80\r\n\n\xC3\xA9"));
    EXPECT_TRUE(utf8.unwritable.empty());
    const auto hex = convertText(input, kUnchanged, {Target::Unicode, true});
    EXPECT_EQ(hex.bytes, "006B 0061 0020 0B15 1F600\r\n\n00E9");
    EXPECT_TRUE(hex.unwritable.empty());
}

}  // namespace
