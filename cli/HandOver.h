// How the program without Qt (tamberlo-convert) hands a run to the program with the Qt parts
// (tamberlo-convert-qt, installed in ../lib/tamberlo beside it): it starts that program in its
// own place with the same arguments, before anything is read from standard input or written.
// A text conversion thus never loads Qt; a document or a page costs one more program start.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ConvertCommand.h"

namespace tamberlo::cli {

// How many first bytes of a file are looked at to tell plain text.
inline constexpr std::size_t kPlainTextSniffBytes = 8192;

// Whether the first bytes of a file are plainly text: no control character but white space and
// the old end-of-file mark. Anything else (a NUL, a package's or a binary format's first bytes)
// is for the document reading to tell.
bool plainTextStart(std::string_view head);

// Whether the command line needs the page targets, which only the program with the Qt parts
// knows: --help (which lists them), or --to naming anything but legacy, unicode or roman (a page
// target, or a wrong name, which that program reports listing them).
bool namesPageTarget(const std::vector<std::string>& args);
// Hands the run over at once; returns only when the program with the Qt parts cannot be started
// (the exit status, the reason reported).
int handOverRun(char* argv[]);

// The parts that hand the run over: argv is the program's own, passed on unchanged.
QtParts handOverParts(char* argv[]);

// Where the program with the Qt parts lies, for a program in `folder`; and the other way round,
// the folder of tamberlo-convert for the program with the Qt parts in `qtFolder`.
std::string qtProgramPath(const std::string& folder);
std::string converterFolder(const std::string& qtFolder);

}  // namespace tamberlo::cli
