// The built tamberlo-convert run as a user would: files in a scratch folder, the exit status,
// and exactly what came out on standard output and standard error.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>

#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Options.h"
#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

using Names = std::set<std::string>;

// Result holds one run of the program. status is its exit code, or -1 when the shell did not exit
// normally. out and err hold the whole of standard output and standard error, read back from the
// files they were redirected into.
struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Wraps s in single quotes for the shell and turns each quote inside it into '\'' (close, escaped
// quote, reopen), so every path and argument reaches the program as exactly one word; for example
// it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// A bad command line: the one-line error and where to find the usage, not the whole usage.
std::string usageAfter(const std::string& message) {
    return "tamberlo-convert: " + message + "\nTry 'tamberlo-convert --help' for more information.\n";
}

// Each test gets two scratch folders. work is the program's current folder, holding its inputs and
// outputs. io holds the redirected stdin, stdout and stderr files, so that work.entries() checks
// never see the captured streams.
class ConvertProgramTest : public ::testing::Test {
protected:
    // Runs the program in the work folder, so that file names appear as given.
    // Standard input is a file, or with `piped` a pipe that can be read only once.
    Result run(const std::vector<std::string>& args, const std::string& input = "", bool piped = false,
               const std::string& asUser = "") {
        // Input always goes to a file first, and the piped form streams that same file through
        // cat, so both forms hand the program identical bytes.
        io.write("stdin", input);
        const std::string stdinPath = shellQuoted((io / "stdin").string());
        // Changing into work first makes relative names in args resolve there, and messages then
        // show them exactly as written in the test.
        std::string command = "cd " + shellQuoted(work.path().string()) + " && ";
        if (piped) command += "cat " + stdinPath + " | ";
        // asUser is spliced in unquoted, so it can carry several words such as an env setting or a
        // setpriv call; it prefixes only the program, never cat.
        if (!asUser.empty()) command += asUser + " ";
        command += shellQuoted(TAMBERLO_CONVERT_PATH);
        for (const auto& a : args) command += " " + shellQuoted(a);
        // Without a pipe, stdin is redirected from the regular file, so the program sees a file it
        // may read in blocks rather than a stream.
        if (!piped) command += " <" + stdinPath;
        // The streams land in io rather than work, so they never count among the files a test
        // expects the program to leave behind.
        command += " >" +
                   shellQuoted((io / "stdout").string()) + " 2>" + shellQuoted((io / "stderr").string());
        // std::system returns a wait status; for a shell pipeline that is the status of its last
        // command, which here is always the program.
        const int raw = std::system(command.c_str());
        Result r;
        // A run ended by a signal shows as -1, which no expected status in these tests equals.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = io.read("stdout");
        r.err = io.read("stderr");
        return r;
    }

    // The program's current folder: inputs are written here and outputs are checked here.
    TempDir work;
    // Holds only the stdin, stdout and stderr files of the latest run; each run overwrites them.
    TempDir io;
};

TEST_F(ConvertProgramTest, ConvertsStandardInput) {
    // Each case gives the arguments, the input, the exact expected stdout bytes, the exit status
    // and the exact stderr text.
    const struct {
        std::vector<std::string> args;
        std::string input;
        std::string out;
        int status;
        std::string err;
    } cases[] = {
        {{}, "k ka\n", "\x4C\x20\x4C\n", 0, ""},
        {{"-"}, "eThaare lekhantu", "\x48\x57\xD0\xD2\x65\x20\xD2\x6D\x4D\xAB\xCA", 0, ""},
        {{"--hex"}, "eThaare lekhantu\r\nk ka\n\nk", "48 57 D0 D2 65 20 D2 6D 4D AB CA\r\n4C 20 4C\n\n4C E7", 0, ""},
        {{"--hex", "--to", "legacy"}, "k\r\n\r\n", "4C E7\r\n\r\n", 0, ""},
        {{}, "", "", 0, ""},
        {{"--hex"}, "", "", 0, ""},
        {{"--hex"}, "ka \xE0\xAC\x95\n", "4C 20 B15\n", 0, ""},
        {{"--hex"}, "\xEF\xBB\xBFk\n", "4C E7\n", 0, ""},
        {{"--hex"}, "ka \xE9\n", "4C 20 E9\n", 0, ""},
        {{"--hex"}, "ka \xC3\xA9\n", "4C 20 E9\n", 0, ""},
        {{"--hex"}, "\xC3\xA9 \xE9", "C3 A9 20 E9", 0, ""},
        {{}, "k\nka \xE0\xAC\x95\xE0\xAC\xBE ka\n", "\x4C\xE7\n\x4C\x20\x20\x4C\n", 1,
         "tamberlo-convert: -:2:4: character U+0B15 has no code in the legacy font\n"
         "tamberlo-convert: -:2:5: character U+0B3E has no code in the legacy font\n"},
    };
    // The cases show the rules: a final line without a break gets none, \r\n and empty lines are
    // kept, a leading byte order mark is dropped, and é gives E9 whether it arrives in UTF-8 or
    // Windows-1252. Mixed input is read wholly as Windows-1252. A character without a legacy code
    // is left out of the output and reported under the name - with its line and its column counted
    // in characters, and the run ends with status 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        // Every case runs once from a regular file and once from a pipe that can be read only
        // once, so choosing the encoding must not depend on reading the input twice.
        for (const bool piped : {false, true}) {
            const Result r = run(c.args, c.input, piped);
            EXPECT_EQ(r.status, c.status) << "piped " << piped;
            EXPECT_EQ(r.out, c.out) << "piped " << piped;
            EXPECT_EQ(r.err, c.err) << "piped " << piped;
        }
    }
}

