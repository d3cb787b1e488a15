// The table of export formats: every row complete and consistent, and each id wired to its writer.
#include <gtest/gtest.h>

#include <QSet>

#include "ExportFormats.h"
#include "HtmlExport.h"
#include "UnicodeTextExport.h"

namespace {

// The sample lines hold HTML special characters, braces, and two empty lines, one in the middle
// and one at the end.
const QStringList kLines = {QStringLiteral(u"ଓଡ଼ିଆ <b> & \"q\""), QString(), QStringLiteral("{Latin} x"), QString()};

TEST(ExportFormatsTest, EveryRowIsCompleteAndItsFileTypeShowsItsSuffixes) {
    QSet<QString> ids;
    QSet<QString> filters;
    // Each row's id and filter must be unique, and exportFormat must return a pointer to that very
    // row. Every suffix must be lower case and appear in the filter as "*.suffix".
    for (const ExportFormat& format : exportFormats()) {
        SCOPED_TRACE(format.id.toStdString());
        EXPECT_FALSE(ids.contains(format.id));
        EXPECT_FALSE(filters.contains(format.filter));
        ids.insert(format.id);
        filters.insert(format.filter);
        EXPECT_EQ(exportFormat(format.id), &format);
        ASSERT_FALSE(format.suffixes.isEmpty());
        for (const QString& suffix : format.suffixes) {
            EXPECT_EQ(suffix, suffix.toLower());
            EXPECT_TRUE(format.filter.contains(QStringLiteral("*.") + suffix)) << suffix.toStdString();
        }
        EXPECT_FALSE(format.summary.isEmpty());
        // A whole-document row needs its whole writer; a line-by-line row needs all three of head,
        // line and tail.
        if (format.wholeDocument()) {
            EXPECT_NE(format.whole, nullptr);
        } else {
            EXPECT_NE(format.byLine.head, nullptr);
            EXPECT_NE(format.byLine.line, nullptr);
            EXPECT_NE(format.byLine.tail, nullptr);
        }
    }
    EXPECT_EQ(exportFormat(u"no such format"), nullptr);
    // The dialog's first type, taken by a name typed without an extension in no particular view.
    EXPECT_EQ(exportFormats().front().id, QStringLiteral("unicode"));
}

TEST(ExportFormatsTest, LineByLineFormatsWriteTheSameFileAsTheirWholePage) {
    // The title holds '<' and '>', so both paths must escape it the same way.
    const ExportStyle style{QStringLiteral("notes <1>"), QStringLiteral("Lohit Odia"), false};
    // The line-by-line unicode and html rows must give exactly the bytes of the whole-page
    // functions.
    EXPECT_EQ(exportBytes(*exportFormat(u"unicode"), kLines, style).bytes, unicodeTextBytes(kLines));
    EXPECT_EQ(exportBytes(*exportFormat(u"html"), kLines, style).bytes,
              htmlPage(kLines, HtmlPageStyle{style.title, style.fontFamily}));
}

TEST(ExportFormatsTest, ALegacyLineWithoutACodeIsAMessageAndNoBytes) {
    const ExportResult result =
        exportBytes(*exportFormat(u"legacy"), {QStringLiteral("ab"), QStringLiteral(u"c\u0B15")}, {});
    // A line that cannot be coded yields no bytes at all, never a partial file.
    EXPECT_TRUE(result.bytes.isEmpty());
    EXPECT_EQ(result.error, QStringLiteral("Line 2 holds the character U+0B15, which has no code in the legacy "
                                           "font. Nothing was written; export the text as Unicode instead."));
    const ExportResult fine = exportBytes(*exportFormat(u"legacy"), {QStringLiteral("ab"), QString()}, {});
    // A final empty line adds no break: the lines "ab" and "" give a single CR LF.
    EXPECT_EQ(fine.bytes, QByteArray("ab\r\n"));
    EXPECT_TRUE(fine.error.isEmpty());
}

}  // namespace
