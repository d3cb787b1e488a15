// What converting one XML part needs and gives: shared by the .docx and .odt parts.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "DocumentReport.h"
#include "LegacyFontNames.h"
#include "StretchConversion.h"

struct PartSettings {
    const StretchConversion& conversion;
    ConversionDirection direction;
    const LegacyFontNames& legacyFonts;
    QString targetFont;  // the font converted text is set in
};

struct PartResult {
    std::optional<QByteArray> bytes;  // the new part; nothing when it is unchanged
    QString error;                    // a character without a code (UnicodeToLegacy)
    bool cancelled = false;
};

// Told how many bytes of a part have been read, after each of its paragraphs; false stops the
// conversion of the part (cancelled).
using PartProgress = std::function<bool(qint64 bytesRead)>;