// The Unicode rendering can write every character, so nothing is ever reported there.
TEST_F(ConvertProgramTest, ConvertsToUnicode) {
    // Only args, input and expected output vary; status 0 and an empty stderr are required of
    // every case.
    const struct {
        std::vector<std::string> args;
        std::string input;
        std::string out;
    } cases[] = {
        {{"--to", "unicode"}, "eThaare lekhantu\r\nk\n",
         "\xE0\xAC\x8F\xE0\xAC\xA0\xE0\xAC\xBE\xE0\xAC\xB0\xE0\xAD\x87 "
         "\xE0\xAC\xB2\xE0\xAD\x87\xE0\xAC\x96\xE0\xAC\xA8\xE0\xAD\x8D\xE0\xAC\xA4\xE0\xAD\x81\r\n"
         "\xE0\xAC\x95\xE0\xAD\x8D\n"},
        {{"--to=unicode", "--hex"}, "eThaare lekhantu\r\n\nk",
         "0B0F 0B20 0B3E 0B30 0B47 0020 0B32 0B47 0B16 0B28 0B4D 0B24 0B41\r\n\n0B15 0B4D"},
        {{"--to", "unicode", "--hex"}, "ka \xE0\xAC\x95 \xF0\x9F\x98\x80\n", "0B15 0020 0B15 0020 1F600\n"},
        // Not UTF-8 (the E9), so the whole input is read as Windows-1252.
        {{"--to", "unicode"}, "ka \xE0\xAC\x95 \xE9\n", "\xE0\xAC\x95 \xC3\xA0\xC2\xAC\xE2\x80\xA2 \xC3\xA9\n"},
        // Also when the byte that is not UTF-8 comes lines after the first UTF-8 character.
        {{"--to", "unicode"}, "k\n\xE0\xAC\x95\nka\nka \xE9",
         "\xE0\xAC\x95\xE0\xAD\x8D\n\xC3\xA0\xC2\xAC\xE2\x80\xA2\n\xE0\xAC\x95\n\xE0\xAC\x95 \xC3\xA9"},
    };
    // As with the legacy target, each case runs both from a file and from a pipe.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        for (const bool piped : {false, true}) {
            const Result r = run(c.args, c.input, piped);
            EXPECT_EQ(r.status, 0) << "piped " << piped;
            EXPECT_EQ(r.out, c.out) << "piped " << piped;
            EXPECT_EQ(r.err, "") << "piped " << piped;
        }
    }
}

