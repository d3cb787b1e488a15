// The bytes of the text exports: Unicode text, the HTML page and the legacy codes.
#include <gtest/gtest.h>

#include "HtmlExport.h"
#include "LegacyExport.h"
#include "UnicodeTextExport.h"

namespace {

// Odia only, so no Latin span is expected around it in the HTML cases.
const QString kOdia = QStringLiteral(u"ଓଡ଼ିଆ କୃଷ୍ଣ");
// The tag the HTML export opens before a Latin run; cases write it as %1 and substitute it before
// comparing.
const QString kLatinSpan = QStringLiteral("<span class=\"latin\" lang=\"en\">");

TEST(UnicodeTextExportTest, WritesUtf8LinesEndedByLineFeedWithoutByteOrderMark) {
    struct Case {
        QStringList lines;
        QByteArray expected;
    };
    // A single trailing empty string stands for a final line break and adds nothing: {"a", ""}
    // gives "a\n", while {"a", "", ""} gives "a\n\n" and {""} alone gives no bytes.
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
    // HtmlPageStyle is given the title first, then the font family, as the checks below read them.
    const QString page = QString::fromUtf8(htmlPage({kOdia, QStringLiteral("two")},
                                                    HtmlPageStyle{QStringLiteral("notes"), QStringLiteral("Lohit Odia")}));
    EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE html>\n<html lang=\"or\">\n<head>\n<meta charset=\"utf-8\">\n")))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("<title>notes</title>")));
    EXPECT_TRUE(page.contains(QStringLiteral("font-family: \"Lohit Odia\", serif;")));
    // "two" has Latin letters, so it gets the span; the Odia line does not.
    EXPECT_TRUE(page.contains(QStringLiteral("<body>\n<p>") + kOdia +
                              QStringLiteral("</p>\n<p><span class=\"latin\" lang=\"en\">two</span></p>\n</body>")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("</html>\n")));
    // A default style must not add a byte order mark either.
    EXPECT_FALSE(htmlPage({kOdia}, {}).startsWith("\xEF\xBB\xBF"));
}

