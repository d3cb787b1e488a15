// How one converted line is written out: the glyph codes as bytes of the legacy font or as
// hex codes for reading, or the Unicode rendering as UTF-8 or as code points.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tamberlo::cli {

// Roman: the scheme's input, in UTF-8. Page: one of the editor's export formats made of Unicode
// Odia, such as a web page or a PDF (see PageOutput).
enum class Target { Legacy, Unicode, Roman, Page };

struct OutputForm {
    Target target = Target::Legacy;
    bool hex = false;
};

// Appends one converted line (without its break) to out. Only legacy bytes can fail: a
// character without an 8-bit code is left out, and its index in `converted` is appended to
// `unwritable` (once per character, at its first unit for a surrogate pair).
void appendLine(std::u16string_view converted, OutputForm form, std::string& out,
                std::vector<std::size_t>& unwritable);

}  // namespace tamberlo::cli
