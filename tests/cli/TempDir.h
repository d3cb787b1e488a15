// A fresh folder per test, removed with everything in it afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

// Each object owns one folder. Copying is deleted so that only one destructor ever removes it.
class TempDir {
public:
    TempDir() {
        // mkdtemp replaces the trailing XXXXXX in place, so the writable buffer of pattern is
        // passed and then kept as the path.
        std::string pattern = (std::filesystem::temp_directory_path() / "tamberlo-cli-XXXXXX").string();
        // A failure is recorded without stopping the test, and the constructor goes on.
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot create a temporary folder";
        path_ = pattern;
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }

    std::string read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        // Reads the whole file as raw bytes; a missing file gives an empty string.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The names in the folder, to see that nothing was left behind.
    std::set<std::string> entries() const {
        std::set<std::string> names;
        // Lists only the top level, by file name without the folder part.
        for (const auto& e : std::filesystem::directory_iterator(path_)) {
            names.insert(e.path().filename().string());
        }
        return names;
    }

private:
    std::filesystem::path path_;
};
