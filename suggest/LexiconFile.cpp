/*
 * Reads a compiled lexicon file whole and hands its bytes to Lexicon::fromBytes. Each failure
 * becomes a message that names the file. Also builds the lexicon's path relative to a program's
 * folder.
 */
#include "LexiconFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace tamberlo::suggest {

std::unique_ptr<Lexicon> loadLexicon(const std::string& path, std::string& error) {
    const auto failed = [&](const char* why) {
        error = "cannot read the word list " + path + ": " + why;
        return nullptr;
    };
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return failed(std::strerror(errno));
    struct stat st {};
    // Anything that is not a regular file, such as a directory, is refused before any read.
    if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fclose(f);
        return failed("it is not a file");
    }
    std::string bytes;
    char buffer[1 << 16];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
    const bool readError = std::ferror(f) != 0;
    // errno is saved before fclose, which could overwrite it.
    const int readErrno = errno;
    std::fclose(f);
    if (readError) return failed(std::strerror(readErrno));
    std::string why;
    auto lexicon = Lexicon::fromBytes(bytes, why);
    if (!lexicon) error = "the word list " + path + " cannot be used: " + why;
    return lexicon;
}

std::string lexiconPathFor(const std::string& programFolder) {
    return programFolder + "/../share/tamberlo/" + kLexiconFileName;
}

}  // namespace tamberlo::suggest