// Unicode Odia and legacy codes back into Roman input, legacy codes into Unicode, and the
// Odia digits.
TEST_F(ConvertProgramTest, ConvertsBetweenTheThreeForms) {
    // Each case runs once, from a regular file, and must exit 0 with nothing on stderr.
    const struct {
        std::vector<std::string> args;
        std::string input;
        std::string out;
    } cases[] = {
        // ଓଡ଼ିଆ ଭାଷା
        {{"--from", "unicode"},
         "\xE0\xAC\x93\xE0\xAC\xA1\xE0\xAC\xBC\xE0\xAC\xBF\xE0\xAC\x86 "
         "\xE0\xAC\xAD\xE0\xAC\xBE\xE0\xAC\xB7\xE0\xAC\xBE\r\n",
         "o.Diaa bhaaShaa\r\n"},
        // ଖଣ୍ଡ, and an Odia digit copied as it is
        {{"--from", "unicode", "--to", "legacy", "--hex"},
         "\xE0\xAC\x96\xE0\xAC\xA3\xE0\xAD\x8D\xE0\xAC\xA1\n\xE0\xAD\xA7", "4D A8\nB67"},
        // Legacy codes as Windows-1252 bytes: କି and ଲେଖନ୍ତୁ
        {{"--from", "legacy"}, "\x4C\xDE \xD2\x6D\x4D\xAB\xCA\n",
         "\xE0\xAC\x95\xE0\xAC\xBF \xE0\xAC\xB2\xE0\xAD\x87\xE0\xAC\x96\xE0\xAC\xA8\xE0\xAD\x8D"
         "\xE0\xAC\xA4\xE0\xAD\x81\n"},
        {{"--from", "legacy", "--to", "roman"}, "\x4C\xDE \xD2\x6D\x4D\xAB\xCA\n", "ki lekhantu\n"},
        // The same codes as characters in UTF-8 (Þ for DE)
        {{"--from", "legacy", "--to", "roman"}, "L\xC3\x9E", "ki"},
        {{"--to", "unicode", "--odia-digits", "--hex"}, "10 ta", "0B67 0B66 0020 0B24"},
        {{"--from", "legacy", "--odia-digits", "--hex"}, "10 \x5B", "0B67 0B66 0020 0B24"},
        {{"--from", "unicode", "--odia-digits"}, "\xE0\xAD\xA7\xE0\xAD\xA6", "10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const Result r = run(c.args, c.input);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
    }
}

// The legacy font has no ଡ଼: Unicode text holding it is reported, not drawn as another letter.
TEST_F(ConvertProgramTest, UnicodeTheLegacyFontCannotDrawIsReported) {
    // Of the five characters of the input, only the first and last have legacy codes and appear in
    // the output. The three between are each reported at columns 2, 3 and 4, and the run ends with
    // status 1.
    const Result r = run({"--from", "unicode", "--to", "legacy"},
                         "\xE0\xAC\x93\xE0\xAC\xA1\xE0\xAC\xBC\xE0\xAC\xBF\xE0\xAC\x86\n");  // ଓଡ଼ିଆ
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "\x4A\x41\n");
    EXPECT_EQ(r.err,
              "tamberlo-convert: -:1:2: character U+0B21 has no code in the legacy font\n"
              "tamberlo-convert: -:1:3: character U+0B3C has no code in the legacy font\n"
              "tamberlo-convert: -:1:4: character U+0B3F has no code in the legacy font\n");
}

// Help and version answer with status 0 and print to stdout. A bad command line exits 2 with
// stdout empty. -h wins even when a missing file is also named, and with -x the unknown option is
// reported rather than the missing file.
TEST_F(ConvertProgramTest, AnswersTheCommandLine) {
    const struct {
        std::vector<std::string> args;
        int status;
        std::string out;
        std::string err;
    } cases[] = {
        {{"--help"}, 0, tamberlo::cli::usageText(), ""},
        {{"-h", "missing.txt"}, 0, tamberlo::cli::usageText(), ""},
        {{"--version"}, 0, std::string("tamberlo-convert ") + TAMBERLO_VERSION + "\n", ""},
        {{"--bogus"}, 2, "", usageAfter("unknown option '--bogus'")},
        {{"-x", "missing.txt"}, 2, "", usageAfter("unknown option '-x'")},
        {{"-o"}, 2, "", usageAfter("option '-o' needs a value")},
        {{"--to", "utf8"}, 2, "", usageAfter("unknown target 'utf8' for --to (use legacy, unicode, roman, html or pdf)")},
        {{"--from", "legacy", "--to", "legacy"}, 2, "", usageAfter("--from legacy --to legacy converts nothing")},
    };
    for (const auto& c : cases) {
        // The trace reads front(), so every case here must keep at least one argument.
        SCOPED_TRACE(c.args.front());
        // The input "k" is always available, so a bad command line that wrongly went on to convert
        // would show output.
        const Result r = run(c.args, "k");
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
    }
}

