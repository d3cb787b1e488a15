/*
 * Tests the Windows-1252 tables and decodeText. decodeText reads valid UTF-8 as UTF-8, and
 * otherwise decodes every byte of the input as Windows-1252.
 */
#include <gtest/gtest.h>

#include "TextDecoding.h"
#include "Windows1252.h"

using namespace tamberlo;

TEST(Windows1252, EveryCodeRoundTrips) {
    // Bytes with no assigned character, such as 0x81, map to the character with the same number,
    // so all 256 codes still round-trip.
    for (int code = 0; code < 256; ++code) {
        const char16_t ch = cp1252ToChar(static_cast<unsigned char>(code));
        EXPECT_EQ(charToCp1252(ch), code) << code;
    }
    EXPECT_EQ(cp1252ToChar(0x80), u'\u20AC');
    EXPECT_EQ(cp1252ToChar(0x91), u'\u2018');
    EXPECT_EQ(cp1252ToChar(0x9A), u'\u0161');
    EXPECT_EQ(cp1252ToChar(0xE7), u'\u00E7');
    EXPECT_EQ(cp1252ToChar(0x81), u'\u0081');
}

TEST(Windows1252, CharactersWithoutACode) {
    // U+0080 has no code because byte 0x80 stands for the euro sign.
    for (char16_t ch : {u'\u0B15', u'\u0100', u'\u2028', u'\u0080', u'\uFFFD'}) {
        EXPECT_EQ(charToCp1252(ch), -1) << static_cast<int>(ch);
    }
    std::string bytes;
    // Set beforehand to 99, so the test can see that toCp1252 wrote the index of the first failing
    // unit (2).
    std::size_t bad = 99;
    EXPECT_FALSE(toCp1252(u"ab\u0B15c", bytes, &bad));
    EXPECT_EQ(bad, 2u);
    EXPECT_TRUE(toCp1252(u"caf\u00E9 \u20AC", bytes));
    EXPECT_EQ(bytes, "caf\xE9 \x80");
}

TEST(TextDecoding, ValidUtf8IsReadAsUtf8) {
    const auto d = decodeText("\xE0\xAC\x95" "a\xC3\xA9" "\xF0\x9F\x98\x80");
    EXPECT_EQ(d.encoding, TextEncoding::Utf8);
    EXPECT_EQ(d.text, u"\u0B15a\u00E9\U0001F600");
    EXPECT_EQ(encodeUtf8(d.text), "\xE0\xAC\x95" "a\xC3\xA9" "\xF0\x9F\x98\x80");
}

// One invalid sequence, whether truncated, overlong, an encoded surrogate or above U+10FFFF, turns
// the whole input into Windows-1252, not just the bad bytes.
TEST(TextDecoding, AnythingElseIsWindows1252) {
    struct Case {
        std::string bytes;
        std::u16string text;
    };
    const Case cases[] = {
        {"caf\xE9", u"caf\u00E9"},             // a Windows-1252 letter
        {"\xC3", u"\u00C3"},                   // truncated sequence
        {"\xC0\xAF", u"\u00C0\u00AF"},         // overlong "/"
        {"\xED\xA0\x80", u"\u00ED\u00A0\u20AC"},  // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\u00F4\u0090\u20AC\u20AC"},  // above U+10FFFF
        {"\x93quoted\x94", u"\u201Cquoted\u201D"},
    };
    for (const Case& c : cases) {
        const auto d = decodeText(c.bytes);
        EXPECT_EQ(d.encoding, TextEncoding::Windows1252);
        EXPECT_EQ(d.text, c.text);
    }
}

TEST(TextDecoding, PlainAsciiIsUtf8AndEmptyIsFine) {
    // Pure ASCII and the empty string both decode unchanged.
    EXPECT_EQ(decodeText("abc\r\n").text, u"abc\r\n");
    EXPECT_EQ(decodeText("").text, u"");
    EXPECT_EQ(encodeUtf8(u""), "");
}
