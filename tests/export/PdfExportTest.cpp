// The PDF export: A4 pages, the font embedded, page numbers, and text that pdftotext extracts
// again as the same Unicode Odia.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QTemporaryDir>
#include <vector>

#include "EngineText.h"
#include "OdiaPageLayout.h"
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

// Rows of a page image that hold ink, within columns [left, right), as bands of rows next to
// each other: a band ends at a row without ink.
struct Band {
    int top;
    int bottom;
};

std::vector<Band> inkBands(const QImage& image, int left, int right) {
    std::vector<Band> bands;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        bool ink = false;
        for (int x = std::max(0, left); x < std::min(right, image.width()) && !ink; ++x) ink = qGray(row[x]) < 250;
        if (ink && !inBand) bands.push_back({y, y});
        if (ink) bands.back().bottom = y;
        inBand = ink;
    }
    return bands;
}

class PdfPageImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!pdftoppmAvailable()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    }
    QTemporaryDir dir;
};

// Every line starts with the same letter, whose ink in a narrow strip at the left margin shows
// where each line sits. Each line drawn alone gives the reach of its ink from that letter's top;
// on the page, no line's ink may reach the rows of the next line's.
TEST_F(PdfPageImageTest, LinesAreEvenlySpacedAndTheirInkNeverTouches) {
    const QStringList roman = {QStringLiteral("rtti strii kShmii rddhwa"), QStringLiteral("dRu .Du barShaa nkuu"),
                               QStringLiteral("tiaari rddhwa gaa.n"), QStringLiteral("nkuu sTrii rtti kRuShNa"),
                               QStringLiteral("ghara kaLa")};
    QStringList lines;
    for (const QString& line : unicodeOf(roman)) lines << QStringLiteral("ଗ ") + line;
    lines.insert(2, QStringLiteral("ଗ Latin <text> & Agypq 2026"));
    constexpr int kDpi = 150;
    const int margin = static_cast<int>(20 / 25.4 * kDpi);
    const int letterWidth = kDpi * 14 / 72 / 4;
    const int footerTop = static_cast<int>((297 - 20 - 8) / 25.4 * kDpi);  // the page number's rows
    auto render = [&](const QStringList& text, const QString& name) {
        const PdfDocument pdf = pdfDocument(text, name, QStringLiteral("Lohit Odia"));
        EXPECT_EQ(pdf.pages, 1);
        const QString path = dir.filePath(name + QStringLiteral(".pdf"));
        EXPECT_TRUE(writeBytes(path, pdf.bytes));
        std::optional<QImage> page = renderPdfPage(path, 1, kDpi);
        if (page) *page = page->copy(0, 0, page->width(), footerTop);
        return page;
    };

    // Each line alone: its ink's top and bottom from its first letter's top.
    struct Reach {
        int above;
        int below;
    };
    std::vector<Reach> reach;
    for (int i = 0; i < lines.size(); ++i) {
        const std::optional<QImage> alone = render({lines[i]}, QStringLiteral("line%1").arg(i));
        ASSERT_TRUE(alone.has_value());
        const std::vector<Band> letter = inkBands(*alone, margin, margin + letterWidth);
        const std::vector<Band> ink = inkBands(*alone, 0, alone->width());
        ASSERT_EQ(letter.size(), 1u) << "line " << i;
        ASSERT_FALSE(ink.empty());
        reach.push_back({letter[0].top - ink.front().top, ink.back().bottom - letter[0].top});
    }

    const std::optional<QImage> page = render(lines, QStringLiteral("page"));
    ASSERT_TRUE(page.has_value());
    const std::vector<Band> letters = inkBands(*page, margin, margin + letterWidth);
    ASSERT_EQ(letters.size(), static_cast<std::size_t>(lines.size()));
    // From line to line the same distance, more than the font's size: room for the stacks.
    const int pitch = letters[1].top - letters[0].top;
    EXPECT_GT(pitch, kDpi * 14 / 72);
    for (std::size_t i = 1; i < letters.size(); ++i) {
        EXPECT_NEAR(letters[i].top - letters[i - 1].top, pitch, 1) << "line " << i;
        // A row at least between one line's lowest ink and the next one's highest.
        const int bottom = letters[i - 1].top + reach[i - 1].below;
        const int top = letters[i].top - reach[i].above;
        EXPECT_LT(bottom + 1, top) << "lines " << i - 1 << " and " << i << " touch";
    }
    // Nothing on the page outside the lines' reach.
    const std::vector<Band> all = inkBands(*page, 0, page->width());
    ASSERT_FALSE(all.empty());
    EXPECT_GE(all.front().top, letters.front().top - reach.front().above - 1);
    EXPECT_LE(all.back().bottom, letters.back().top + reach.back().below + 1);
}

TEST(PdfExportTest, PageNumbersInOdiaDigitsWhenAsked) {
    struct Case {
        int page;
        bool odiaDigits;
        QString shown;
    };
    const Case cases[] = {{1, false, QStringLiteral("1")}, {12, false, QStringLiteral("12")},
                          {1, true, QStringLiteral("୧")}, {12, true, QStringLiteral("୧୨")},
                          {305, true, QStringLiteral("୩୦୫")}};
    for (const Case& c : cases) EXPECT_EQ(pageNumberText(c.page, c.odiaDigits), c.shown) << c.page;
}

}  // namespace

TEST_F(PdfTextTest, ThePageNumbersAreOdiaDigitsWithOdiaDigitsOn) {
    const PdfDocument pdf = pdfDocument(longText(120), QStringLiteral("t"), QStringLiteral("Lohit Odia"), true);
    ASSERT_GE(pdf.pages, 3);
    const QString path = dir.filePath(QStringLiteral("digits.pdf"));
    ASSERT_TRUE(writeBytes(path, pdf.bytes));
    const std::optional<QStringList> pages = pdfPageTexts(path);
    ASSERT_TRUE(pages.has_value());
    ASSERT_EQ(pages->size(), pdf.pages);
    for (int n = 0; n < pages->size(); ++n) {
        const QString last = (*pages)[n].trimmed().split(QLatin1Char('\n')).constLast().trimmed();
        EXPECT_EQ(last, pageNumberText(n + 1, true)) << "page " << n + 1;
    }
}
