/*
 * Lists the page targets of --to from exportFormats(): only formats of Unicode lines, skipping
 * unicode and legacy, each with its id, summary and whole-document flag.
 */
#include "ExportPageTargets.h"

#include "ExportFormats.h"

namespace tamberlo::cli {

std::vector<PageTarget> exportPageTargets() {
    std::vector<PageTarget> targets;
    for (const ExportFormat& format : exportFormats()) {
        const std::string id = format.id.toStdString();
        if (format.lines != ExportLines::Unicode || id == "unicode" || id == "legacy") continue;
        targets.push_back(PageTarget{id, format.summary.toStdString(), format.wholeDocument()});
    }
    return targets;
}

}  // namespace tamberlo::cli
