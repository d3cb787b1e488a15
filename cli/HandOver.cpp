#include "HandOver.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "ProgramFolder.h"

namespace tamberlo::cli {

namespace {

// Replaces this process with the program with the Qt parts; returns only by throwing.
[[noreturn]] void handOver(char* argv[]) {
    const std::string program = qtProgramPath(programFolder());
    ::execv(program.c_str(), argv);
    throw std::runtime_error("cannot start " + program + ": " + std::strerror(errno));
}

// Whether a named input may be a document or a binary file: anything but a regular file
// whose start is plainly text is left to the document reading, as are files it cannot open
// (it skips those, and the text conversion reports them).
bool mayBeDocument(const std::string& name) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(name, ec)) return false;
    std::ifstream in(name, std::ios::binary);
    if (!in) return false;
    char head[kPlainTextSniffBytes];
    in.read(head, sizeof head);
    return !plainTextStart(std::string_view(head, static_cast<std::size_t>(in.gcount())));
}

}  // namespace

bool plainTextStart(std::string_view head) {
    for (const char c : head) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != 0x1A) return false;
    }
    return true;
}

std::string qtProgramPath(const std::string& folder) {
    return folder + "/../lib/tamberlo/tamberlo-convert-qt";
}

std::string converterFolder(const std::string& qtFolder) { return qtFolder + "/../../bin"; }

bool namesPageTarget(const std::vector<std::string>& args) {
    const auto ownTarget = [](std::string_view name) { return name == "legacy" || name == "unicode" || name == "roman"; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--") break;
        if (arg == "-h" || arg == "--help") return true;
        if (arg == "--to" && i + 1 < args.size() && !ownTarget(args[i + 1])) return true;
        if (arg.starts_with("--to=") && !ownTarget(arg.substr(5))) return true;
        // The value of an option that takes one is not an option itself.
        if (takesValue(arg)) ++i;
    }
    return false;
}

int handOverRun(char* argv[]) {
    try {
        handOver(argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tamberlo-convert: %s\n", e.what());
    }
    return 1;
}

QtParts handOverParts(char* argv[]) {
    QtParts parts;
    parts.documents = [argv](const Options&, const std::vector<std::string>& inputs) -> std::optional<int> {
        for (const std::string& name : inputs) {
            if (name != "-" && mayBeDocument(name)) handOver(argv);
        }
        return std::nullopt;
    };
    parts.pages = [argv](const std::string&, const std::vector<std::string>&, bool) -> std::unique_ptr<PageSink> {
        handOver(argv);
    };
    return parts;
}

}  // namespace tamberlo::cli
