// The PDF export: A4 pages, the font embedded, page numbers, and text that pdftotext extracts
// again as the same Unicode Odia.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QTemporaryDir>

#include "EngineText.h"
#include "PdfExport.h"
#include "PdfInspection.h"
#include "TestFiles.h"

namespace {

// Roman lines with conjuncts, prebase vowel signs, reph, flapped letters, signs and Latin text.
const QStringList kRomanLines = {
    QStringLiteral("eThaare lekhantu"),
    QStringLiteral("o.Diaa bhaashaa kRiShNa jagannaatha swaagata"),
    QStringLiteral("rkri krya ke kai ko kau jna ksha khanDa a~Nka ka.n ka: Om"),
    QStringLiteral("pa.Dhibaa ddha nJa kaSta saphTawera sha.nkara |"),
    QString(),
    QStringLiteral("Latin <text> & 2026 stays."),
};

const QString kLatinLine = QStringLiteral("namaskaara {Skill Odisha}, {www.odisha.gov.in} |");

QStringList unicodeOf(const QStringList& roman) {
    static tamberlo::clsOriya converter;
    if (converter.GlyphCount() == 0) converter.init();
    QStringList lines;
    for (const QString& line : roman) lines << toQString(converter.romanToUnicode(toU16View(line)));
    return lines;
}

QStringList longText(int lineCount) {
    QStringList lines;
    for (int i = 0; i < lineCount; ++i) lines << kRomanLines[i % kRomanLines.size()];
    return unicodeOf(lines);
}

TEST(PdfExportTest, WritesA4PagesWithTheFontEmbedded) {
    const PdfDocument pdf = pdfDocument(unicodeOf(kRomanLines), QStringLiteral("notes"), QStringLiteral("Lohit Odia"));
    ASSERT_EQ(pdf.pages, 1);
    EXPECT_TRUE(pdf.bytes.startsWith("%PDF-"));
    EXPECT_EQ(pdfPageCount(pdf.bytes), 1);
    EXPECT_EQ(pdfMediaBoxes(pdf.bytes), QStringList{QStringLiteral("0 0 595 842")});
    // Each font twice: the text layer's, and the drawn glyphs' twin without a character map
    // (Lohit Odia, and the fallback for the Latin line).
    EXPECT_EQ(pdf.bytes.count("/FontFile2"), 4);
    EXPECT_TRUE(pdf.bytes.contains("Lohit-Odia"));
    EXPECT_TRUE(pdf.bytes.contains("TamberloGlyphs"));
    // Glyphs, not outlines: a page of text stays small.
    EXPECT_LT(pdf.bytes.size(), 100000);
    // The twins are gone from the fonts the program offers.
    for (const QString& family : QFontDatabase::families()) EXPECT_FALSE(family.startsWith(QStringLiteral("Tamberlo")));
}

// Text typed in braces is laid out and drawn in the Latin font; without braces the same
// letters are Odia and no Latin font is used.
TEST(PdfExportTest, SetsLatinRunsInTheLatinFont) {
    const PdfDocument latin = pdfDocument(unicodeOf({kLatinLine}), QStringLiteral("t"), QStringLiteral("Lohit Odia"));
    ASSERT_EQ(latin.pages, 1);
    EXPECT_TRUE(latin.bytes.contains("DejaVuSerif"));
    // Lohit Odia and DejaVu Serif, each with its twin, and the page number's fallback font.
    EXPECT_EQ(latin.bytes.count("/FontFile2"), 5);
    const PdfDocument odia = pdfDocument(unicodeOf({QString(kLatinLine).remove(u'{').remove(u'}')}),
                                         QStringLiteral("t"), QStringLiteral("Lohit Odia"));
    ASSERT_EQ(odia.pages, 1);
    EXPECT_FALSE(odia.bytes.contains("DejaVuSerif"));
}

TEST(PdfExportTest, LongTextRunsOnOverNumberedPages) {
    struct Case {
        int lines;
        int minPages;
        int maxPages;
    };
    // About 30 lines of this text fill a page.
    for (const Case c : {Case{0, 1, 1}, Case{20, 1, 1}, Case{200, 5, 12}, Case{500, 12, 30}}) {
        SCOPED_TRACE(c.lines);
        const PdfDocument pdf = pdfDocument(longText(c.lines), QStringLiteral("long"), QStringLiteral("Lohit Odia"));
        EXPECT_GE(pdf.pages, c.minPages);
        EXPECT_LE(pdf.pages, c.maxPages);
        EXPECT_EQ(pdfPageCount(pdf.bytes), pdf.pages);
        EXPECT_EQ(pdfMediaBoxes(pdf.bytes), QStringList(pdf.pages, QStringLiteral("0 0 595 842")));
    }
}

class PdfTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!pdftotextAvailable()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    QTemporaryDir dir;
};

TEST_F(PdfTextTest, TheTextIsExtractedAgainAsTheSameUnicodeOdia) {
    struct Case {
        const char* name;
        QStringList lines;
    };
    const Case cases[] = {
        {"sample", unicodeOf(kRomanLines)},
        {"one long wrapped line", QStringList{unicodeOf(kRomanLines).join(u' ').repeated(6)}},
        {"several pages", longText(120)},
        {"Latin runs", unicodeOf({kLatinLine, QStringLiteral("{Tamberlo} ka {x}")})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PdfDocument pdf = pdfDocument(c.lines, QStringLiteral("t"), QStringLiteral("Lohit Odia"));
        const QString path = dir.filePath(QStringLiteral("t.pdf"));
        ASSERT_TRUE(writeBytes(path, pdf.bytes));
        const std::optional<QStringList> pages = pdfPageTexts(path);
        ASSERT_TRUE(pages.has_value());
        ASSERT_EQ(pages->size(), pdf.pages);
        QString extracted;
        for (int n = 0; n < pages->size(); ++n) {
            EXPECT_TRUE((*pages)[n].trimmed().endsWith(QString::number(n + 1))) << "page number of page " << n + 1;
            extracted += bodyText((*pages)[n], n + 1) + u' ';
        }
        EXPECT_EQ(foldedWhiteSpace(extracted).toStdString(), foldedWhiteSpace(c.lines.join(u'\n')).toStdString());
    }
}

}  // namespace
