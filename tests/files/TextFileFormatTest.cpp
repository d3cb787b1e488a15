/*
 * Tests for turning a file's bytes into editable text and back. decodeTextFile gives the text, in
 * which every line ends in CR LF, with a format naming the file's own line break and whether it
 * was read as UTF-8. encodeTextFile turns CR LF back into that break and reports the format it
 * really wrote, and a decode followed by an encode with the same format must give back the same
 * bytes. The escaped UTF-8 codec is checked the same way.
 */
#include <gtest/gtest.h>

#include "EscapedUtf8.h"
#include "TextFileFormat.h"

namespace {

// The three line breaks a file can report; whichever one the file uses, the decoded text ends its
// lines with CR LF.
const QString kCrLf = QStringLiteral("\r\n");
const QString kLf = QStringLiteral("\n");
const QString kCr = QStringLiteral("\r");

// Bytes are compared as spaced hex so that a failure shows exactly which byte differs.
std::string show(const QByteArray& bytes) { return bytes.toHex(' ').toStdString(); }

}  // namespace

TEST(TextFileFormatTest, ReadingDecodesAndFindsTheLineBreak) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
        QString lineBreak;
        bool utf8;
    };
    // The most common break wins, and a tie or no break at all gives CR LF. For example, in
    // "mostly LF" there is one CR LF against two LFs, so LF splits the lines and the CR before the
    // first LF stays as a character: "a\r" + CR LF + "b" + CR LF + "c" + CR LF + "d".
    const Case cases[] = {
        {"empty", "", "", kCrLf, false},
        {"one line", "ka kha", "ka kha", kCrLf, false},
        {"CR LF", "a\r\nb\r\n", "a\r\nb\r\n", kCrLf, false},
        {"LF becomes lines", "a\nb\n", "a\r\nb\r\n", kLf, false},
        {"CR alone", "a\rb", "a\r\nb", kCr, false},
        // Only the file's own line break ends a line; any other CR or LF is a character of its line.
        {"mostly LF", "a\r\nb\nc\nd", "a\r\r\nb\r\nc\r\nd", kLf, false},
        {"tie goes to CR LF", "a\r\nb\nc", "a\r\nb\nc", kCrLf, false},
        {"lone CR and LF in a CR LF file", "a\rb\r\nc\nd\r\n", "a\rb\r\nc\nd\r\n", kCrLf, false},
        {"LF in a CR file", "a\rb\n\rc\r\n", "a\r\nb\n\r\nc\r\n\n", kCr, false},
        {"Windows-1252 letter", "caf\xE9", QStringLiteral("caf\u00E9"), kCrLf, false},
        {"Windows-1252 specials", "\x80\x81\x9F", QStringLiteral("\u20AC\u0081\u0178"), kCrLf, false},
        {"UTF-8 letter", "caf\xC3\xA9", QStringLiteral("caf\u00E9"), kCrLf, true},
        {"UTF-8 Odia", "\xE0\xAC\x95\n", QStringLiteral("\u0B15\r\n"), kLf, true},
        {"broken UTF-8 is Windows-1252", "\xC3(", QStringLiteral("\u00C3("), kCrLf, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case checks the text and both parts of the detected format.
        const TextFileContents got = decodeTextFile(c.bytes);
        EXPECT_EQ(got.text, c.text);
        EXPECT_EQ(got.format.lineBreak, c.lineBreak);
        EXPECT_EQ(got.format.utf8, c.utf8);
    }
}

