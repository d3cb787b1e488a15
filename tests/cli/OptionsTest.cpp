/*
 * Table-driven tests of parseOptions. Each case feeds one argument vector and then checks either
 * every parsed field against its expected value or the exact error text returned. A global
 * environment registers the page targets from exportPageTargets() once before any test runs, and
 * the "--to html" and "--to pdf" cases rely on that registration. GoodCommandLines covers ordinary
 * conversion options. WordCommandLines covers the --suggest and --check modes and the options they
 * reject. BadCommandLines pins every other error message word for word.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ExportPageTargets.h"
#include "Options.h"

using tamberlo::cli::Options;
using tamberlo::cli::Source;
using tamberlo::cli::parseOptions;
using tamberlo::cli::Target;

namespace {

// The page targets, as the program that writes pages registers them (after main() starts, when
// the table of export formats is there).
class PageTargetsEnvironment : public ::testing::Environment {
public:
    // A global environment's SetUp runs once, after main starts and before the first test, so
    // every parse in this file sees the same page targets.
    void SetUp() override { tamberlo::cli::setPageTargets(tamberlo::cli::exportPageTargets()); }
};
// AddGlobalTestEnvironment takes ownership of the environment. The pointer is kept only so that
// registration happens during static initialisation of this file.
[[maybe_unused]] ::testing::Environment* const kPageTargets =
    ::testing::AddGlobalTestEnvironment(new PageTargetsEnvironment);

// The defaults equal what an empty command line parses to: Legacy target, Roman source, no output,
// no files and no flags. The first good case checks exactly that, so each other case names only
// the fields it changes.
struct Case {
    std::vector<std::string> args;
    bool hex = false;
    Target target = Target::Legacy;
    std::string page = {};
    // An empty optional means no -o was given. "-o -" gives the string "-", not an empty optional.
    std::optional<std::string> output = {};
    std::vector<std::string> files = {};
    bool help = false;
    bool version = false;
    Source source = Source::Roman;
    bool odiaDigits = false;
};

// Each argument is bracketed so that empty arguments and spaces show in failure traces; {"-o", ""}
// gives "[-o][]".
std::string joined(const std::vector<std::string>& args) {
    std::string s;
    for (const auto& a : args) s += "[" + a + "]";
    return s;
}

// The rules these cases fix: the last -o and the last --to win, and a later --to clears page back
// to "". An option's value is taken verbatim even when it looks like an option ("-o --hex"). Only
// the first "--" ends the options, and a later "--" is a file name. --help still collects files.
// --from unicode makes the default target Roman, and --from legacy makes it Unicode.
TEST(OptionsTest, GoodCommandLines) {
    const Case cases[] = {
        {.args = {}},
        {.args = {"a.txt", "-", "b.txt"}, .files = {"a.txt", "-", "b.txt"}},
        {.args = {"--hex", "-o", "out", "in"}, .hex = true, .output = "out", .files = {"in"}},
        {.args = {"-oout"}, .output = "out"},
        {.args = {"--output", "out"}, .output = "out"},
        {.args = {"--output=out", "in"}, .output = "out", .files = {"in"}},
        {.args = {"-o", "first", "-o", "second"}, .output = "second"},
        {.args = {"-o", "--hex"}, .output = "--hex"},
        {.args = {"-o", "-"}, .output = "-"},
        {.args = {"--to", "legacy"}},
        {.args = {"--to", "unicode"}, .target = Target::Unicode},
        {.args = {"--to=unicode", "--to=legacy"}},
        {.args = {"--to", "html"}, .target = Target::Page, .page = "html"},
        {.args = {"--to", "pdf", "-o", "out.pdf", "in"}, .target = Target::Page, .page = "pdf", .output = "out.pdf", .files = {"in"}},
        {.args = {"--to=pdf", "--to=unicode"}, .target = Target::Unicode},
        {.args = {"--to=html", "--hex", "--to=legacy"}, .hex = true},
        {.args = {"--", "--hex", "-o", "-"}, .files = {"--hex", "-o", "-"}},
        {.args = {"in", "--hex", "--", "--"}, .hex = true, .files = {"in", "--"}},
        {.args = {"-h"}, .help = true},
        {.args = {"--help", "in"}, .files = {"in"}, .help = true},
        {.args = {"--version"}, .version = true},
        {.args = {"--from", "roman"}},
        {.args = {"--from", "unicode"}, .target = Target::Roman, .source = Source::Unicode},
        {.args = {"--from=legacy"}, .target = Target::Unicode, .source = Source::Legacy},
        {.args = {"--to", "roman", "--from", "legacy"}, .target = Target::Roman, .source = Source::Legacy},
        {.args = {"--from", "unicode", "--to", "legacy"}, .source = Source::Unicode},
        {.args = {"--from", "legacy", "--from", "roman"}},
        {.args = {"--odia-digits", "--to", "unicode"}, .target = Target::Unicode, .odiaDigits = true},
        {.args = {"--odia-digits"}, .odiaDigits = true},
    };
    for (const Case& c : cases) {
        const auto parsed = parseOptions(c.args);
        const Options& o = parsed.options;
        // The trace attaches the bracketed arguments to every failure inside this iteration, so a
        // failing case can be found in the table.
        SCOPED_TRACE(joined(c.args));
        // An empty error string means the parse succeeded; the other fields are compared
        // regardless.
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(o.form.hex, c.hex);
        EXPECT_EQ(o.form.target, c.target);
        EXPECT_EQ(o.page, c.page);
        EXPECT_EQ(o.output, c.output);
        EXPECT_EQ(o.files, c.files);
        EXPECT_EQ(o.help, c.help);
        EXPECT_EQ(o.version, c.version);
        EXPECT_EQ(o.source, c.source);
        EXPECT_EQ(o.odiaDigits, c.odiaDigits);
    }
}

// The count defaults to 5 and may be 1 to 100. Repeating --check is allowed, and -o and --from
// roman are accepted with --suggest. The leading table lists cases that succeed, and the later
// table lists exact error texts.
TEST(OptionsTest, WordCommandLines) {
    using tamberlo::cli::Mode;
    const struct {
        std::vector<std::string> args;
        Mode mode;
        std::size_t count;
        std::optional<std::string> lexicon;
        std::vector<std::string> files;
    } cases[] = {
        {{}, Mode::Convert, 5, {}, {}},
        {{"--suggest"}, Mode::Suggest, 5, {}, {}},
        {{"--suggest", "--count", "3", "in"}, Mode::Suggest, 3, {}, {"in"}},
        {{"--count=100", "--suggest"}, Mode::Suggest, 100, {}, {}},
        {{"--check", "--lexicon", "words.lex", "a", "b"}, Mode::Check, 5, "words.lex", {"a", "b"}},
        {{"--check", "--check", "--from", "unicode"}, Mode::Check, 5, {}, {}},
        {{"--suggest", "--from=roman", "-o", "out"}, Mode::Suggest, 5, {}, {}},
    };
    for (const auto& c : cases) {
        const auto parsed = parseOptions(c.args);
        SCOPED_TRACE(joined(c.args));
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.options.mode, c.mode);
        EXPECT_EQ(parsed.options.count, c.count);
        EXPECT_EQ(parsed.options.lexicon, c.lexicon);
        EXPECT_EQ(parsed.options.files, c.files);
    }
    // A --count given without --suggest is rejected even though its value is valid. A non-number
    // value such as 'x' gets the same range message as a number outside the range.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } bad[] = {
        {{"--suggest", "--check"}, "--suggest and --check cannot be used together"},
        {{"--count", "3"}, "--count can only be used with --suggest"},
        {{"--suggest", "--count", "0"}, "--count needs a number from 1 to 100, not '0'"},
        {{"--suggest", "--count", "101"}, "--count needs a number from 1 to 100, not '101'"},
        {{"--suggest", "--count", "-2"}, "--count needs a number from 1 to 100, not '-2'"},
        {{"--suggest", "--count=x"}, "--count needs a number from 1 to 100, not 'x'"},
        {{"--suggest", "--count"}, "option '--count' needs a value"},
        {{"--check", "--lexicon="}, "option '--lexicon' needs a file name"},
        {{"--suggest", "--to", "unicode"}, "--suggest cannot be used with --to, --hex or --odia-digits"},
        {{"--check", "--hex"}, "--check cannot be used with --to, --hex or --odia-digits"},
        {{"--suggest", "--from", "unicode"}, "--suggest reads Roman words only"},
        {{"--check", "--from", "legacy"}, "--check reads Roman or Unicode text only"},
    };
    for (const auto& c : bad) {
        EXPECT_EQ(parseOptions(c.args).error, c.error) << joined(c.args);
    }
}

// Combined short flags such as "-hx" are not split, and flags with no value reject "=value". A
// missing value ("needs a value") is told apart from an empty one ("needs a file name"). Target
// names are case-sensitive. --to pdf needs -o, and a positional "-" does not count as one. --hex
// clashes with page targets in any order. A source equal to the target is refused, including the
// default Roman source with --to roman.
TEST(OptionsTest, BadCommandLines) {
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"in", "-x"}, "unknown option '-x'"},
        {{"-hx"}, "unknown option '-hx'"},
        {{"--hex=yes"}, "unknown option '--hex=yes'"},
        {{"---"}, "unknown option '---'"},
        {{"-o"}, "option '-o' needs a value"},
        {{"--hex", "--output"}, "option '--output' needs a value"},
        {{"--to"}, "option '--to' needs a value"},
        {{"-o", ""}, "option '-o' needs a file name"},
        {{"--output="}, "option '--output' needs a file name"},
        {{"--to", "klingon"}, "unknown target 'klingon' for --to (use legacy, unicode, roman, html or pdf)"},
        {{"--to=Legacy"}, "unknown target 'Legacy' for --to (use legacy, unicode, roman, html or pdf)"},
        {{"--to", "pdf"}, "--to pdf needs an output file (-o OUTPUT)"},
        {{"--to", "pdf", "-"}, "--to pdf needs an output file (-o OUTPUT)"},
        {{"--hex", "--to", "html"}, "--hex cannot be used with --to html or --to pdf"},
        {{"--to=pdf", "-o", "x.pdf", "--hex"}, "--hex cannot be used with --to html or --to pdf"},
        {{"--from"}, "option '--from' needs a value"},
        {{"--from", "greek"}, "unknown source 'greek' for --from (use roman, unicode or legacy)"},
        {{"--odia-digits=yes"}, "unknown option '--odia-digits=yes'"},
        {{"--to", "roman"}, "--from roman --to roman converts nothing"},
        {{"--from", "unicode", "--to", "unicode"}, "--from unicode --to unicode converts nothing"},
        {{"--from", "legacy", "--to", "legacy"}, "--from legacy --to legacy converts nothing"},
    };
    // Here the error text is the only thing compared; the streamed arguments name the failing
    // case.
    for (const auto& c : cases) {
        EXPECT_EQ(parseOptions(c.args).error, c.error) << joined(c.args);
    }
}

}  // namespace
