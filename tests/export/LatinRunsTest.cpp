// Where a line of Unicode Odia holds Latin text, which the exports set in a Latin font.
#include <gtest/gtest.h>

#include "LatinRuns.h"

namespace {

// The runs as the text they cover, joined by "|".
QString runTexts(const QString& line) {
    QStringList texts;
    for (const LatinRun& run : latinRuns(line)) texts << line.mid(run.start, run.length);
    return texts.join(u'|');
}

TEST(LatinRunsTest, FromTheFirstToTheLastLetterBetweenOdiaCharacters) {
    struct Case {
        QString line;
        QString runs;
    };
    const Case cases[] = {
        {QString(), QString()},
        {QStringLiteral(u"ଓଡ଼ିଶା ୧୨, ।"), QString()},
        {QStringLiteral(u"12:30 , . ( ) ₹"), QString()},  // no letter: nothing to set apart
        {QStringLiteral(u"Skill Odisha"), QStringLiteral(u"Skill Odisha")},
        {QStringLiteral(u"ନମସ୍କାର Skill Odisha, ଟିମ୍"), QStringLiteral(u"Skill Odisha")},
        {QStringLiteral(u"(www.odisha.gov.in)।"), QStringLiteral(u"www.odisha.gov.in")},
        {QStringLiteral(u"A ଓ B ଓ C"), QStringLiteral(u"A|B|C")},
        {QStringLiteral(u"Windows 11 ଓ"), QStringLiteral(u"Windows")},
        {QStringLiteral(u"cafe\u0301 ଓ"), QStringLiteral(u"cafe\u0301")},  // a combining mark stays on its letter
        {QStringLiteral(u"ଓ\U0001D400x ଓ"), QStringLiteral(u"\U0001D400x")},  // a letter beyond the BMP
        {QStringLiteral(u"ଓ\u200Cଓ \u25CC\u0B3E"), QString()},  // what Odia uses from outside its block
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(runTexts(c.line).toStdString(), c.runs.toStdString());
    }
}

}  // namespace
