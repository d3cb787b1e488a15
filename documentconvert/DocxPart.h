// One story of a .docx (the body, a header or footer, the footnotes, endnotes or comments)
// with its runs in the legacy font converted to Unicode (or its Odia to legacy codes): the text
// of each such run replaced and its fonts set to the target, everything else as it was.
#pragma once

#include "DocxStyles.h"
#include "PartConversion.h"

PartResult convertDocxPart(const XmlPart& part, const DocxStyles& styles, const PartSettings& settings,
                           const QString& partName, DocumentReport& report);
