// A whole .docx or .odt document converted: its text in the legacy font into Unicode Odia set in
// a Unicode font, or the reverse, with everything else kept. The format is read from the
// content. Bytes in, bytes out: the caller reads the input and writes the result atomically.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

#include "DocumentReport.h"
#include "LegacyFontNames.h"
#include "LegacyWordChoice.h"
#include "StretchConversion.h"
#include "ZipPackage.h"

// The editor's Odia font (Document::kDefaultOdiaFont), the default for converted text.
inline constexpr const char* kDefaultUnicodeFont = "Lohit Odia";

inline constexpr int kProgressTotal = 1000;

struct DocumentConversionOptions {
    ConversionDirection direction = ConversionDirection::LegacyToUnicode;
    QStringList legacyFonts{QString::fromLatin1(kDefaultLegacyFont)};  // the first is written
    QString unicodeFont = QString::fromLatin1(kDefaultUnicodeFont);
    bool odiaDigits = false;
    tamberlo::WordJudge judge;  // none: the plain reading of the codes
    PackageLimits limits;
    // Called as the work goes on, after paragraphs and parts: done of total (kProgressTotal),
    // in proportion to the bytes of the XML parts converted. Returning false cancels.
    std::function<bool(int done, int total)> progress;
};

struct DocumentConversionResult {
    bool ok = false;
    bool cancelled = false;
    QString error;  // why the document was refused
    QByteArray bytes;
    DocumentReport report;
};

DocumentConversionResult convertDocument(const QByteArray& input, const DocumentConversionOptions& options);

// What a file's first bytes say it is.
enum class ContentKind { Text, ZipPackage, OleCompound, Binary };
ContentKind contentKind(const QByteArray& head);
// How many first bytes contentKind reads.
inline constexpr int kContentSniffBytes = 8192;
