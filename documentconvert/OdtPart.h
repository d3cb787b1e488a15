// content.xml or styles.xml of an .odt (the body; the headers and footers of the page styles)
// with its text in the legacy font converted to Unicode (or its Odia to legacy codes): each
// converted piece of text put in a span whose new automatic style sets the target font, the
// rest as it was. Read and written a paragraph at a time; nothing comes back when nothing changed.
#pragma once

#include "OdtStyles.h"
#include "PartConversion.h"

PartResult convertOdtPart(const QByteArray& part, const OdtStyles& styles, const PartSettings& settings,
                          const QString& partName, DocumentReport& report, const PartProgress& progress = {});
