// What the program without Qt takes for plain text itself, and what it hands to the document
// reading: every start a package, an old Office file or a binary file can have goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HandOver.h"

namespace {

TEST(HandOverTest, TellsPlainTextStarts) {
    const struct {
        std::string head;
        bool plain;
    } cases[] = {
        {"", true},
        {"ka kha\r\n\tga\f\x1A", true},
        {"\xE0\xAC\x95 \xE9", true},                   // UTF-8 Odia, a Windows-1252 letter
        {std::string("PK\x03\x04", 4), false},         // a zip package
        {std::string("PK\x05\x06", 4), false},         // an empty one
        {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", false},   // an old Office file
        {std::string("ka\0", 3), false},               // a NUL: UTF-16, a binary file
        {"ka\x1B[0m", false},                          // a control character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        EXPECT_EQ(tamberlo::cli::plainTextStart(c.head), c.plain);
    }
}

TEST(HandOverTest, FindsTheQtProgramBesideItsOwnFolder) {
    EXPECT_EQ(tamberlo::cli::qtProgramPath("/opt/t/bin"), "/opt/t/bin/../lib/tamberlo/tamberlo-convert-qt");
}

}  // namespace

TEST(HandOverTest, HandsOverTheRunsThatNeedThePageTargets) {
    struct Case {
        std::vector<std::string> args;
        bool handed;
    };
    const Case cases[] = {
        {{}, false},
        {{"notes.txt"}, false},
        {{"--to", "legacy", "a"}, false},
        {{"--to=unicode"}, false},
        {{"--to", "roman"}, false},
        {{"--to", "html"}, true},
        {{"--to=pdf", "-o", "x.pdf"}, true},
        {{"--to", "utf8"}, true},  // the error lists the page targets
        {{"--help"}, true},
        {{"-h"}, true},
        {{"-o", "--help"}, false},        // a file called --help
        {{"--from", "--to", "x"}, false},  // --to is --from's value
        {{"--", "--help"}, false},         // a file, after the options end
        {{"--to"}, false},                 // missing value: reported here
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        EXPECT_EQ(tamberlo::cli::namesPageTarget(c.args), c.handed) << shown;
    }
}
