// The page targets (--to html, --to pdf, ...): the converted Unicode lines made into the same file
// as the editor's File > Export Odia, in the format of that id. The page takes the UTF-8 lines as
// the conversion writes them and gives the bytes to write: a format written line by line as it
// goes, a whole-document one (the PDF) at the end.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PageSink.h"

namespace tamberlo::cli {

class PageOutput : public PageSink {
public:
    // `format`: one of pageTargets(); `title` names the document in the page;
    // `odiaDigits`: the PDF's page numbers in Odia digits, as the text's digits are.
    PageOutput(const std::string& format, std::string title, bool odiaDigits = false);
    ~PageOutput() override;
    PageOutput(const PageOutput&) = delete;
    PageOutput& operator=(const PageOutput&) = delete;

    std::string take(std::string_view utf8) override;
    // For a PDF, false when the pages could not be made.
    bool finish(std::string& out) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The document title for the inputs: the first named file without folder and extension.
std::string pageTitle(const std::string& firstInput);

}  // namespace tamberlo::cli