TEST_F(ConvertProgramTest, ReadsFilesInOrderEachWithItsOwnEncoding) {
    work.write("a.txt", "k\r\n");
    work.write("cp1252.txt", "ka \xE9\n");
    work.write("utf8.txt", "ka \xC3\xA9\n");
    work.write("last.txt", "k ka");
    const Result r = run({"--hex", "a.txt", "cp1252.txt", "-", "utf8.txt", "last.txt"}, "\xC3\xA9 \xE9\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "4C E7\r\n4C 20 E9\nC3 A9 20 E9\n4C 20 E9\n4C 20 4C");
    EXPECT_EQ(r.err, "");
}

// After --, --hex is a file name, so the output is raw bytes rather than hex. - still means
// standard input rather than the file named -: the output is k's codes followed by those of the
// stdin text k ka, and the file's ka is never read.
TEST_F(ConvertProgramTest, DoubleDashEndsTheOptions) {
    work.write("--hex", "k");
    work.write("-", "ka");
    const Result r = run({"--", "--hex", "-"}, "k ka");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "\x4C\xE7\x4C\x20\x4C");
    EXPECT_EQ(r.err, "");
}

// An input that cannot be opened, or holds characters without a code, is reported, and the
// remaining inputs are still converted in order. Every case ends with status 1. odia.txt given
// twice is reported twice, each time with its own line and column. folder/ keeps its trailing
// slash in the message.
TEST_F(ConvertProgramTest, ReportsBadInputsAndStillConvertsTheOthers) {
    work.write("a.txt", "k\n");
    work.write("b.txt", "ka\n");
    work.write("odia.txt", "ka\n\xE0\xAC\x95\n");
    fs::create_directory(work / "folder");
    const struct {
        std::vector<std::string> args;
        std::string out;
        std::string err;
    } cases[] = {
        {{"a.txt", "missing.txt", "b.txt"}, "\x4C\xE7\n\x4C\n",
         "tamberlo-convert: cannot open missing.txt: No such file or directory\n"},
        {{"folder", "a.txt"}, "\x4C\xE7\n", "tamberlo-convert: cannot open folder: Is a directory\n"},
        {{"odia.txt", "a.txt", "odia.txt"}, "\x4C\n\n\x4C\xE7\n\x4C\n\n",
         "tamberlo-convert: odia.txt:2:1: character U+0B15 has no code in the legacy font\n"
         "tamberlo-convert: odia.txt:2:1: character U+0B15 has no code in the legacy font\n"},
        {{"missing.txt", "folder/"}, "",
         "tamberlo-convert: cannot open missing.txt: No such file or directory\n"
         "tamberlo-convert: cannot open folder/: Is a directory\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        // These runs get empty standard input, since none of the cases name -.
        const Result r = run(c.args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
    }
}

// With no permission bits set, a user such as the administrator may still open the file. The fopen
// probe detects that, and the test is skipped rather than failing.
TEST_F(ConvertProgramTest, ReportsAFileItMayNotRead) {
    work.write("secret.txt", "k");
    fs::permissions(work / "secret.txt", fs::perms::none);
    if (std::FILE* f = std::fopen((work / "secret.txt").c_str(), "rb")) {
        std::fclose(f);
        GTEST_SKIP() << "this user can read any file";
    }
    const Result r = run({"secret.txt"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "tamberlo-convert: cannot open secret.txt: Permission denied\n");
}

TEST_F(ConvertProgramTest, OutputFileIsReplacedOnlyWhenTheRunSucceeds) {
    // The old content is longer than any result, so a partial overwrite would leave a visible
    // tail.
    const std::string old = "an older and much longer content\n";
    work.write("a.txt", "k\r\nk ka\n");
    work.write("odia.txt", "ka \xE0\xAC\x95\n");
    fs::create_directory(work / "folder");
    const struct {
        std::vector<std::string> args;
        std::string err;
    } failures[] = {
        {{"-o", "out.txt", "a.txt", "missing.txt"},
         "tamberlo-convert: cannot open missing.txt: No such file or directory\n"},
        {{"a.txt", "folder", "-o", "out.txt"}, "tamberlo-convert: cannot open folder: Is a directory\n"},
        {{"-o", "out.txt", "a.txt", "odia.txt"},
         "tamberlo-convert: odia.txt:1:4: character U+0B15 has no code in the legacy font\n"},
    };
    for (const auto& c : failures) {
        SCOPED_TRACE(c.args.back());
        // out.txt is restored before each case, so every failure starts from the same old content.
        work.write("out.txt", old);
        const Result r = run(c.args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(work.read("out.txt"), old);
        // The exact listing also proves that no temporary file was left in the folder after a
        // failed run.
        EXPECT_EQ(work.entries(), (Names{"a.txt", "folder", "odia.txt", "out.txt"}));
    }

    // Only a run in which every input succeeds may replace out.txt.
    const Result r = run({"-o", "out.txt", "a.txt"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    // The new content is shorter than the old, so this equality also proves the file was truncated
    // rather than overwritten in part.
    EXPECT_EQ(work.read("out.txt"), "\x4C\xE7\r\n\x4C\x20\x4C\n");
    EXPECT_EQ(work.entries(), (Names{"a.txt", "folder", "odia.txt", "out.txt"}));
}

TEST_F(ConvertProgramTest, OutputFileCanBeNewOrTheInputItself) {
    work.write("a.txt", "k ka\n");
    // The --output=name form is accepted too, and the file it names is created when absent.
    const Result created = run({"--hex", "--output=hex.txt", "a.txt"});
    EXPECT_EQ(created.status, 0);
    EXPECT_EQ(work.read("hex.txt"), "4C 20 4C\n");

    // With the input also named as the output, a.txt is still converted from its original content,
    // and no other file remains beside it.
    const Result inPlace = run({"-o", "a.txt", "a.txt"});
    EXPECT_EQ(inPlace.status, 0);
    EXPECT_EQ(work.read("a.txt"), "\x4C\x20\x4C\n");
    EXPECT_EQ(work.entries(), (Names{"a.txt", "hex.txt"}));
}

TEST_F(ConvertProgramTest, OutputFileInAMissingFolderFailsBeforeReading) {
    // The only error reported is the unwritable output, never the missing input, so the output is
    // prepared before any input is opened; work stays empty.
    const Result r = run({"-o", "nowhere/out.txt", "missing.txt"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "tamberlo-convert: cannot write nowhere/out.txt: No such file or directory\n");
    EXPECT_TRUE(work.entries().empty());
}

// Each file lists its first ten characters without a code by place, then counts the rest.
// A regular file is converted in blocks of lines, a pipe line by line: a large input gives
// the same bytes, the same messages in the same order and the same status either way.
TEST_F(ConvertProgramTest, LargeFileGivesWhatAPipeGives) {
    const std::string odia = "\xE0\xAC\x95";  // U+0B15, which the legacy font has no code for
    const std::string words[] = {"eThaare", "lekhantu", "o.Diaa", "bhaashaa", "kShetra", "|", "ka.nsa", "123"};
    // About 270 KB: three blocks. Odia characters now and then, also in the last lines.
    const auto makeText = [&](const std::string& lineBreak, int odiaEvery) {
        std::string text;
        for (int line = 0; line < 8000; ++line) {
            for (int w = 0; w < 1 + line % 9; ++w) {
                if (w) text += ' ';
                text += words[(line * 7 + w * 3) % std::size(words)];
            }
            // The text between the two Odia characters is the Roman ki, so each such line also has
            // convertible text after an unconvertible one.
            if (odiaEvery > 0 && line % odiaEvery == odiaEvery - 1) text += " " + odia + "ki" + odia;
            text += lineBreak;
        }
        return text + "se";  // a last line without a break
    };
    const struct {
        std::vector<std::string> args;
        std::string input;
    } cases[] = {
        {{"-"}, makeText("\n", 0)},
        {{"-"}, makeText("\r\n", 0)},
        {{"-"}, makeText("\n", 997)},
        {{"-"}, makeText("\n", 5000)},
        {{"--hex", "-"}, makeText("\r\n", 1500)},
        {{"--to", "unicode", "-"}, makeText("\n", 700)},
        {{"--from", "unicode", "-"}, makeText("\n", 300)},
    };
    // File and pipe runs are compared with each other rather than with fixed output, and the
    // output must not be empty, so that two empty outputs cannot pass.
    for (const auto& c : cases) {
        const Result fromFile = run(c.args, c.input);
        const Result fromPipe = run(c.args, c.input, true);
        // Labels a failure by the first argument and the input size, since the input itself is too
        // large to print.
        const std::string what = c.args.front() + " with " + std::to_string(c.input.size()) + " bytes";
        EXPECT_EQ(fromFile.status, fromPipe.status) << what;
        EXPECT_EQ(fromFile.err, fromPipe.err) << what;
        EXPECT_FALSE(fromFile.out.empty()) << what;
        // EXPECT_TRUE of an equality keeps a failure from printing both outputs of hundreds of
        // kilobytes.
        EXPECT_TRUE(fromFile.out == fromPipe.out) << what;
    }
}

TEST_F(ConvertProgramTest, ListsTenCharactersWithoutACodePerFileThenCountsTheRest) {
    std::string many;
    // Each line is ka, a space, seven U+0B15 and a break: 25 bytes, so the three lines hold 21
    // characters without a code.
    for (int line = 0; line < 3; ++line) many += "ka \xE0\xAC\x95\xE0\xAC\x95\xE0\xAC\x95\xE0\xAC\x95\xE0\xAC\x95\xE0\xAC\x95\xE0\xAC\x95\n";
    work.write("many.txt", many);
    work.write("two.txt", "\xE0\xAC\x95\n\xE0\xAC\x95");
    work.write("eleven.txt", many.substr(0, 25 + 3 + 4 * 3));
    const Result r = run({"many.txt", "two.txt", "eleven.txt"});
    EXPECT_EQ(r.status, 1);
    // Each converted line gives only ka's code and the space. two.txt gives one break and nothing
    // more, and eleven.txt ends without a break.
    EXPECT_EQ(r.out, "\x4C\x20\n\x4C\x20\n\x4C\x20\n\n\x4C\x20\n\x4C\x20");
    std::string expected;
    for (int k = 0; k < 10; ++k) {
        expected += "tamberlo-convert: many.txt:" + std::to_string(1 + k / 7) + ":" + std::to_string(4 + k % 7) +
                    ": character U+0B15 has no code in the legacy font\n";
    }
    expected += "tamberlo-convert: many.txt: 11 more characters have no code in the legacy font\n";
    expected += "tamberlo-convert: two.txt:1:1: character U+0B15 has no code in the legacy font\n"
                "tamberlo-convert: two.txt:2:1: character U+0B15 has no code in the legacy font\n";
    for (int k = 0; k < 10; ++k) {
        expected += "tamberlo-convert: eleven.txt:" + std::to_string(1 + k / 7) + ":" +
                    std::to_string(4 + k % 7) + ": character U+0B15 has no code in the legacy font\n";
    }
    expected += "tamberlo-convert: eleven.txt: 1 more character has no code in the legacy font\n";
    EXPECT_EQ(r.err, expected);
}

// As a shell's redirection: a file the user may not write is refused and left as it was.
// A file without any write permission is refused also to the administrator.
TEST_F(ConvertProgramTest, ReadOnlyOutputFileIsRefused) {
    // Both the read-only file and a link to it are refused under the name given on the command
    // line. The file's content, its permissions and the folder listing stay unchanged.
    work.write("a.txt", "k\n");
    work.write("out.txt", "old");
    fs::permissions(work / "out.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_symlink("out.txt", work / "link.txt");
    for (const char* target : {"out.txt", "link.txt"}) {
        const Result r = run({"-o", target, "a.txt"});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, std::string("tamberlo-convert: cannot write ") + target + ": Permission denied\n");
        EXPECT_EQ(work.read("out.txt"), "old");
        // Unchanged permissions show that the program did not alter the file's mode to get write
        // access.
        EXPECT_EQ(fs::status(work / "out.txt").permissions(),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        EXPECT_EQ(work.entries(), (Names{"a.txt", "link.txt", "out.txt"}));
    }
}

// An ordinary user may not replace another user's file even in a folder open to all.
TEST_F(ConvertProgramTest, OutputFileOfAnotherUserIsRefused) {
    // Skipped unless it runs as the administrator and setpriv exists, since both are needed to run
    // the program as another user.
    if (::geteuid() != 0 || std::system("command -v setpriv >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "needs the administrator and setpriv to run as another user";
    }
    // perms::all gives every user write access to the folder, so permission on the folder alone
    // would let nobody replace an entry in it. The refusal must come from out.txt belonging to
    // root with mode 0644.
    fs::permissions(work.path(), fs::perms::all);
    fs::permissions(io.path(), fs::perms::all);
    work.write("a.txt", "k\n");
    work.write("out.txt", "old");
    fs::permissions(work / "out.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                          fs::perms::others_read);
    // Only the program runs as nobody; the cd and the redirections are still done by the shell as
    // the administrator.
    const Result r = run({"-o", "out.txt", "a.txt"}, "", false,
                         "setpriv --reuid=nobody --regid=nogroup --clear-groups");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "tamberlo-convert: cannot write out.txt: Permission denied\n");
    EXPECT_EQ(work.read("out.txt"), "old");
    EXPECT_EQ(work.entries(), (Names{"a.txt", "out.txt"}));
}

// A link that points nowhere yet gets the file it names; the link stays a link.
TEST_F(ConvertProgramTest, DanglingLinkGetsItsTargetCreated) {
    // link.txt points to deep/hop.txt, which in turn points to new.txt relative to deep. The
    // output follows both links and creates deep/new.txt, and both links stay links.
    work.write("a.txt", "k ka\n");
    fs::create_directory(work / "deep");
    fs::create_symlink("deep/hop.txt", work / "link.txt");
    fs::create_symlink("new.txt", work / "deep" / "hop.txt");
    const Result r = run({"-o", "link.txt", "a.txt"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(fs::is_symlink(work / "link.txt"));
    EXPECT_TRUE(fs::is_symlink(work / "deep" / "hop.txt"));
    EXPECT_EQ(work.read("deep/new.txt"), "\x4C\x20\x4C\n");
    // entries() lists only the top level here, so deep/new.txt appears only through deep.
    EXPECT_EQ(work.entries(), (Names{"a.txt", "deep", "link.txt"}));

    // When a link's target lies in a folder that does not exist, the failure is reported under the
    // link's own name.
    fs::create_symlink("missing/x.txt", work / "nowhere.txt");
    const Result failed = run({"-o", "nowhere.txt", "a.txt"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.err, "tamberlo-convert: cannot write nowhere.txt: No such file or directory\n");
}

// A pipe or a device is written into as it is, never replaced by a regular file.
TEST_F(ConvertProgramTest, PipesAndDevicesAreWrittenIntoDirectly) {
    work.write("a.txt", "k ka\n");
    // Opening a named pipe for writing waits until a reader opens it, so a thread reads it to the
    // end while the program writes, and is joined after the run.
    ASSERT_EQ(::mkfifo((work / "pipe").c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] { received = work.read("pipe"); });
    const Result r = run({"-o", "pipe", "a.txt"});
    reader.join();
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(received, "\x4C\x20\x4C\n");
    // The pipe is still a pipe afterwards, so the program wrote into it rather than replacing it
    // with a regular file.
    EXPECT_TRUE(fs::is_fifo(work / "pipe"));
    EXPECT_EQ(work.entries(), (Names{"a.txt", "pipe"}));

    // Device nodes of its own, so that a fault here can never replace the system's.
    if (::mknod((work / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0 ||
        ::mknod((work / "full").c_str(), S_IFCHR | 0666, ::makedev(1, 7)) != 0) {
        GTEST_SKIP() << "this user cannot make device nodes";
    }
    const Result null = run({"-o", "null", "a.txt"});
    EXPECT_EQ(null.status, 0);
    EXPECT_EQ(null.err, "");
    EXPECT_TRUE(fs::is_character_file(work / "null"));

    // A write error on the device is reported with the device's name and the system's reason, the
    // run ends with status 1, and the node stays a character device.
    const Result full = run({"-o", "full", "a.txt"});
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "tamberlo-convert: cannot write full: No space left on device\n");
    EXPECT_TRUE(fs::is_character_file(work / "full"));
    EXPECT_EQ(work.entries(), (Names{"a.txt", "full", "null", "pipe"}));
}

}  // namespace

namespace {

// The hidden temporary files of writes to `name` in `dir`.
Names temporariesOf(const TempDir& dir, const std::string& name) {
    // Only hidden names of the form .name.anything.tmp count, so the target and the other files
    // are never taken for temporaries.
    Names found;
    for (const std::string& entry : dir.entries()) {
        if (entry.starts_with("." + name + ".") && entry.ends_with(".tmp")) found.insert(entry);
    }
    return found;
}

}  // namespace

// -o into a private file: the temporary file is as private as the target while it fills, and a
// run that is killed leaves nothing behind for long (a signal removes it at once; after kill -9,
// the next write into the folder does).
TEST_F(ConvertProgramTest, TheOutputsTemporaryFileIsPrivateAndDoesNotOutliveAKilledRun) {
    // SIGTERM can be caught, so that run must remove its temporary file; SIGKILL cannot, so that
    // temporary file stays until the next run.
    for (const int signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(signal);
        work.write("out.txt", "old private text");
        // The child's umask 022 would leave a file created with mode 0666 readable by all, so a
        // temporary file of mode 0600 shows that its mode follows the private target.
        ASSERT_EQ(::chmod((work / "out.txt").c_str(), 0600), 0);
        // The input is a named pipe, so once ka is read the program waits for more input with its
        // temporary file open, and can be killed mid-run.
        const std::string fifo = (io / "input").string();
        ::unlink(fifo.c_str());
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        // fork and execl start the program without a shell, so the signal reaches the program
        // itself. _Exit(127) ends a child whose exec failed without running the test process's
        // exit handlers.
        const pid_t child = ::fork();
        if (child == 0) {
            ::umask(022);
            ::execl(TAMBERLO_CONVERT_PATH, "tamberlo-convert", "-o", (work / "out.txt").c_str(), fifo.c_str(),
                    static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        // This open waits until the child opens the pipe for reading, and the writing end stays
        // open until after the kill, so the program never sees the input end.
        const int writer = ::open(fifo.c_str(), O_WRONLY);
        ASSERT_GE(writer, 0);
        ASSERT_EQ(::write(writer, "ka\n", 3), 3);
        Names temporaries;
        // Polls every 10 ms for at most about five seconds until the temporary file appears.
        for (int i = 0; i < 500 && temporaries.empty(); ++i) {
            ::usleep(10000);
            temporaries = temporariesOf(work, "out.txt");
        }
        // Exactly one temporary file must exist while the run waits.
        ASSERT_EQ(temporaries.size(), 1u);
        struct stat st {};
        ASSERT_EQ(::stat((work / *temporaries.begin()).c_str(), &st), 0);
        // Masking with 07777 compares only the permission bits, not the file type.
        EXPECT_EQ(st.st_mode & 07777, 0600u);

        ::kill(child, signal);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(writer);
        // A killed run never touches the target, whichever signal ended it.
        EXPECT_EQ(work.read("out.txt"), "old private text");
        EXPECT_EQ(temporariesOf(work, "out.txt").empty(), signal == SIGTERM);

        // The next write into the folder succeeds, removes the temporary file left by SIGKILL, and
        // keeps the target's mode at 0600.
        const Result r = run({"-o", "out.txt", "-"}, "kha\n");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(work.read("out.txt"), "\x4D\n");
        EXPECT_TRUE(temporariesOf(work, "out.txt").empty());
        ASSERT_EQ(::stat((work / "out.txt").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
    }
}

// A text conversion loads no Qt library; a page and a document are handed to the program with
// the Qt parts, with the same arguments, and come out as before.
TEST_F(ConvertProgramTest, LoadsQtOnlyForPagesAndDocuments) {
    work.write("a.txt", "ka\n");
    work.write("binary.dat", std::string("k\0a", 3));
    // Counts the libQt6 names in the trace; LD_DEBUG=libs makes the glibc dynamic loader report
    // each library it looks for on stderr.
    auto qtLibraries = [](const std::string& err) {
        std::size_t count = 0;
        for (std::size_t at = err.find("libQt6"); at != std::string::npos; at = err.find("libQt6", at + 1)) ++count;
        return count;
    };
    // Passed as the run's asUser prefix, env sets the variable for the program alone, not for cat
    // or the shell.
    const std::string traced = "env LD_DEBUG=libs";
    const struct {
        std::vector<std::string> args;
        bool loadsQt;
    } cases[] = {
        {{"a.txt"}, false},
        {{"--to", "unicode", "a.txt"}, false},
        {{"--from", "legacy", "-"}, false},
        {{"--version"}, false},
        {{"--to", "html", "a.txt"}, true},
        {{"binary.dat"}, true},  // refused by the document reading
    };
    // Plain text targets and --version must load no Qt library. The html target, and a file with a
    // NUL byte, are handed to the program with the Qt parts.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.args.back());
        // The trace adds loader lines to stderr, so only status and stdout are compared with a
        // plain run.
        const Result traceRun = run(c.args, "ka\n", false, traced);
        EXPECT_EQ(qtLibraries(traceRun.err) > 0, c.loadsQt);
        const Result plain = run(c.args, "ka\n");
        EXPECT_EQ(traceRun.status, plain.status);
        EXPECT_EQ(traceRun.out, plain.out);
    }
    // The handed-over html run still writes a real page, not just an exit status.
    EXPECT_NE(run({"--to", "html", "a.txt"}).out.find("<html lang=\"or\">"), std::string::npos);
    // A file with a NUL is refused by the document reading with a message naming the file.
    EXPECT_EQ(run({"binary.dat"}).err, "tamberlo-convert: binary.dat: a binary file, neither text nor a .docx or .odt document\n");
}