TEST(HtmlExportTest, EscapesMarkupInTheTextTheTitleAndTheFontName) {
    struct Case {
        QString line;
        QString paragraph;
    };
    // The span opens at the first Latin letter and closes after the last, even inside escaped
    // markup. In "</p><script>x</script>" it opens before "p" and closes after the final "t",
    // leaving "&lt;/" before it and "&gt;" after it. A line without letters, "<>&\"  1", gets no
    // span, and an empty line gets a <br>.
    const Case cases[] = {
        {QStringLiteral("a<b & c>d"), QStringLiteral("<p>%1a&lt;b &amp; c&gt;d</span></p>")},
        {QStringLiteral("</p><script>x</script>"),
         QStringLiteral("<p>&lt;/%1p&gt;&lt;script&gt;x&lt;/script</span>&gt;</p>")},
        {QStringLiteral("&amp; \"q\""), QStringLiteral("<p>&amp;%1amp; &quot;q</span>&quot;</p>")},
        {QString(), QStringLiteral("<p><br></p>")},  // an empty line keeps its height
        {QStringLiteral("  two  spaces"), QStringLiteral("<p>  %1two  spaces</span></p>")},
        {QStringLiteral("<>&\"  1"), QStringLiteral("<p>&lt;&gt;&amp;&quot;  1</p>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // An Odia line follows each case, so the match also checks where the case's paragraph ends
        // and the next begins.
        const QString page = QString::fromUtf8(htmlPage({c.line, QStringLiteral("\u0B15")}, {}));
        const QString paragraph = QString(c.paragraph).replace(QStringLiteral("%1"), kLatinSpan);
        EXPECT_TRUE(page.contains(QStringLiteral("<body>\n") + paragraph + QStringLiteral("\n<p>\u0B15</p>")))
            << page.toStdString();
    }
    // The title is escaped as HTML. The font name is escaped as CSS hex escapes, each followed by
    // a space (\22 for the quote, \3c, \3e, \5c), so it can close neither the string nor the style
    // element. That is why only one "</style>" and no "<script" may appear.
    const QString page = QString::fromUtf8(htmlPage(
        {}, HtmlPageStyle{QStringLiteral("a<b>&"), QStringLiteral("Odd\" }</style><script>\\")}));
    EXPECT_TRUE(page.contains(QStringLiteral("<title>a&lt;b&gt;&amp;</title>")));
    EXPECT_TRUE(page.contains(QStringLiteral("font-family: \"Odd\\22  }\\3c /style\\3e \\3c script\\3e \\5c \", serif;")))
        << page.toStdString();
    EXPECT_EQ(page.count(QStringLiteral("</style>")), 1);
    EXPECT_FALSE(page.contains(QStringLiteral("<script")));
}

// Latin text typed in braces comes out in a span of the Latin font; the Odia around it, and
// punctuation and digits beside the Odia, stay in the page's font.
TEST(HtmlExportTest, SetsLatinRunsInALatinFont) {
    struct Case {
        QString line;
        QString paragraph;
    };
    // Odia digits and punctuation alone stay unspanned. In "(Tamberlo) 2026 <b> ଓ" the span runs
    // from "T" to "b", taking ") 2026 &lt;" inside it and leaving "(" and "&gt;" outside.
    const Case cases[] = {
        {QStringLiteral(u"ଗ୍ରାମ, ୧୨ ।"), QStringLiteral(u"<p>ଗ୍ରାମ, ୧୨ ।</p>")},
        {QStringLiteral(u"ନମସ୍କାର Skill Odisha ଟିମ୍"),
         QStringLiteral(u"<p>ନମସ୍କାର %1Skill Odisha</span> ଟିମ୍</p>")},
        {QStringLiteral(u"ୱେବସାଇଟ: www.odisha.gov.in।"),
         QStringLiteral(u"<p>ୱେବସାଇଟ: %1www.odisha.gov.in</span>।</p>")},
        {QStringLiteral(u"(Tamberlo) 2026 <b> ଓ"), QStringLiteral(u"<p>(%1Tamberlo) 2026 &lt;b</span>&gt; ଓ</p>")},
        {QStringLiteral(u"café ତ"), QStringLiteral(u"<p>%1café</span> ତ</p>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const QString page = QString::fromUtf8(htmlPage({c.line}, {}));
        EXPECT_TRUE(page.contains(QStringLiteral("<body>\n") + QString(c.paragraph).replace(QStringLiteral("%1"), kLatinSpan) +
                                  QStringLiteral("\n</body>")))
            << page.toStdString();
    }
    // The Latin class's font rule is written even for a page with no lines.
    const QString page = QString::fromUtf8(htmlPage({}, {}));
    EXPECT_TRUE(page.contains(QStringLiteral(".latin { font-family: \"DejaVu Serif\", serif; }"))) << page.toStdString();
}

TEST(LegacyExportTest, WritesOneWindows1252BytePerCodeAndCrLfAfterEachLine) {
    struct Case {
        QStringList lines;
        QByteArray expected;
    };
    // One byte per character by its Windows-1252 code: U+00E7 is E7, U+20AC is 80. The trailing
    // empty line adds nothing, while an empty line between others keeps its CRLF.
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
    // The line number counts from 1. A character beyond the BMP is reported as one code point, not
    // as a surrogate.
    const Case cases[] = {
        {{QStringLiteral("ok"), QStringLiteral(u"ab\u0B15")}, 2, U'\u0B15'},
        {{QStringLiteral(u"x\U0001F600")}, 1, U'\U0001F600'},
    };
    for (const Case& c : cases) {
        const LegacyExport legacy = legacyCodeBytes(c.lines);
        ASSERT_TRUE(legacy.unwritable.has_value());
        EXPECT_EQ(legacy.unwritable->line, c.line);
        EXPECT_EQ(legacy.unwritable->codePoint, c.codePoint);
        // No partial output: the bytes are empty whenever a character is reported.
        EXPECT_TRUE(legacy.bytes.isEmpty());
    }
}

}  // namespace
