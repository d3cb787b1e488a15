#include "QtParts.h"

#include "DocumentCommand.h"
#include "DocumentConversion.h"
#include "HandOver.h"
#include "PageOutput.h"

namespace tamberlo::cli {

// The program without Qt hands over every input that the document reading could take for
// anything but text.
static_assert(kPlainTextSniffBytes >= static_cast<std::size_t>(kContentSniffBytes));

QtParts qtParts() {
    QtParts parts;
    parts.documents = convertDocumentInputs;
    parts.pages = [](const std::string& page, const std::vector<std::string>& inputs, bool odiaDigits) {
        return std::make_unique<PageOutput>(page, pageTitle(inputs.front()), odiaDigits);
    };
    return parts;
}

}  // namespace tamberlo::cli
