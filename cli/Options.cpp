/*
 * Turns the argument list into Options. Each argument is a file name or an option, and an option's
 * value may be attached to it or be the next argument; after the loop, the chosen mode, source and
 * target are checked together. The first error stops parsing and comes back as the message of
 * ParsedOptions. Page targets live in a registry that setPageTargets fills; --to parsing, error
 * messages and the usage text read it, and the usage text is built once, on its first call.
 */
#include "Options.h"

#include <string_view>


namespace tamberlo::cli {

namespace {

// The largest value --count accepts, named in its error message too.
constexpr std::size_t kMaxCount = 100;

// A function-local static, so the registry exists on first use whatever order other statics start
// in; it stays empty until setPageTargets is called.
std::vector<PageTarget>& registeredPageTargets() {
    static std::vector<PageTarget> targets;
    return targets;
}

// The first registered target with this id, or null when none has it.
const PageTarget* pageTarget(const std::string& id) {
    for (const PageTarget& target : registeredPageTargets()) {
        if (target.id == id) return &target;
    }
    return nullptr;
}

bool parseTarget(std::string_view value, Target& target, std::string& page) {
    // The fixed names are tried first, so a page target registered as one of them can never be
    // chosen. When nothing matches, target and page are left as they were.
    if (value == "legacy") {
        target = Target::Legacy;
    } else if (value == "unicode") {
        target = Target::Unicode;
    } else if (value == "roman") {
        target = Target::Roman;
    } else {
        for (const std::string& id : pageTargets()) {
            if (id != value) continue;
            target = Target::Page;
            page = id;
            return true;
        }
        return false;
    }
    return true;
}

// "--to html or --to pdf", "html or pdf" and the like: `names` joined for a message.
std::string listed(const std::vector<std::string>& names, const std::string& before = {}) {
    // For names a, b, c this gives "a, b or c". With before "--to ", each name gets that prefix;
    // one name gives just that name, and none gives an empty string.
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // " or " goes only before the last name, so two names give "a or b".
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += before + names[i];
    }
    return text;
}

// False for an id that is not registered.
bool wholeDocument(const std::string& page) {
    const PageTarget* target = pageTarget(page);
    return target && target->wholeDocument;
}

// The help lines of each page target: its summary from the table of formats, wrapped as the
// rest of the usage text.
std::string pageTargetNames() {
    std::string names;
    // Puts each id behind a bar, for the usage line's --to alternatives: ids html and pdf give
    // "|html|pdf".
    for (const std::string& id : pageTargets()) names += "|" + id;
    return names;
}

std::string pageTargetHelp() {
    // Column 23 is where every description in the usage text starts, and lines are kept to 80
    // characters.
    constexpr std::size_t kIndent = 23;
    constexpr std::size_t kWidth = 80;
    std::string help;
    for (const std::string& id : pageTargets()) {
        // Never null, because the id comes from the same registry.
        const PageTarget* target = pageTarget(id);
        std::string summary = target->summary;
        // Tells in the help the same rule parseOptions enforces for a whole-document target.
        if (target->wholeDocument) summary += "; needs -o OUTPUT";
        std::string line = "      --to " + id;
        // Sets the option's text to the width of the description column, so the summary's first
        // word starts there.
        line.resize(kIndent, ' ');
        std::size_t start = line.size();
        for (std::size_t at = 0; at < summary.size();) {
            std::size_t end = summary.find(' ', at);
            if (end == std::string::npos) end = summary.size();
            const std::string word = summary.substr(at, end - at);
            // A word moves to a new line only when the current line already holds one, so a word
            // longer than the width still gets a line. For example, a line of 75 characters and a
            // 6-letter word give 75+1+6 = 82 > 80, so the line is written and the word starts the
            // next one.
            if (line.size() > start && line.size() + 1 + word.size() > kWidth) {
                help += line + "\n";
                line = std::string(kIndent, ' ');
                start = line.size();
            }
            if (line.size() > start) line += ' ';
            line += word;
            // Steps over the space. After the last word, end is the summary's size, so at passes
            // it and the loop ends.
            at = end + 1;
        }
        help += line + "\n";
    }
    return help;
}

// Leaves source as it was when the name is not one of the three.
bool parseSource(std::string_view value, Source& source) {
    if (value == "roman") {
        source = Source::Roman;
    } else if (value == "unicode") {
        source = Source::Unicode;
    } else if (value == "legacy") {
        source = Source::Legacy;
    } else {
        return false;
    }
    return true;
}

Target defaultTarget(Source source) {
    switch (source) {
    case Source::Unicode: return Target::Roman;
    case Source::Legacy: return Target::Unicode;
    case Source::Roman: break;
    }
    return Target::Legacy;
}

// Called only once sameForm holds, and sameForm never holds for Target::Page, so Page never
// reaches the last branch here.
const char* nameOf(Target t) {
    return t == Target::Legacy ? "legacy" : t == Target::Unicode ? "unicode" : "roman";
}

// False for Target::Page whatever the source, so a page target always converts something.
bool sameForm(Source source, Target target) {
    return (source == Source::Roman && target == Target::Roman) ||
           (source == Source::Unicode && target == Target::Unicode) ||
           (source == Source::Legacy && target == Target::Legacy);
}


}  // namespace

