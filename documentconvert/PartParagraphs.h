// The loop both formats read a part by: a paragraph at a time, so that a part is never held
// whole as tokens, with the progress told and a cancel heard after each paragraph.
#pragma once

#include <functional>
#include <vector>

#include "PartConversion.h"
#include "XmlTokens.h"

struct ParagraphReading {
    std::function<bool(const XmlToken&)> isParagraph;  // a paragraph's start or end
    std::function<void(const XmlToken&)> outside;      // a token outside every paragraph
    // The tokens of one outermost paragraph, with those nested in it; false (with the reason in
    // the result's error) stops the reading.
    std::function<bool(const std::vector<XmlToken>&)> paragraph;
};

// Reads `reader` to its end. False when the reading stopped: a paragraph said so, the progress
// cancelled (result.cancelled) or the part could not be read (result.error names it).
bool readByParagraph(XmlPartReader& reader, const ParagraphReading& reading, const QString& partName,
                     const PartProgress& progress, PartResult& result);
