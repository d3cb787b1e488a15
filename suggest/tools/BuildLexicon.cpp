// tamberlo-build-lexicon: compiles the word lists into the lexicon file at build time.
//   tamberlo-build-lexicon --words LIST... --ranked LIST -o OUT [--list TSV]
// --words lists give words without frequencies; the --ranked list gives words most frequent
// first. --list also writes the kept words as "odia<TAB>roman<TAB>rank" lines (for the
// evaluation of the suggestions).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "LexiconBuilder.h"
#include "TextDecoding.h"
#include "clsOriya.h"

namespace {

using tamberlo::suggest::LexiconWord;

// Reads the whole file as bytes, decodes it to UTF-16 and splits on LF, stripping trailing CR,
// spaces and tabs; leading spaces stay. False only when the file cannot be opened.
bool readLines(const std::string& path, std::vector<std::u16string>& lines) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::u16string text = tamberlo::decodeText(bytes).text;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(u'\n', start);
        if (end == std::u16string::npos) end = text.size();
        std::u16string line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == u'\r' || line.back() == u' ' || line.back() == u'\t')) line.pop_back();
        lines.push_back(std::move(line));
        // After a final LF, start passes the end and the loop stops, so no empty last line is
        // added.
        start = end + 1;
    }
    return true;
}

int usage() {
    std::fputs("usage: tamberlo-build-lexicon --words LIST... --ranked LIST -o OUT [--list TSV]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::vector<std::string> unranked;
    std::string ranked, output, listing;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Every option takes a value, so a known option given last with no value is a usage error;
        // a repeated --ranked, -o or --list keeps the last value, and --words accumulates.
        if (i + 1 >= argc) return usage();
        if (a == "--words") {
            unranked.push_back(argv[++i]);
        } else if (a == "--ranked") {
            ranked = argv[++i];
        } else if (a == "-o") {
            output = argv[++i];
        } else if (a == "--list") {
            listing = argv[++i];
        } else {
            return usage();
        }
    }
    // Only -o is required; with no lists at all an empty word set is compiled.
    if (output.empty()) return usage();

    tamberlo::clsOriya engine;
    engine.init();
    std::vector<LexiconWord> words;
    const auto take = [&](const std::string& path, bool ranks) {
        std::vector<std::u16string> lines;
        if (!readLines(path, lines)) {
            std::fprintf(stderr, "tamberlo-build-lexicon: cannot read %s\n", path.c_str());
            return false;
        }
        std::size_t kept = 0;
        // Rank counts every non-blank line, including those spellWord rejects, so it is the line's
        // place in the ranked list: a third non-blank line gets rank 3 even if the second was
        // dropped. Unranked lists pass rank 0, which the suggester's frequencyScore scores as 0.
        std::uint32_t rank = 0;
        for (const std::u16string& line : lines) {
            if (line.empty()) continue;
            ++rank;
            if (auto w = tamberlo::suggest::spellWord(engine, line, ranks ? rank : 0)) {
                words.push_back(std::move(*w));
                ++kept;
            }
        }
        // The first number is the count of non-blank lines read, the second the words spellWord
        // accepted.
        std::printf("%s: %zu words, %zu kept\n", path.c_str(), static_cast<std::size_t>(rank), kept);
        return true;
    };
    for (const std::string& path : unranked) {
        if (!take(path, false)) return 1;
    }
    // The ranked list is read after all the unranked ones, so its words come last in `words`.
    if (!ranked.empty() && !take(ranked, true)) return 1;

    const std::string bytes = tamberlo::suggest::compileLexicon(words);
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing reports a failed open or write as a stream error; it is checked before the listing
    // is written.
    if (!out.flush()) {
        std::fprintf(stderr, "tamberlo-build-lexicon: cannot write %s\n", output.c_str());
        return 1;
    }
    std::printf("%s: %zu bytes\n", output.c_str(), bytes.size());
    if (!listing.empty()) {
        std::ofstream list(listing, std::ios::binary | std::ios::trunc);
        // The listing holds every word gathered, in the order read, whatever compileLexicon keeps.
        for (const LexiconWord& w : words) {
            list << tamberlo::encodeUtf8(w.odia) << '\t' << w.roman << '\t' << w.rank << '\n';
        }
        if (!list.flush()) {
            std::fprintf(stderr, "tamberlo-build-lexicon: cannot write %s\n", listing.c_str());
            return 1;
        }
    }
    return 0;
}
