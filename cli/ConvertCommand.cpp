#include "ConvertCommand.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>

#include "InputFile.h"
#include "LegacyToUnicode.h"
#include "Options.h"
#include "OutputFile.h"
#include "PageOutput.h"
#include "TextConversion.h"
#include "UnicodeToRoman.h"
#include "clsOriya.h"

#ifndef TAMBERLO_VERSION
#error "TAMBERLO_VERSION must be defined by the build"
#endif

namespace tamberlo::cli {

namespace {

constexpr std::string_view kProgram = "tamberlo-convert";
constexpr std::string_view kStdinName = "-";

void report(std::string_view message) {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(kProgram.size()), kProgram.data(),
                 static_cast<int>(message.size()), message.data());
}

// Converted bytes are handed to the output in pieces of about this size.
constexpr std::size_t kFlushAt = 1 << 18;
// Characters without a code listed by place in each file; the rest are only counted.
constexpr std::size_t kListedPerFile = 10;

// One line converted into a buffer the caller reuses from line to line.
using LineConverterInto = std::function<void(std::u16string_view, std::u16string&)>;

LineConverterInto lineConverterFor(const clsOriya& engine, const Options& options) {
    const Target target = options.form.target;
    // A page (html, pdf) is made of Unicode Odia.
    const bool toUnicode = target == Target::Unicode || target == Target::Html || target == Target::Pdf;
    switch (options.source) {
    case Source::Unicode:
        if (target == Target::Legacy) {
            return [&engine](std::u16string_view line, std::u16string& out) {
                engine.romanToOdia(unicodeToRomanForLegacy(engine, line), out);
            };
        }
        if (toUnicode) return [](std::u16string_view line, std::u16string& out) { out.assign(line); };
        return [&engine](std::u16string_view line, std::u16string& out) { out = unicodeToRoman(engine, line); };
    case Source::Legacy:
        if (target == Target::Roman) {
            return [&engine](std::u16string_view line, std::u16string& out) {
                out = unicodeToRoman(engine, legacyToUnicode(engine, line));
            };
        }
        return [&engine](std::u16string_view line, std::u16string& out) { out = legacyToUnicode(engine, line); };
    case Source::Roman:
        break;
    }
    if (toUnicode) {
        return [&engine](std::u16string_view line, std::u16string& out) {
            engine.romanToUnicode(line, out);
        };
    }
    return [&engine](std::u16string_view line, std::u16string& out) { engine.romanToOdia(line, out); };
}

// Converts one input line by line into `pending`, reporting what goes wrong. Returns true if
// the whole input was read and every character could be written.
bool convertInput(const std::string& name, const LineConverterInto& convert, OutputForm form,
                  std::string& pending, const std::function<void()>& flush) {
    InputLines input;
    if (const std::string error = input.open(name); !error.empty()) {
        report(error);
        return false;
    }
    input.setBeforeWaiting(flush);
    std::u16string text;
    std::u16string converted;
    std::vector<UnwritableCharacter> found;
    std::size_t lineNumber = 0;
    std::size_t unwritable = 0;
    std::string_view bytes;
    std::string_view lineBreak;
    while (input.next(bytes, lineBreak)) {
        decodeLine(bytes, input.encoding(), text);
        const std::size_t listed = std::min(unwritable, kListedPerFile);
        convert(text, converted);
        unwritable += writeConvertedLine(text, converted, lineBreak, ++lineNumber, form, pending,
                                         found, kListedPerFile - listed);
        for (const UnwritableCharacter& c : found) report(describeUnwritable(name, c));
        found.clear();
        if (pending.size() >= kFlushAt) flush();
    }
    bool ok = unwritable == 0;
    if (!input.error().empty()) {
        report(input.error());
        ok = false;
    }
    if (unwritable > kListedPerFile) {
        const std::size_t more = unwritable - kListedPerFile;
        report(name + ": " + std::to_string(more) +
               (more == 1 ? " more character has" : " more characters have") +
               " no code in the legacy font");
    }
    return ok;
}

bool printToStdout(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        report("cannot write standard output");
        return false;
    }
    return true;
}

}  // namespace

int runConvert(const std::vector<std::string>& args) {
    const ParsedOptions parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        report(parsed.error);
        std::fputs(usageText().c_str(), stderr);
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help) return printToStdout(usageText()) ? 0 : 1;
    if (options.version) {
        return printToStdout(std::string(kProgram) + " " + TAMBERLO_VERSION + "\n") ? 0 : 1;
    }

    clsOriya engine;
    engine.init();
    engine.setOdiaDigits(options.odiaDigits);
    const LineConverterInto convert = lineConverterFor(engine, options);

    OutputFile output(options.output);
    if (const std::error_code ec = output.open()) {
        report("cannot write " + output.name() + ": " + ec.message());
        return 1;
    }
    const std::vector<std::string> inputs =
        options.files.empty() ? std::vector<std::string>{std::string(kStdinName)} : options.files;
    // A page is made of the Unicode rendering's lines.
    std::optional<PageOutput> page;
    OutputForm form = options.form;
    if (form.target == Target::Html || form.target == Target::Pdf) {
        page.emplace(form.target, pageTitle(inputs.front()));
        form.target = Target::Unicode;
    }
    std::string pending;
    pending.reserve(kFlushAt + kFlushAt / 4);
    const std::function<void()> flush = [&output, &pending, &page] {
        output.write(page ? page->take(pending) : pending);
        pending.clear();
    };

    bool succeeded = true;
    for (const std::string& name : inputs) {
        if (!convertInput(name, convert, form, pending, flush)) succeeded = false;
    }
    flush();
    if (page) {
        std::string rest;
        if (!page->finish(rest)) {
            report("cannot make the pages of " + output.name());
            succeeded = false;
        }
        output.write(rest);
    }
    if (const std::error_code ec = output.finish(succeeded)) {
        report("cannot write " + output.name() + ": " + ec.message());
        return 1;
    }
    return succeeded ? 0 : 1;
}

}  // namespace tamberlo::cli
