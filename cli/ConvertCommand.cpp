#include "ConvertCommand.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>

#include "InputFile.h"
#include "LegacyToUnicode.h"
#include "LineBlocks.h"
#include "Options.h"
#include "OutputFile.h"
#include "TextConversion.h"
#include "UnicodeToRoman.h"
#include "WordCommands.h"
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
// A regular file is converted in blocks of about this many units of text, two at a time.
constexpr std::size_t kBlockUnits = 1 << 17;

LineConverterInto lineConverterFor(const clsOriya& engine, const Options& options) {
    const Target target = options.form.target;
    // A page (html, pdf) is made of Unicode Odia.
    const bool toUnicode = target == Target::Unicode || target == Target::Page;
    switch (options.source) {
    case Source::Unicode:
        if (target == Target::Legacy) {
            return [&engine](std::u16string_view line, std::u16string& out) {
                engine.romanToOdia(unicodeToRomanForLegacy(engine, line), out);
            };
        }
        if (toUnicode) return [](std::u16string_view line, std::u16string& out) { out.assign(line); };
        return [&engine](std::u16string_view line, std::u16string& out) { out = unicodeToRoman(engine, line); };
    case Source::Legacy: {
        // Codes that stand for two letters are read as the lexicon says, where it can be loaded.
        const WordJudge judge = lexiconJudge(options);
        auto read = [&engine, judge](std::u16string_view line) {
            return judge ? legacyToUnicodeJudged(engine, line, judge).text : legacyToUnicode(engine, line);
        };
        if (target == Target::Roman) {
            return [&engine, read](std::u16string_view line, std::u16string& out) {
                out = unicodeToRoman(engine, read(line));
            };
        }
        return [read](std::u16string_view line, std::u16string& out) { out = read(line); };
    }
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

// What one input has had so far: its characters without a code, the first of them reported
// by place.
class UnwritableReport {
public:
    explicit UnwritableReport(const std::string& name) : name_(name) {}

    // How many characters without a code the next line may still report by place.
    std::size_t placesLeft() const { return kListedPerFile - std::min(count_, kListedPerFile); }

    // A line's `count` characters without a code; `found` holds at least the first
    // placesLeft() of them (all of them if fewer), in order.
    template <class Found>
    void addLine(std::size_t count, const Found& found) {
        std::size_t shown = 0;
        for (const UnwritableCharacter& c : found) {
            if (shown++ == std::min(count, placesLeft())) break;
            report(describeUnwritable(name_, c));
        }
        count_ += count;
    }

    // Reports the rest as a count. False if there was any.
    bool finish() const {
        if (count_ > kListedPerFile) {
            const std::size_t more = count_ - kListedPerFile;
            report(name_ + ": " + std::to_string(more) +
                   (more == 1 ? " more character has" : " more characters have") +
                   " no code in the legacy font");
        }
        return count_ == 0;
    }

private:
    const std::string& name_;
    std::size_t count_ = 0;
};

// The found characters of one line of a block, a run of its found list.
struct FoundRun {
    const UnwritableCharacter* first;
    const UnwritableCharacter* last;
    const UnwritableCharacter* begin() const { return first; }
    const UnwritableCharacter* end() const { return last; }
};

// A regular file in blocks: the other thread converts one while this one reads and converts
// the next; then both go out in order, line by line as the plain loop would write them, with
// the same messages at the same places and the output handed on at the same lines.
void convertBlocks(InputLines& input, const LineConverterInto& convert, OutputForm form,
                   UnwritableReport& unwritable, std::string& pending,
                   const std::function<void()>& flush) {
    const auto work = [&convert, form](LineBlock& block) {
        block.convert(convert, form, kListedPerFile);
    };
    // Line by line as to messages and handing on; the bytes go into `pending` in runs of
    // lines, each run ending where a line fills it.
    const auto emit = [&](const LineBlock& block) {
        const std::vector<UnwritableCharacter>& found = block.found();
        const UnwritableCharacter* next = found.data();
        const UnwritableCharacter* const end = found.data() + found.size();
        const std::string_view bytes = block.bytes();
        std::size_t copied = 0;
        for (std::size_t k = 0; k < block.lines(); ++k) {
            if (const std::size_t count = block.unwritable(k)) {
                const std::size_t line = block.firstLine() + k;
                const UnwritableCharacter* const first = next;
                while (next != end && next->line == line) ++next;
                unwritable.addLine(count, FoundRun{first, next});
            }
            const std::size_t lineEnd = block.bytesEnd(k);
            if (pending.size() + (lineEnd - copied) >= kFlushAt) {
                pending += bytes.substr(copied, lineEnd - copied);
                copied = lineEnd;
                flush();
            }
        }
        pending += bytes.substr(copied);
    };
    LineBlock blocks[2];
    LineBlock* a = &blocks[0];
    LineBlock* b = &blocks[1];
    std::optional<BlockConverter> other;  // started once a second block is there
    if (!a->read(input, 1, kBlockUnits)) return;
    for (;;) {
        const std::size_t following = a->firstLine() + a->lines();
        if (!b->read(input, following, kBlockUnits)) {
            work(*a);
            emit(*a);
            return;
        }
        if (!other) other.emplace(work);
        other->start(*a);
        work(*b);
        other->wait();
        emit(*a);
        emit(*b);
        if (!a->read(input, b->firstLine() + b->lines(), kBlockUnits)) return;
    }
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
    UnwritableReport unwritable(name);
    if (input.isRegularFile() && std::thread::hardware_concurrency() > 1) {
        convertBlocks(input, convert, form, unwritable, pending, flush);
    } else {
        input.setBeforeWaiting(flush);
        std::u16string text;
        std::u16string converted;
        std::vector<UnwritableCharacter> found;
        std::size_t lineNumber = 0;
        std::string_view bytes;
        std::string_view lineBreak;
        while (input.next(bytes, lineBreak)) {
            // The buffer only grows: a line is the start of it.
            if (text.size() < bytes.size()) text.resize(bytes.size());
            const std::u16string_view line(text.data(), decodeLineInto(bytes, input.encoding(), text.data()));
            convert(line, converted);
            const std::size_t count = writeConvertedLine(line, converted, lineBreak, ++lineNumber, form,
                                                         pending, found, unwritable.placesLeft());
            unwritable.addLine(count, found);
            found.clear();
            if (pending.size() >= kFlushAt) flush();
        }
    }
    bool ok = true;
    if (!input.error().empty()) {
        report(input.error());
        ok = false;
    }
    if (!unwritable.finish()) ok = false;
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

int runConvert(const std::vector<std::string>& args, const QtParts& parts) {
    const ParsedOptions parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        report(parsed.error);
        std::fprintf(stderr, "Try '%.*s --help' for more information.\n", static_cast<int>(kProgram.size()),
                     kProgram.data());
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help) return printToStdout(usageText()) ? 0 : 1;
    if (options.version) {
        return printToStdout(std::string(kProgram) + " " + TAMBERLO_VERSION + "\n") ? 0 : 1;
    }

    const std::vector<std::string> inputs =
        options.files.empty() ? std::vector<std::string>{std::string(kStdinName)} : options.files;
    // A document (or a binary file, refused) is known before any output is opened.
    if (options.mode == Mode::Convert) {
        if (const std::optional<int> status = parts.documents(options, inputs)) return *status;
    }
    // A page is made of the Unicode rendering's lines.
    std::unique_ptr<PageSink> page;
    OutputForm form = options.form;
    if (options.mode == Mode::Convert && form.target == Target::Page) {
        page = parts.pages(options.page, inputs, options.odiaDigits);
        form.target = Target::Unicode;
    }

    OutputFile output(options.output);
    if (const std::error_code ec = output.open()) {
        report("cannot write " + output.name() + ": " + ec.message());
        return 1;
    }
    if (options.mode != Mode::Convert) {
        std::string words;
        const int status = runWordCommand(options, words, [&output, &words] {
            output.write(words);
            words.clear();
        });
        output.write(words);
        if (const std::error_code ec = output.finish(status == 0)) {
            report("cannot write " + output.name() + ": " + ec.message());
            return 1;
        }
        return status;
    }

    clsOriya engine;
    engine.init();
    engine.setOdiaDigits(options.odiaDigits);
    const LineConverterInto convert = lineConverterFor(engine, options);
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

int convertMain(int argc, char* argv[], const QtParts& parts) {
    try {
        return runConvert(std::vector<std::string>(argv + 1, argv + argc), parts);
    } catch (const std::exception& e) {
        report(e.what());
    } catch (...) {
        report("unexpected error");
    }
    return 1;
}

}  // namespace tamberlo::cli
