// The bytes of the text exports: Unicode text, the HTML page and the legacy codes.
#include <gtest/gtest.h>

#include "HtmlExport.h"
#include "LegacyExport.h"
#include "UnicodeTextExport.h"

namespace {

const QString kOdia = QStringLiteral(u"ଓଡ଼ିଆ କୃଷ୍ଣ");

TEST(UnicodeTextExportTest, WritesUtf8LinesEndedByLineFeedWithoutByteOrderMark) {
    struct Case {
        QStringList lines;
        QByteArray expected;
    };
    const Case cases[] = {
        {{}, ""},
        {{QString()}, ""},
        {{QStringLiteral("a")}, "a\n"},
        {{QStringLiteral("a"), QString()}, "a\n"},  // the document ended with a line break
        {{QString(), QStringLiteral("b")}, "\nb\n"},
        {{QStringLiteral("a"), QString(), QString()}, "a\n\n"},
        {{kOdia, QStringLiteral("x\ty")}, kOdia.toUtf8() + "\nx\ty\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join(u'|').toStdString());
        const QByteArray bytes = unicodeTextBytes(c.lines);
        EXPECT_EQ(bytes, c.expected);
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
        EXPECT_FALSE(bytes.contains('\r'));
    }
}

TEST(HtmlExportTest, IsACompleteOdiaPageInUtf8) {
    const QString page = QString::fromUtf8(htmlPage({kOdia, QStringLiteral("two")},
                                                    HtmlPageStyle{QStringLiteral("notes"), QStringLiteral("Lohit Odia")}));
    EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE html>\n<html lang=\"or\">\n<head>\n<meta charset=\"utf-8\">\n")))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("<title>notes</title>")));
    EXPECT_TRUE(page.contains(QStringLiteral("font-family: \"Lohit Odia\", serif;")));
    EXPECT_TRUE(page.contains(QStringLiteral("<body>\n<p>") + kOdia + QStringLiteral("</p>\n<p>two</p>\n</body>")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("</html>\n")));
    EXPECT_FALSE(htmlPage({kOdia}, {}).startsWith("\xEF\xBB\xBF"));
}

TEST(HtmlExportTest, EscapesMarkupInTheTextTheTitleAndTheFontName) {
    struct Case {
        QString line;
        QString paragraph;
    };
    const Case cases[] = {
        {QStringLiteral("a<b & c>d"), QStringLiteral("<p>a&lt;b &amp; c&gt;d</p>")},
        {QStringLiteral("</p><script>x</script>"), QStringLiteral("<p>&lt;/p&gt;&lt;script&gt;x&lt;/script&gt;</p>")},
        {QStringLiteral("&amp; \"q\""), QStringLiteral("<p>&amp;amp; &quot;q&quot;</p>")},
        {QString(), QStringLiteral("<p><br></p>")},  // an empty line keeps its height
        {QStringLiteral("  two  spaces"), QStringLiteral("<p>  two  spaces</p>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const QString page = QString::fromUtf8(htmlPage({c.line, QStringLiteral("end")}, {}));
        EXPECT_TRUE(page.contains(QStringLiteral("<body>\n") + c.paragraph + QStringLiteral("\n<p>end</p>")))
            << page.toStdString();
    }
    const QString page = QString::fromUtf8(htmlPage(
        {}, HtmlPageStyle{QStringLiteral("a<b>&"), QStringLiteral("Odd\" }</style><script>\\")}));
    EXPECT_TRUE(page.contains(QStringLiteral("<title>a&lt;b&gt;&amp;</title>")));
    EXPECT_TRUE(page.contains(QStringLiteral("font-family: \"Odd\\22  }\\3c /style\\3e \\3c script\\3e \\5c \", serif;")))
        << page.toStdString();
    EXPECT_EQ(page.count(QStringLiteral("</style>")), 1);
    EXPECT_FALSE(page.contains(QStringLiteral("<script")));
}

TEST(LegacyExportTest, WritesOneWindows1252BytePerCodeAndCrLfAfterEachLine) {
    struct Case {
        QStringList lines;
        QByteArray expected;
    };
    const Case cases[] = {
        {{}, ""},
        {{QStringLiteral(u"L \u00E7\u20AC"), QString()}, "L \xE7\x80\r\n"},  // U+20AC is code 80
        {{QStringLiteral("a"), QStringLiteral("b")}, "a\r\nb\r\n"},
        {{QStringLiteral(u"\u00FF"), QString(), QStringLiteral("x")}, "\xFF\r\n\r\nx\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join(u'|').toStdString());
        const LegacyExport legacy = legacyCodeBytes(c.lines);
        EXPECT_FALSE(legacy.unwritable.has_value());
        EXPECT_EQ(legacy.bytes, c.expected);
    }
}

TEST(LegacyExportTest, ACharacterWithoutACodeIsReportedAndNothingIsWritten) {
    struct Case {
        QStringList lines;
        int line;
        char32_t codePoint;
    };
    const Case cases[] = {
        {{QStringLiteral("ok"), QStringLiteral(u"ab\u0B15")}, 2, U'\u0B15'},
        {{QStringLiteral(u"x\U0001F600")}, 1, U'\U0001F600'},
    };
    for (const Case& c : cases) {
        const LegacyExport legacy = legacyCodeBytes(c.lines);
        ASSERT_TRUE(legacy.unwritable.has_value());
        EXPECT_EQ(legacy.unwritable->line, c.line);
        EXPECT_EQ(legacy.unwritable->codePoint, c.codePoint);
        EXPECT_TRUE(legacy.bytes.isEmpty());
    }
}

}  // namespace
