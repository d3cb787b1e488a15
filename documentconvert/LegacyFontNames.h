// Which font names count as the legacy font, matched as word processors store them: any case,
// quoted or not, with spaces, hyphens or underscores or without, and with the style or number
// suffixes that name the variants of one family ("OR-TTSarala Bold", "OR-TTSaralaBold",
// "OR-TTSarala1" as an OpenDocument font declaration numbers a second one).
#pragma once

#include <QString>
#include <QStringList>

// The family converted when no other is named.
inline constexpr const char* kDefaultLegacyFont = "OR-TTSarala";

class LegacyFontNames {
public:
    explicit LegacyFontNames(const QStringList& families = {QString::fromLatin1(kDefaultLegacyFont)});
    bool matches(const QString& fontName) const;

private:
    QStringList families_;  // in the form compared
};
