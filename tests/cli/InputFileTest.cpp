#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <random>
#include <string>
#include <thread>
#include <vector>

#include "InputFile.h"
#include "TempDir.h"
#include "TextDecoding.h"
#include "Utf8Check.h"

using tamberlo::cli::decodeInput;
using tamberlo::cli::decodeLine;
using tamberlo::cli::InputLines;
using tamberlo::cli::Utf8Check;

namespace {

// Each input is decoded as a whole: one byte that is not UTF-8 makes it all Windows-1252.
TEST(InputFileTest, DecodesUtf8OrElseWindows1252) {
    const struct {
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"", u""},
        {"ka\r\n", u"ka\r\n"},
        {"caf\xE9", u"caf\u00E9"},
        {"caf\xC3\xA9", u"caf\u00E9"},
        {"\x80\x81", u"\u20AC\u0081"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xC3\xA9 \xE9", u"\u00C3\u00A9 \u00E9"},
        {"\xE0\xAC\x95", u"\u0B15"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"\xC0\xAF", u"\u00C0\u00AF"},  // overlong, so not UTF-8
        {"\xEF\xBB\xBFka", u"ka"},
        {"\xEF\xBB\xBF", u""},
        {"ka\xEF\xBB\xBF", u"ka\uFEFF"},
        {"\xEF\xBB\xBF\xE9", u"\u00EF\u00BB\u00BF\u00E9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodeInput(c.bytes), c.text) << "bytes of length " << c.bytes.size();
    }
}

// All lines of an input read one by one, decoded and joined again with their breaks.
std::u16string readLines(const std::string& path, std::string* error = nullptr) {
    InputLines input;
    const std::string opened = input.open(path);
    if (!opened.empty()) {
        if (error) *error = opened;
        return {};
    }
    std::u16string all;
    std::u16string text;
    std::string_view bytes;
    std::string_view lineBreak;
    while (input.next(bytes, lineBreak)) {
        EXPECT_EQ(lineBreak.find('\n'), lineBreak.empty() ? std::string_view::npos : lineBreak.size() - 1);
        EXPECT_EQ(bytes.find('\n'), std::string_view::npos);
        decodeLine(bytes, input.encoding(), text);
        all += text;
        all.append(lineBreak.begin(), lineBreak.end());
    }
    if (error) *error = input.error();
    return all;
}

// The same bytes read from a named pipe, which cannot be read twice.
std::u16string readLinesFromPipe(const TempDir& dir, const std::string& bytes) {
    const std::string fifo = (dir / "fifo").string();
    ::unlink(fifo.c_str());
    if (::mkfifo(fifo.c_str(), 0600) != 0) {
        ADD_FAILURE() << "cannot make a named pipe";
        return {};
    }
    std::thread writer([&] { dir.write("fifo", bytes); });
    std::u16string text = readLines(fifo);
    writer.join();
    return text;
}

// Random inputs built from the pieces that matter: ASCII, breaks of each kind, UTF-8
// characters of every length, bytes that break UTF-8, byte order marks, and lines long
// enough to cross the reader's buffer. Read line by line, from a file and from a pipe, they
// give exactly the whole input decoded at once.
TEST(InputFileTest, LineByLineReadsAsTheWholeInputDecodedAtOnce) {
    const std::string pieces[] = {"ka", "eThaare ", "\n", "\r\n", "\r", "\xC3\xA9", "\xE0\xAC\x95",
                                  "\xF0\x9F\x98\x80", "\xEF\xBB\xBF", "\xE9", "\xC0\xAF", "\xED\xA0\x80"};
    std::mt19937 random(12);
    TempDir dir;
    for (int round = 0; round < 60; ++round) {
        std::string bytes;
        const bool invalid = round % 3 == 0;
        if (round % 4 == 1) bytes += "\xEF\xBB\xBF";
        const int count = round % 5 == 0 ? 40000 : static_cast<int>(random() % 60);
        for (int i = 0; i < count; ++i) {
            const std::size_t limit = invalid ? std::size(pieces) : std::size(pieces) - 3;
            std::size_t pick = random() % limit;
            // Long stretches without a break now and then.
            if (round % 5 == 0 && pick == 2) pick = 0;
            bytes += pieces[pick];
        }
        if (round % 7 == 2) bytes += std::string(70000, 'a') + "\xE9";
        if (round % 7 == 3) bytes += std::string(70000, 'a') + "\xE0\xAC";  // cut short at the end
        SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(bytes.size()) + " bytes");
        dir.write("in.txt", bytes);
        const std::u16string expected = decodeInput(bytes);
        EXPECT_TRUE(readLines((dir / "in.txt").string()) == expected);
        EXPECT_TRUE(readLinesFromPipe(dir, bytes) == expected);
    }
}

TEST(InputFileTest, ReadsEveryByteOfALargeFile) {
    TempDir dir;
    std::string bytes;
    for (int i = 0; i < 200000; ++i) bytes.push_back(static_cast<char>(i * 7 % 256));
    dir.write("big.bin", bytes);
    EXPECT_TRUE(readLines((dir / "big.bin").string()) == decodeInput(bytes));
}

TEST(InputFileTest, NamesTheFileAndTheReasonWhenItCannotBeOpened) {
    TempDir dir;
    std::filesystem::create_directory(dir / "folder");
    const std::string missing = (dir / "missing.txt").string();
    const std::string folder = (dir / "folder").string();
    const struct {
        std::string name;
        std::string error;
    } cases[] = {
        {missing, "cannot open " + missing + ": No such file or directory"},
        {folder, "cannot open " + folder + ": Is a directory"},
        {"", "cannot open : No such file or directory"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(readLines(c.name, &error), u"") << c.name;
        EXPECT_EQ(error, c.error);
    }
}

// The check in pieces accepts exactly what the whole decoder accepts, wherever the pieces
// are cut.
TEST(InputFileTest, Utf8CheckAgreesWithTheDecoder) {
    const unsigned char bytes[] = {'a',  0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0,
                                   0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xF8, 0xFF};
    std::mt19937 random(7);
    int valid = 0;
    for (int round = 0; round < 200000; ++round) {
        std::string s;
        const int length = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < length; ++i) s.push_back(static_cast<char>(bytes[random() % std::size(bytes)]));
        Utf8Check check;
        for (std::size_t at = 0; at < s.size();) {
            const std::size_t piece = 1 + random() % 3;
            check.feed(std::string_view(s).substr(at, piece));
            at += piece;
        }
        const bool expected = tamberlo::decodeUtf8(s).has_value();
        valid += expected;
        ASSERT_EQ(check.finish(), expected) << "round " << round;
    }
    EXPECT_GT(valid, 1000);  // the alphabet gives many valid strings too
}

}  // namespace
