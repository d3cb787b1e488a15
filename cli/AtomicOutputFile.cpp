#include "AtomicOutputFile.h"

#include <cerrno>
#include <random>

namespace tamberlo::cli {

namespace {

std::error_code lastError(std::errc fallback) {
    return errno != 0 ? std::error_code(errno, std::generic_category()) : std::make_error_code(fallback);
}

std::string randomSuffix(std::mt19937& random) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string suffix;
    for (int i = 0; i < 8; ++i) suffix.push_back(kLetters[pick(random)]);
    return suffix;
}

}  // namespace

AtomicOutputFile::AtomicOutputFile(std::filesystem::path target) : target_(std::move(target)) {}

AtomicOutputFile::~AtomicOutputFile() { discard(); }

std::error_code AtomicOutputFile::open() {
    std::error_code ec;
    // A link is kept as a link: the file it points to is the one replaced.
    if (std::filesystem::is_symlink(target_, ec)) {
        std::filesystem::path resolved = std::filesystem::weakly_canonical(target_, ec);
        if (ec) return ec;
        target_ = std::move(resolved);
    }
    if (std::filesystem::is_directory(target_, ec)) return std::make_error_code(std::errc::is_a_directory);

    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary_ = target_;
        std::string name(1, '.');
        name += target_.filename().string();
        name += '.';
        name += randomSuffix(random);
        name += ".tmp";
        temporary_.replace_filename(name);
        errno = 0;
        // "x": never take over a file that happens to have the same name.
        file_ = std::fopen(temporary_.c_str(), "wbx");
        if (file_) return {};
        if (errno != EEXIST) break;
    }
    const std::error_code error = lastError(std::errc::io_error);
    temporary_.clear();
    return error;
}

void AtomicOutputFile::write(std::string_view bytes) {
    if (!file_ || writeError_ || bytes.empty()) return;
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
        writeError_ = lastError(std::errc::io_error);
    }
}

std::error_code AtomicOutputFile::commit() {
    if (!file_) return std::make_error_code(std::errc::bad_file_descriptor);
    std::error_code error = writeError_;
    errno = 0;
    if (std::fflush(file_) != 0 && !error) error = lastError(std::errc::io_error);
    errno = 0;
    if (std::fclose(file_) != 0 && !error) error = lastError(std::errc::io_error);
    file_ = nullptr;
    if (!error) {
        std::error_code ec;
        const auto status = std::filesystem::status(target_, ec);
        if (!ec && std::filesystem::exists(status)) {
            std::filesystem::permissions(temporary_, status.permissions(), ec);
        }
        std::filesystem::rename(temporary_, target_, error);
    }
    if (error) {
        discard();
    } else {
        temporary_.clear();
    }
    return error;
}

void AtomicOutputFile::discard() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temporary_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
        temporary_.clear();
    }
}

}  // namespace tamberlo::cli