TEST(TextFileFormatTest, WritingChoosesTheEncoding) {
    struct Case {
        const char* name;
        QString text;
        QString lineBreak;
        bool utf8;
        QByteArray bytes;
        bool writtenUtf8;
    };
    // UTF-8 is written when the file was UTF-8 or when any character has no Windows-1252 byte. The
    // Odia letter forces the whole text to UTF-8, so é becomes C3 A9 rather than E9. Text that is
    // all ASCII reports UTF-8 as false even in a UTF-8 file, because the bytes are the same either
    // way.
    const Case cases[] = {
        {"ASCII", "a\r\nb", kCrLf, false, "a\r\nb", false},
        {"LF file", "a\r\nb\r\n", kLf, false, "a\nb\n", false},
        {"CR file", "a\r\nb", kCr, false, "a\rb", false},
        {"Windows-1252 when it can", QStringLiteral("caf\u00E9 \u20AC"), kCrLf, false, "caf\xE9 \x80", false},
        {"an Odia letter needs UTF-8", QStringLiteral("\u00E9\u0B15"), kCrLf, false, "\xC3\xA9\xE0\xAC\x95", true},
        {"a UTF-8 file stays UTF-8", QStringLiteral("caf\u00E9"), kCrLf, true, "caf\xC3\xA9", true},
        {"ASCII in a UTF-8 file", "plain", kCrLf, true, "plain", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextFileFormat format;
        format.lineBreak = c.lineBreak;
        format.utf8 = c.utf8;
        TextFileFormat written;
        // written receives the format actually used, and its line break must equal the one asked
        // for.
        const QByteArray bytes = encodeTextFile(c.text, format, &written);
        EXPECT_EQ(show(bytes), show(c.bytes));
        EXPECT_EQ(written.utf8, c.writtenUtf8);
        EXPECT_EQ(written.lineBreak, c.lineBreak);
    }
}

TEST(TextFileFormatTest, AFileReadAndWrittenComesBackByteForByte) {
    const QByteArray files[] = {
        "",
        "eThaare lekhantu",
        "ka\r\nkha\r\n",
        "ka\nkha\n\n",
        "ka\rkha",
        "caf\xE9\r\nna\xEFve\r\n\x80 \x81\x8D\x8F\x90\x9D",
        "caf\xC3\xA9\nna\xC3\xAFve",
        "\xEF\xBB\xBFwith a byte-order mark\r\n",
        "\xE0\xAC\x95\xE0\xAC\xBE \xE0\xAC\x96\r\nka\r\n",
        "tab\there\x0C page",
        // Lone CR and LF inside the lines of a CR LF file, and the other kinds mixed in.
        "one\rtwo\r\nthree\nfour\r\n\r\n\n\r",
        "lf\nfile\r\nwith a CR LF\n\r\n\rx",
        "cr\rfile\nwith\r\n\n\rLF\r",
        // Characters a text pane holds only as stand-ins, in UTF-8.
        "ls \xE2\x80\xA8 ps \xE2\x80\xA9\r\nfdd0 \xEF\xB7\x90 fdd1 \xEF\xB7\x91\r\n",
        "\xE2\x80\xA9\xE2\x80\xA8\r\xEF\xB7\x90\n\xEF\xB7\x91",
        // Beside characters outside the Basic Multilingual Plane, and a byte that is no UTF-8.
        "\xF0\x9F\x90\x8A\xE2\x80\xA8\xF0\x9F\x98\x80\r\n",
        "\x85\r\xA0\n",
    };
    for (const QByteArray& bytes : files) {
        SCOPED_TRACE(show(bytes));
        const TextFileContents read = decodeTextFile(bytes);
        TextFileFormat written;
        EXPECT_EQ(show(encodeTextFile(read.text, read.format, &written)), show(bytes));
        // The encoding chosen on writing must match what reading detected, so a Windows-1252 file
        // is never turned into UTF-8 just by saving it.
        EXPECT_EQ(written.utf8, read.format.utf8);
    }
}

// Every byte string comes back as itself through the text that keeps stray bytes, and valid UTF-8
// reads as its characters.
TEST(EscapedUtf8Test, EveryByteStringComesBack) {
    struct Case {
        QByteArray bytes;
        bool readsAsUtf8;
    };
    const Case cases[] = {
        {"plain ascii", true},
        {"\xE0\xAC\x93 odia", true},
        {"caf\xE9", false},                       // a Latin-1 letter
        {"\xE0\xAC", false},                      // cut in the middle of a character
        {"\xC0\xAF overlong", false},
        {"\xED\xA0\x80 surrogate", false},
        {"\xF4\x8F\xBF\xA9 private use", false},  // valid, but the character escapes use
        {QByteArray("\x00\xFF\x80", 3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toHex(' ').toStdString());
        // Decoding and then encoding must give back the exact bytes, valid or not.
        const QString text = decodeEscapedUtf8(c.bytes);
        EXPECT_EQ(encodeEscapedUtf8(text), c.bytes);
        // holdsEscapedBytes is false exactly when the bytes read as plain UTF-8, and only then
        // must the text equal what QString::fromUtf8 gives.
        EXPECT_EQ(!holdsEscapedBytes(text), c.readsAsUtf8);
        if (c.readsAsUtf8) {
            EXPECT_EQ(text, QString::fromUtf8(c.bytes));
        }
    }
}
