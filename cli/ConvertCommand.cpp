#include "ConvertCommand.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string_view>
#include <system_error>

#include "AtomicOutputFile.h"
#include "InputFile.h"
#include "Options.h"
#include "TextConversion.h"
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

LineConverter lineConverterFor(const clsOriya& engine, Target target) {
    if (target == Target::Unicode) {
        return [&engine](std::u16string_view line) { return engine.romanToUnicode(line); };
    }
    return [&engine](std::u16string_view line) { return engine.romanToOdia(line); };
}

// Standard output or the atomic output file, behind one write and one finish.
class Output {
public:
    explicit Output(const std::optional<std::string>& path) : path_(path) {
        if (path_) file_.emplace(*path_);
    }

    bool open() {
        if (!file_) return true;
        if (const std::error_code ec = file_->open()) return fail(ec);
        return true;
    }

    void write(std::string_view bytes) {
        if (file_) {
            file_->write(bytes);
        } else if (!stdoutError_ && !bytes.empty()) {
            errno = 0;
            if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
                stdoutError_ = std::error_code(errno ? errno : EIO, std::generic_category());
            }
        }
    }

    // Keeps the output if the run succeeded; an output file is left untouched otherwise.
    bool finish(bool succeeded) {
        if (file_) {
            if (!succeeded) {
                file_->discard();
                return false;
            }
            if (const std::error_code ec = file_->commit()) return fail(ec);
            return true;
        }
        errno = 0;
        if (std::fflush(stdout) != 0 && !stdoutError_) {
            stdoutError_ = std::error_code(errno ? errno : EIO, std::generic_category());
        }
        if (stdoutError_) return fail(stdoutError_);
        return succeeded;
    }

private:
    bool fail(const std::error_code& ec) {
        report("cannot write " + (path_ ? *path_ : std::string("standard output")) + ": " + ec.message());
        return false;
    }

    std::optional<std::string> path_;
    std::optional<AtomicOutputFile> file_;
    std::error_code stdoutError_;
};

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
    const LineConverter convert = lineConverterFor(engine, options.form.target);

    Output output(options.output);
    if (!output.open()) return 1;

    bool succeeded = true;
    const std::vector<std::string> inputs =
        options.files.empty() ? std::vector<std::string>{std::string(kStdinName)} : options.files;
    for (const std::string& name : inputs) {
        const InputBytes input =
            name == kStdinName ? readInputStream(stdin, name) : readInputFile(name);
        if (!input.ok) {
            report(input.error);
            succeeded = false;
            continue;
        }
        const ConvertedText converted = convertText(decodeInput(input.bytes), convert, options.form);
        for (const UnwritableCharacter& c : converted.unwritable) {
            report(describeUnwritable(name, c));
            succeeded = false;
        }
        output.write(converted.bytes);
    }
    return output.finish(succeeded) ? 0 : 1;
}

}  // namespace tamberlo::cli
