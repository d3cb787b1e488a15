// One part of a .docx converted, a paragraph at a time. A story (the body, a header or footer,
// the footnotes, endnotes or comments) has its runs in the legacy font converted to Unicode (or
// its Odia to legacy codes): the text of each such run replaced and its fonts set to the target,
// everything else as it was. Other parts, and stories with nothing to convert, come back unchanged.
#pragma once

#include "DocxStyles.h"
#include "PartConversion.h"

PartResult convertDocxPart(const QByteArray& part, const DocxStyles& styles, const PartSettings& settings,
                           const QString& partName, DocumentReport& report, const PartProgress& progress = {});