bool takesValue(std::string_view name) {
    // Lists both spellings of each option. A name is looked up here after any "=VALUE" or attached
    // short value has been split off.
    static constexpr std::string_view kWithValue[] = {"-o", "--output", "--to", "--from", "--legacy-font",
                                                       "--font", "--report", "--count", "--lexicon"};
    for (std::string_view n : kWithValue) {
        if (n == name) return true;
    }
    return false;
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    // Stores the message and returns a copy of parsed, which the caller returns at once, so the
    // first error ends parsing.
    auto fail = [&parsed](std::string message) {
        parsed.error = std::move(message);
        return parsed;
    };
    bool optionsEnded = false;
    bool targetGiven = false;
    bool countGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // After "--", every argument is a file name; so is a lone "-" (standard input) and
        // anything not starting with '-'. They are kept in order.
        if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
            o.files.push_back(arg);
            continue;
        }
        // An option that takes a value: "--name VALUE", "--name=VALUE", or "-oVALUE".
        std::optional<std::string> value;
        std::string name = arg;
        // Splits at the first '=': "--to=unicode" gives the name "--to" and the value "unicode". A
        // long option without '=' keeps its whole text as the name.
        if (arg.starts_with("--")) {
            if (const auto eq = arg.find('='); eq != std::string::npos) {
                name = arg.substr(0, eq);
                value = arg.substr(eq + 1);
            }
        } else if (arg.size() > 2) {
            // A short option longer than two characters carries its value: "-oout.txt" gives "-o"
            // and "out.txt".
            name = arg.substr(0, 2);
            value = arg.substr(2);
        }
        const bool needsValue = takesValue(name);
        // A value given to an option that takes none is refused whole: "--hex=1" or "-hx" is
        // reported as an unknown option.
        if (!needsValue && value) return fail("unknown option '" + arg + "'");
        if (needsValue && !value) {
            if (i + 1 == args.size()) return fail("option '" + name + "' needs a value");
            // The next argument is taken as the value even when it starts with '-': "-o --hex"
            // writes to a file named "--hex".
            value = args[++i];
        }

        if (name == "--") {
            optionsEnded = true;
        } else if (name == "--hex") {
            o.form.hex = true;
        } else if (name == "-h" || name == "--help") {
            o.help = true;
        } else if (name == "--version") {
            o.version = true;
        } else if (name == "-o" || name == "--output") {
            // Catches "--output=" or an empty next argument.
            if (value->empty()) return fail("option '" + name + "' needs a file name");
            o.output = *value;
        } else if (name == "--to") {
            // A later --to replaces the target. parseTarget sets page only for a page target, so
            // an id left by an earlier --to is cleared further down.
            if (!parseTarget(*value, o.form.target, o.page)) {
                std::vector<std::string> names = {"legacy", "unicode", "roman"};
                // The message lists the registered page targets after the three fixed ones.
                for (const std::string& id : pageTargets()) names.push_back(id);
                return fail("unknown target '" + *value + "' for --to (use " + listed(names) + ")");
            }
            targetGiven = true;
        } else if (name == "--from") {
            if (!parseSource(*value, o.source)) {
                return fail("unknown source '" + *value + "' for --from (use roman, unicode or legacy)");
            }
            o.sourceGiven = true;
        } else if (name == "--legacy-font" || name == "--font" || name == "--report") {
            if (value->empty()) return fail("option '" + name + "' needs a value");
            if (name == "--legacy-font") o.legacyFonts.push_back(*value);
            else if (name == "--font") o.font = *value;
            else o.report = *value;
        } else if (name == "--odia-digits") {
            o.odiaDigits = true;
        } else if (name == "--suggest" || name == "--check") {
            const Mode mode = name == "--suggest" ? Mode::Suggest : Mode::Check;
            // Repeating the same mode is allowed; only the other mode conflicts.
            if (o.mode != Mode::Convert && o.mode != mode) return fail("--suggest and --check cannot be used together");
            o.mode = mode;
        } else if (name == "--count") {
            const std::string& v = *value;
            std::size_t n = 0;
            // At most three characters, so n cannot overflow. "007" is 7, while "0" fails the zero
            // check, "1000" the length check and "5x" the digit check.
            bool digits = !v.empty() && v.size() <= 3;
            for (char c : v) {
                digits = digits && c >= '0' && c <= '9';
                // n stops growing at the first non-digit; that value is refused anyway.
                if (digits) n = n * 10 + static_cast<std::size_t>(c - '0');
            }
            if (!digits || n == 0 || n > kMaxCount) {
                return fail("--count needs a number from 1 to " + std::to_string(kMaxCount) + ", not '" + v + "'");
            }
            o.count = n;
            countGiven = true;
        } else if (name == "--lexicon") {
            if (value->empty()) return fail("option '--lexicon' needs a file name");
            o.lexicon = *value;
        } else {
            return fail("unknown option '" + arg + "'");
        }
    }
    // Checked after the loop, so "--count 3 --suggest" is accepted in either order.
    if (countGiven && o.mode != Mode::Suggest) return fail("--count can only be used with --suggest");
    // Suggest and check return here, before the target default and the same-form check, which
    // apply to converting only.
    if (o.mode != Mode::Convert) {
        const std::string mode = o.mode == Mode::Suggest ? "--suggest" : "--check";
        if (targetGiven || o.form.hex || o.odiaDigits) {
            return fail(mode + " cannot be used with --to, --hex or --odia-digits");
        }
        // --suggest takes only --from roman, while --check refuses only --from legacy, so "--check
        // --from unicode" passes.
        if (o.sourceGiven && (o.mode == Mode::Suggest ? o.source != Source::Roman : o.source == Source::Legacy)) {
            return fail(mode + (o.mode == Mode::Suggest ? " reads Roman words only" : " reads Roman or Unicode text only"));
        }
        return parsed;
    }
    if (!targetGiven) o.form.target = defaultTarget(o.source);
    // "--from legacy --to legacy" stops here with "--from legacy --to legacy converts nothing".
    if (sameForm(o.source, o.form.target)) {
        const std::string form = nameOf(o.form.target);
        return fail("--from " + form + " --to " + form + " converts nothing");
    }
    if (o.form.target != Target::Page) {
        // Drops an id left by an earlier --to: "--to html --to legacy" keeps page "html" until
        // this point.
        o.page.clear();
        return parsed;
    }
    // The message lists every page target, each after "--to ".
    if (o.form.hex) return fail("--hex cannot be used with " + listed(pageTargets(), "--to "));
    // A whole-document format is made at the end, not written as the lines come.
    if (wholeDocument(o.page) && !o.output) return fail("--to " + o.page + " needs an output file (-o OUTPUT)");
    return parsed;
}

