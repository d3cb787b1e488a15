// tamberlo-convert --suggest and --check, run as a user would, with the lexicon the build made.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "TempDir.h"

namespace {

// A status of -1 stands for a run that did not exit normally.
struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Empty pieces are kept, so a trailing separator yields a final empty string: "a\n" splits into
// {"a", ""}, and "" into {""}.
std::vector<std::string> split(const std::string& s, char by) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = s.find(by, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

class WordCommandsTest : public ::testing::Test {
protected:
    // The input is written to the file stdin inside the temporary folder, and the program runs
    // from there. Its streams are redirected to files, so relative file names in args resolve
    // inside the folder. Each argument is wrapped in single quotes for the shell.
    Result run(const std::vector<std::string>& args, const std::string& input) {
        dir.write("stdin", input);
        // TAMBERLO_CONVERT_PATH is a string literal pasted next to the quote characters at compile
        // time.
        std::string command = "cd '" + dir.path().string() + "' && '" TAMBERLO_CONVERT_PATH "'";
        for (const auto& a : args) command += " '" + a + "'";
        command += " <stdin >stdout 2>stderr";
        const int raw = std::system(command.c_str());
        // WIFEXITED is false when the program was ended by a signal, and that case gives -1.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, dir.read("stdout"), dir.read("stderr")};
    }
    TempDir dir;
};

TEST_F(WordCommandsTest, SuggestWritesCandidatesPerLineBestFirst) {
    // The five input lines are a known word, an empty line, a CRLF line, a word padded with spaces
    // and a string that is not a word.
    const Result r = run({"--suggest"}, "o.Diaa\n\nbhasha\r\n  kshetra  \nxqzv");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto lines = split(r.out, '\n');
    ASSERT_EQ(lines.size(), 6u) << r.out;  // five lines, each ending in LF
    EXPECT_EQ(split(lines[0], '\t')[0], "ଓଡ଼ିଆ");  // the exact spelling of a word: first
    EXPECT_EQ(lines[1], "");                    // an empty line for an empty line
    const auto bhasha = split(lines[2], '\t');
    EXPECT_LE(bhasha.size(), 5u);
    EXPECT_EQ(bhasha[0], "ଭାଷା");
    EXPECT_EQ(split(lines[3], '\t')[0], "କ୍ଷେତ୍ର");
    EXPECT_FALSE(lines[4].empty());  // no word: its conversion all the same
    EXPECT_EQ(lines[5], "");

    // With a count of 1 each line holds a single candidate and no tab.
    const Result one = run({"--suggest", "--count", "1"}, "bhasha\nodia\n");
    EXPECT_EQ(one.out, "ଭାଷା\nଓଡ଼ିଆ\n");
}

TEST_F(WordCommandsTest, CheckListsUnknownWordsWithTheirLines) {
    dir.write("text.txt", "ଓଡ଼ିଆ ଭାଷା\nଓଡ଼ିଆ ଭଷାଷ, କଖଗଘ\n\no.Diaa bhaaShaa kakhagagha\n");
    const Result r = run({"--check", "text.txt"}, "");
    EXPECT_EQ(r.status, 0) << r.err;
    const auto lines = split(r.out, '\n');
    ASSERT_EQ(lines.size(), 4u) << r.out;
    // Each output line is the line number, a tab and one unknown word. Known words produce
    // nothing.
    EXPECT_EQ(lines[0], "2\tଭଷାଷ");
    EXPECT_EQ(lines[1], "2\tକଖଗଘ");
    EXPECT_TRUE(lines[2].starts_with("4\t")) << lines[2];  // the Roman line's unknown word, in Odia
    EXPECT_EQ(lines[3], "");
    // Read as Roman throughout, the Odia lines are no Roman words to check.
    EXPECT_EQ(run({"--check", "--from", "unicode", "text.txt"}, "").out, "2\tଭଷାଷ\n2\tକଖଗଘ\n");
}

TEST_F(WordCommandsTest, MissingOrDamagedLexiconIsReportedNotACrash) {
    // The damaged word list is a header followed by 100 filler bytes.
    dir.write("damaged.lex", std::string("TMBLEX03") + std::string(100, '\x01'));
    const struct {
        std::string file;
        std::string message;
    } cases[] = {
        {"missing.lex", "tamberlo-convert: cannot read the word list missing.lex: No such file or directory\n"},
        {"damaged.lex", "tamberlo-convert: the word list damaged.lex cannot be used: the file is damaged "
                        "(its size does not match its contents)\n"},
        {".", "tamberlo-convert: cannot read the word list .: it is not a file\n"},
    };
    // Every bad lexicon is tried with both modes. Each run must exit with status 1, write nothing
    // to stdout, and give exactly the expected message on stderr.
    for (const auto& c : cases) {
        for (const char* mode : {"--suggest", "--check"}) {
            SCOPED_TRACE(c.file + " " + mode);
            const Result r = run({mode, "--lexicon", c.file}, "bhasha\n");
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, c.message);
        }
    }
}

}  // namespace
