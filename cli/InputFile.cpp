#include "InputFile.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "TextDecoding.h"

namespace tamberlo::cli {

namespace {

std::string reason(int error) { return std::generic_category().message(error); }

}  // namespace

InputBytes readInputStream(std::FILE* stream, const std::string& name) {
    InputBytes input;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, stream)) > 0) input.bytes.append(buffer, n);
    if (std::ferror(stream)) {
        input.error = "cannot read " + name + ": " + reason(errno);
        input.bytes.clear();
        return input;
    }
    input.ok = true;
    return input;
}

InputBytes readInputFile(const std::string& name) {
    // Opening a directory for reading succeeds here; only the first read would fail.
    std::error_code ec;
    if (std::filesystem::is_directory(name, ec)) {
        InputBytes input;
        input.error = "cannot open " + name + ": " + reason(EISDIR);
        return input;
    }
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (!file) {
        InputBytes input;
        input.error = "cannot open " + name + ": " + reason(errno);
        return input;
    }
    InputBytes input = readInputStream(file, name);
    std::fclose(file);
    return input;
}

std::u16string decodeInput(std::string_view bytes) {
    DecodedText decoded = decodeText(bytes);
    if (decoded.encoding == TextEncoding::Utf8 && decoded.text.starts_with(u'\uFEFF')) {
        decoded.text.erase(0, 1);
    }
    return std::move(decoded.text);
}

}  // namespace tamberlo::cli
