// The Latin text inside a line of Unicode Odia (what was typed between braces): the exports set
// it in a Latin font, as the Odia font has no Latin letters.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The font family the exports set Latin runs in (Debian's fonts-dejavu-core).
inline constexpr char16_t kLatinFontFamily[] = u"DejaVu Serif";

struct LatinRun {
    qsizetype start = 0;
    qsizetype length = 0;
};

// The Latin runs of a line, in order: each from a letter outside the Odia script to the last
// such letter before the next Odia character, with the spaces, digits and punctuation between
// them ("Skill Odisha", "www.odisha.gov.in"). Spaces, digits and punctuation next to Odia
// alone stay with the Odia.
QList<LatinRun> latinRuns(QStringView line);
