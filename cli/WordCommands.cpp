/*
 * Runs the suggestion and spell-check commands over every input, one decoded line at a time,
 * writing results into the caller's out string. Both load the lexicon from --lexicon or beside the
 * program, initialise a conversion engine, and go through forEachLine, which reads standard input
 * when no file is named, reports and skips inputs that fail, and registers flush with the input
 * through setBeforeWaiting. Suggest writes one line of tab-separated suggestions per input line;
 * check writes the line number and word for each unknown word.
 */
#include "WordCommands.h"

#include <cstdio>
#include <memory>

#include "InputFile.h"
#include "ProgramFolder.h"
#include "Lexicon.h"
#include "LexiconFile.h"
#include "LexiconJudge.h"
#include "SpellCheck.h"
#include "Suggester.h"
#include "TextDecoding.h"
#include "clsOriya.h"

namespace tamberlo::cli {

namespace {

void report(const std::string& message) { std::fprintf(stderr, "tamberlo-convert: %s\n", message.c_str()); }

// 1 << 16 is 65536 bytes: out is handed on through flush once it reaches this size.
constexpr std::size_t kFlushAt = 1 << 16;

// Spaces and tabs are trimmed at both ends; a trailing CR is trimmed too.
std::u16string_view trimmed(std::u16string_view s) {
    while (!s.empty() && (s.front() == u' ' || s.front() == u'\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == u' ' || s.back() == u'\t' || s.back() == u'\r')) s.remove_suffix(1);
    return s;
}

// Any code unit in U+0B00..U+0B7F, the Odia block, makes the line count as Unicode.
bool holdsOdia(std::u16string_view line) {
    for (char16_t c : line) {
        if (c >= u'\u0B00' && c <= u'\u0B7F') return true;
    }
    return false;
}

// Reads every input line by line; `each` gets a line and its number. False if an input could
// not be read (reported).
template <class Each>
bool forEachLine(const Options& options, const std::function<void()>& flush, Each each) {
    // With no files named, the single name "-" is read.
    const std::vector<std::string> inputs = options.files.empty() ? std::vector<std::string>{"-"} : options.files;
    bool ok = true;
    for (const std::string& name : inputs) {
        InputLines input;
        if (const std::string error = input.open(name); !error.empty()) {
            report(error);
            ok = false;
            // A failed input makes the result false, but the remaining inputs are still read.
            continue;
        }
        input.setBeforeWaiting(flush);
        std::string_view bytes;
        std::string_view lineBreak;
        std::u16string line;
        // Line numbers restart at 1 for each input.
        std::size_t number = 0;
        while (input.next(bytes, lineBreak)) {
            decodeLine(bytes, input.encoding(), line);
            each(std::u16string_view(line), ++number);
        }
        // A read error after some lines still counts as a failure; those lines' output stays in
        // out.
        if (!input.error().empty()) {
            report(input.error());
            ok = false;
        }
    }
    return ok;
}

}  // namespace

std::string lexiconPath(const Options& options) {
    if (options.lexicon) return *options.lexicon;
    return suggest::lexiconPathFor(programFolder());
}

WordJudge lexiconJudge(const Options& options) {
    std::string error;
    // The load error is not reported here.
    return suggest::lexiconJudgeFromFile(lexiconPath(options), error);
}

int runWordCommand(const Options& options, std::string& out, const std::function<void()>& flush) {
    std::string error;
    const std::unique_ptr<suggest::Lexicon> lexicon = suggest::loadLexicon(lexiconPath(options), error);
    // A lexicon that fails to load ends the command with status 1 before any input is read.
    if (!lexicon) {
        report(error);
        return 1;
    }
    clsOriya engine;
    engine.init();
    bool ok = true;
    if (options.mode == Mode::Suggest) {
        const suggest::Suggester suggester(engine, lexicon.get());
        // Each line is one word after trimming; no suggestions still writes an empty line, so
        // output lines match input lines.
        ok = forEachLine(options, flush, [&](std::u16string_view line, std::size_t) {
            const std::u16string_view word = trimmed(line);
            bool first = true;
            for (const suggest::Suggestion& s : suggester.suggest(word, options.count)) {
                if (!first) out += '\t';
                out += encodeUtf8(s.odia);
                first = false;
            }
            out += '\n';
            if (out.size() >= kFlushAt) flush();
        });
    } else {
        const suggest::SpellChecker checker(*lexicon);
        std::u16string converted;
        ok = forEachLine(options, flush, [&](std::u16string_view line, std::size_t number) {
            // Without a given source each line decides for itself: any Odia character means
            // Unicode, anything else is Roman and converted first.
            const bool unicode = options.sourceGiven ? options.source == Source::Unicode : holdsOdia(line);
            std::u16string_view odia = line;
            if (!unicode) {
                // converted is reused across lines, so odia views into it only until the next
                // line.
                engine.romanToUnicode(line, converted);
                odia = converted;
            }
            // The spans index odia, the checked text, so the word is cut from it, which for a
            // Roman line is the converted text.
            for (const suggest::WordSpan& w : checker.unknownWords(odia)) {
                out += std::to_string(number);
                out += '\t';
                out += encodeUtf8(odia.substr(w.start, w.length));
                out += '\n';
            }
            if (out.size() >= kFlushAt) flush();
        });
    }
    // Status 1 if any input failed to open or read, though the other inputs' results are still
    // written.
    return ok ? 0 : 1;
}

}  // namespace tamberlo::cli
