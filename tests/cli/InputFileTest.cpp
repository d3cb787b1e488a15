#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "InputFile.h"
#include "TempDir.h"

using tamberlo::cli::decodeInput;
using tamberlo::cli::readInputFile;
using tamberlo::cli::readInputStream;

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

TEST(InputFileTest, ReadsEveryByteOfALargeFile) {
    TempDir dir;
    std::string bytes;
    for (int i = 0; i < 200000; ++i) bytes.push_back(static_cast<char>(i * 7 % 256));
    dir.write("big.bin", bytes);
    const auto input = readInputFile((dir / "big.bin").string());
    ASSERT_TRUE(input.ok) << input.error;
    EXPECT_EQ(input.bytes, bytes);
}

TEST(InputFileTest, ReadsAStream) {
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    std::fputs("k ka\n", stream);
    std::rewind(stream);
    const auto input = readInputStream(stream, "-");
    std::fclose(stream);
    EXPECT_TRUE(input.ok);
    EXPECT_EQ(input.bytes, "k ka\n");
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
        const auto input = readInputFile(c.name);
        EXPECT_FALSE(input.ok) << c.name;
        EXPECT_EQ(input.error, c.error);
    }
}

}  // namespace