// Replaces the whole registry; a usage text built before this call keeps the old targets.
void setPageTargets(std::vector<PageTarget> targets) { registeredPageTargets() = std::move(targets); }

// Returns the ids in registration order, as a copy the caller keeps even if the registry is
// replaced.
std::vector<std::string> pageTargets() {
    std::vector<std::string> ids;
    for (const PageTarget& target : registeredPageTargets()) ids.push_back(target.id);
    return ids;
}

const std::string& usageText() {
    // Built once on the first call, so page targets registered later are missing from the help.
    static const std::string text =
        "Usage: tamberlo-convert [--from roman|unicode|legacy]\n"
        "                        [--to legacy|unicode|roman" + pageTargetNames() + "]\n"
        "                        [--odia-digits] [--hex] [-o OUTPUT] [FILE...]\n"
        "       tamberlo-convert --suggest [--count N] [--lexicon FILE] [-o OUTPUT] [FILE...]\n"
        "       tamberlo-convert --check [--from roman|unicode] [--lexicon FILE] [-o OUTPUT]\n"
        "                        [FILE...]\n"
        "Converts Roman phonetic Odia into the glyph codes of the legacy OR-TTSarala font,\n"
        "or into Unicode Odia; and back: Unicode Odia or legacy codes into Roman input, or\n"
        "legacy codes into Unicode Odia.\n"
        "\n"
        "Reads each FILE in order, or standard input when there is none or FILE is \"-\",\n"
        "and writes the conversion to standard output or to OUTPUT. A file that is valid\n"
        "UTF-8 is read as UTF-8 (a byte order mark at its start is skipped), any other\n"
        "file as Windows-1252. Each line is converted on its own and keeps its line break:\n"
        "LF, CR LF, or none for a last line without one.\n"
        "\n"
        "Options:\n"
        "  -o, --output OUTPUT  write to OUTPUT, replacing it only when the whole run\n"
        "                       succeeds; after any error OUTPUT is left untouched\n"
        "                       (a pipe or device is written into directly)\n"
        "      --hex            write each line's codes as space-separated upper-case hex:\n"
        "                       two digits for a glyph code, and for a copied character\n"
        "                       that has none its Unicode code point in three digits or\n"
        "                       more (\"ka \xE0\xAC\x95\" gives 4C 20 B15)\n"
        "      --to legacy      glyph codes of the legacy font, one byte each (default)\n"
        "      --to unicode     Unicode Odia (NFC) in UTF-8; with --hex, its code points\n"
        "                       in four digits or more (\"ka\" gives 0B15)\n"
        "      --to roman       Roman input of the scheme in UTF-8, which converts back to\n"
        "                       the same Odia (what it cannot spell is copied as it is)\n"
        + pageTargetHelp() +
        "      --from roman     the input is Roman phonetic Odia (default; --to legacy)\n"
        "      --from unicode   the input is Unicode Odia (default --to roman)\n"
        "      --from legacy    the input is legacy font codes, as Windows-1252 bytes or the\n"
        "                       same characters in UTF-8 (default --to unicode)\n"
        "                       --from and --to must differ\n"
        "      --legacy-font NAME  documents: a font whose text is legacy codes (repeatable;\n"
        "                       default the OR-TTSarala family, its variants included)\n"
        "      --font NAME      documents: the font converted text is set in (default\n"
        "                       Lohit Odia from legacy codes, the legacy font from Unicode)\n"
        "      --report FILE    documents: the places to check, as tab-separated lines\n"
        "      --odia-digits    Unicode Odia is written with the digits \xE0\xAD\xA6-\xE0\xAD\xAF for 0-9\n"
        "      --suggest        read one Roman word a line, typed by ear or in the scheme,\n"
        "                       and write up to N Odia words for it in Unicode, best first,\n"
        "                       separated by tabs (an empty line for an empty line)\n"
        "      --count N        --suggest: at most N words a line (default 5)\n"
        "      --check          list the words of Roman or Unicode text that the spell check\n"
        "                       does not know, as LINE<TAB>WORD in Unicode Odia; a line\n"
        "                       holding Odia letters is read as Unicode, any other as Roman\n"
        "                       (--from roman or --from unicode reads every line so)\n"
        "      --lexicon FILE   the word list for --suggest and --check (default: the one\n"
        "                       installed with the program)\n"
        "  -h, --help           show this help and exit\n"
        "      --version        show the version and exit\n"
        "      --               end of options: what follows are file names\n"
        "\n"
        "A copied character that has no 8-bit code cannot be written as a byte. It is left\n"
        "out and reported as FILE:LINE:COLUMN, where LINE and COLUMN count from 1, COLUMN\n"
        "counts the characters (Unicode code points) of the input line, and standard input\n"
        "is named \"-\". The first 10 in each file are listed, the rest counted. --hex\n"
        "can write every character.\n"
        "\n"
        "A .docx or .odt document (known by its content, not its name) is converted whole\n"
        "with --from legacy --to unicode or --from unicode --to legacy and -o OUTPUT: the\n"
        "text in the legacy font becomes Unicode Odia (or the reverse) and all else is\n"
        "kept. A summary and the places to check go to standard error. Damaged, encrypted\n"
        "or oversized packages and binary files that are not text are refused.\n"
        "\n"
        "Exit status: 0 on success; 1 if a file could not be read or written, a character\n"
        "had no code, or the word list could not be used; 2 for a bad command line.\n";
    return text;
}

}  // namespace tamberlo::cli
