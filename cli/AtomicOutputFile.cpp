#include "AtomicOutputFile.h"

#include <sys/stat.h>
#include <unistd.h>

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

std::error_code followLinks(std::filesystem::path& path) {
    for (int links = 0;; ++links) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {};
        if (links == 40) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
        std::error_code ec;
        std::filesystem::path target = std::filesystem::read_symlink(path, ec);
        if (ec) return ec;
        path = target.is_absolute() ? std::move(target) : path.parent_path() / target;
    }
}

AtomicOutputFile::AtomicOutputFile(std::filesystem::path target) : target_(std::move(target)) {}

AtomicOutputFile::~AtomicOutputFile() { discard(); }

std::error_code AtomicOutputFile::open() {
    // A link is kept as a link: the file it points to is the one replaced or created.
    if (const std::error_code ec = followLinks(target_)) return ec;
    struct stat st;
    if (::stat(target_.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return std::make_error_code(std::errc::is_a_directory);
        // As a shell's redirection would refuse it; and a file that carries no write permission
        // at all is read-only for everyone, though the administrator could replace it.
        if (::access(target_.c_str(), W_OK) != 0) return lastError(std::errc::permission_denied);
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            return std::make_error_code(std::errc::permission_denied);
        }
    }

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
