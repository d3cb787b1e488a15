// The command line of tamberlo-convert and its usage text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "OutputEncoding.h"

namespace tamberlo::cli {

// What the input is: Roman phonetic Odia, Unicode Odia, or the legacy font's codes.
enum class Source { Roman, Unicode, Legacy };

// What the program does with its inputs: convert them, suggest Odia words for Roman words typed
// by ear (one a line), or list the words the spell check does not know.
enum class Mode { Convert, Suggest, Check };

struct Options {
    Mode mode = Mode::Convert;
    std::size_t count = 5;  // --suggest: candidates per word
    std::optional<std::string> lexicon;  // none: the lexicon installed with the program
    bool sourceGiven = false;  // --from was given
    Source source = Source::Roman;
    OutputForm form;  // the target defaults to legacy from Roman, Roman from Unicode, and
                      // Unicode from legacy codes
    std::string page;  // Target::Page: the id of the export format
    bool odiaDigits = false;  // the Unicode rendering writes 0-9 as the Odia digits
    std::optional<std::string> output;  // none: standard output
    std::vector<std::string> files;     // as given; "-" is standard input
    // Documents (.docx, .odt): the fonts that count as the legacy font (none given: the
    // OR-TTSarala family), the font converted text is set in, and where the report goes as TSV.
    std::vector<std::string> legacyFonts;
    std::optional<std::string> font;
    std::optional<std::string> report;
    bool help = false;
    bool version = false;
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line is good
};

// args without the program name. A later -o, --from or --to overrides an earlier one.
ParsedOptions parseOptions(const std::vector<std::string>& args);

const std::string& usageText();

// Every option that takes a value, in each of its spellings.
bool takesValue(std::string_view name);

// A format --to writes as a page (a web page, a PDF): its name, one line for the help, and
// whether it is made once all the lines are there (so that it needs -o OUTPUT).
struct PageTarget {
    std::string id;
    std::string summary;
    bool wholeDocument = false;
};
// The page targets of this program: none until the program with the page writers registers the
// editor's export formats (tamberlo-convert hands such runs to it; see HandOver.h).
void setPageTargets(std::vector<PageTarget> targets);
std::vector<std::string> pageTargets();

}  // namespace tamberlo::cli
