// What the program without Qt takes for plain text itself, and what it hands to the document
// reading: every start a package, an old Office file or a binary file can have goes on.
#include <gtest/gtest.h>

#include <string>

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
