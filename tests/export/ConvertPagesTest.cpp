// tamberlo-convert --to html and --to pdf: the same page and the same PDF as the editor's export,
// from the built program run as a user would.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "EngineText.h"
#include "HtmlExport.h"
#include "OdiaPageLayout.h"
#include "PdfInspection.h"
#include "TestFiles.h"
#include "Windows1252.h"

namespace {

// Result of one converter run. The status stays -1 when the process does not finish in time or
// ends abnormally, so a test expecting 0, 1 or 2 fails instead of reading some other code.
struct ProgramRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The program with a clean environment as far as the display goes: no display at all.
ProgramRun convert(const QStringList& args, const QByteArray& input = {}) {
    // The run starts from the system environment so PATH and the rest are kept. Only the three
    // variables that point Qt at a display are removed.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TAMBERLO_CONVERT_PATH), args);
    // The input is written and the write channel closed before waiting. The close gives the
    // program end of file on standard input, so a run reading stdin can finish; with no input it
    // sees an empty stream at once.
    process.write(input);
    process.closeWriteChannel();
    ProgramRun run;
    // The wait lasts at most 120 seconds; on timeout the run comes back with status -1 and empty
    // output and error.
    if (!process.waitForFinished(120000)) return run;
    // A crashed run reports -1 rather than its exit code, which carries no meaning after a crash.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Gives the expected Unicode Odia for each line of Roman text. One converter is shared by every
// call, and init runs only while GlyphCount is 0.
QStringList unicodeLines(const QString& roman) {
    static tamberlo::clsOriya converter;
    if (converter.GlyphCount() == 0) converter.init();
    QStringList lines;
    // Splitting on LF keeps empty lines, and a trailing LF yields a final empty entry: kRoman
    // splits into five entries, the third and the fifth empty.
    for (const QString& line : roman.split(u'\n')) {
        lines << toQString(converter.romanToUnicode(toU16View(line)));
    }
    return lines;
}

// The sample holds '<' and '&', which the page must escape, an empty line between paragraphs and a
// final line break.
const QString kRoman = QStringLiteral("o.Diaa kRiShNa\nke <kai> & ko\n\njagannaatha swaagata\n");

class ConvertPagesTest : public ::testing::Test {
protected:
    // Each test gets its own temporary directory, removed when the fixture is destroyed.
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(ConvertPagesTest, HtmlIsTheEditorsPage) {
    const QString input = path(QStringLiteral("notes.txt"));
    ASSERT_TRUE(writeBytes(input, kRoman.toUtf8()));
    // The expected page comes from the editor's own htmlPage, titled with the input's name without
    // its suffix ("notes.txt" gives "notes").
    const QByteArray expected =
        htmlPage(unicodeLines(kRoman), HtmlPageStyle{QStringLiteral("notes"), QStringLiteral("Lohit Odia")});
    const ProgramRun toStdout = convert({QStringLiteral("--to"), QStringLiteral("html"), input});
    EXPECT_EQ(toStdout.status, 0);
    // A successful conversion writes nothing to standard error.
    EXPECT_EQ(toStdout.err, QByteArray());
    EXPECT_EQ(toStdout.out, expected);

    // CR LF breaks, standard input, and an input in pieces give the same paragraphs.
    QByteArray crlf = kRoman.toUtf8();
    // Every LF becomes CR LF, so each CR LF must count as one break; otherwise a line would keep a
    // CR or an extra empty paragraph would appear.
    crlf.replace("\n", "\r\n");
    // This run checks the "--to=html" spelling and reading from stdin; with no input file the
    // title falls back to "Untitled".
    const ProgramRun fromStdin =
        convert({QStringLiteral("--to=html"), QStringLiteral("-o"), path(QStringLiteral("o.html"))}, crlf);
    EXPECT_EQ(fromStdin.status, 0);
    EXPECT_EQ(readBytes(path(QStringLiteral("o.html"))),
              htmlPage(unicodeLines(kRoman), HtmlPageStyle{QStringLiteral("Untitled"), QStringLiteral("Lohit Odia")}));
}

TEST_F(ConvertPagesTest, EveryInputFormMakesThePageOfItsUnicodeOdia) {
    // Words whose legacy codes say one thing (the flapped letters share theirs with conjuncts).
    const QString roman = QStringLiteral("eThaare lekhantu\nbhaashaa kRiShNa jagannaatha\n");
    const QStringList odia = unicodeLines(roman);
    static tamberlo::clsOriya converter;
    if (converter.GlyphCount() == 0) converter.init();
    // The legacy input is built line by line: each line's legacy glyphs become Windows-1252 bytes
    // followed by LF. The empty entry after the final LF adds nothing, so two lines give exactly
    // two LFs.
    std::string legacy;
    for (const QString& line : roman.split(u'\n')) {
        std::string codes;
        // toCp1252 returns false when a glyph has no byte in that code page, and the test then
        // stops.
        ASSERT_TRUE(tamberlo::toCp1252(converter.romanToOdia(toU16View(line)), codes));
        legacy += codes + (line.isEmpty() ? "" : "\n");
    }
    struct Case {
        const char* from;
        QByteArray input;
    };
    // Three encodings of the same words go to stdin, each named by --from, and every one must give
    // the identical page.
    const Case cases[] = {
        {"roman", roman.toUtf8()},
        {"unicode", odia.join(u'\n').toUtf8()},
        {"legacy", QByteArray::fromStdString(legacy)},
    };
    // The title is "Untitled" because every case reads standard input.
    const QByteArray expected = htmlPage(odia, HtmlPageStyle{QStringLiteral("Untitled"), QStringLiteral("Lohit Odia")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        const ProgramRun run =
            convert({QStringLiteral("--from"), QString::fromLatin1(c.from), QStringLiteral("--to"), QStringLiteral("html")},
                    c.input);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        // The pages are compared as strings, so a failure prints readable text instead of raw
        // bytes.
        EXPECT_EQ(QString::fromUtf8(run.out).toStdString(), QString::fromUtf8(expected).toStdString());
    }
}

TEST_F(ConvertPagesTest, PdfIsWrittenWithoutADisplayAndItsTextExtractsAgain) {
    const QString input = path(QStringLiteral("notes.txt"));
    QString roman;
    // Eighty copies of the sample make the text long enough for more than three pages.
    for (int i = 0; i < 80; ++i) roman += kRoman;
    ASSERT_TRUE(writeBytes(input, roman.toUtf8()));
    const QString pdfPath = path(QStringLiteral("notes.pdf"));
    const ProgramRun run = convert({QStringLiteral("--to"), QStringLiteral("pdf"), QStringLiteral("-o"), pdfPath, input});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, QByteArray());
    // With -o the PDF goes to the file and nothing goes to stdout.
    EXPECT_EQ(run.out, QByteArray());
    const QByteArray pdf = readBytes(pdfPath);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    const int pages = pdfPageCount(pdf);
    EXPECT_GT(pages, 3);
    // There must be one media box per page, all the same.
    EXPECT_EQ(pdfMediaBoxes(pdf), QStringList(pages, QStringLiteral("0 0 595 842")));
    // The font must be embedded in the file as a TrueType font program.
    EXPECT_TRUE(pdf.contains("/FontFile2"));
    // The checks above need no outside tool. Only text extraction needs pdftotext, so the skip
    // comes after them.
    if (!pdftotextAvailable()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::optional<QStringList> texts = pdfPageTexts(pdfPath);
    ASSERT_TRUE(texts.has_value());
    ASSERT_EQ(texts->size(), pages);
    QString extracted;
    // Each page's text goes to bodyText with its 1-based number, and the pages are joined with a
    // space. Both sides then pass through foldedWhiteSpace.
    for (int n = 0; n < pages; ++n) extracted += bodyText((*texts)[n], n + 1) + u' ';
    EXPECT_EQ(foldedWhiteSpace(extracted), foldedWhiteSpace(unicodeLines(roman).join(u'\n')));
}

TEST_F(ConvertPagesTest, PdfPageNumbersFollowTheDigitsOfTheText) {
    if (!pdftotextAvailable()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString input = path(QStringLiteral("long.txt"));
    QString roman;
    for (int i = 0; i < 80; ++i) roman += kRoman;
    ASSERT_TRUE(writeBytes(input, roman.toUtf8()));
    // The same input is converted twice into the same path, first with the default digits and then
    // with --odia-digits prepended; the second PDF replaces the first.
    for (const bool odiaDigits : {false, true}) {
        SCOPED_TRACE(odiaDigits);
        const QString pdfPath = path(QStringLiteral("numbered.pdf"));
        QStringList args{QStringLiteral("--to"), QStringLiteral("pdf"), QStringLiteral("-o"), pdfPath, input};
        if (odiaDigits) args.prepend(QStringLiteral("--odia-digits"));
        const ProgramRun run = convert(args);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const std::optional<QStringList> texts = pdfPageTexts(pdfPath);
        ASSERT_TRUE(texts.has_value());
        ASSERT_GT(texts->size(), 1);
        for (int n = 0; n < texts->size(); ++n) {
            // Trimming first drops the trailing line breaks and form feed, so the last line is the
            // page's final printed line, taken as its number.
            const QString last = (*texts)[n].trimmed().split(QLatin1Char('\n')).constLast().trimmed();
            // Pages are numbered from 1, hence n + 1.
            EXPECT_EQ(last, pageNumberText(n + 1, odiaDigits)) << "page " << n + 1;
        }
    }
}

TEST_F(ConvertPagesTest, AFailedRunLeavesTheOldPdf) {
    const QString pdfPath = path(QStringLiteral("old.pdf"));
    // The file is given old contents first, so the check can show that a failed run leaves them
    // untouched.
    ASSERT_TRUE(writeBytes(pdfPath, "old"));
    const ProgramRun run = convert({QStringLiteral("--to"), QStringLiteral("pdf"), QStringLiteral("-o"), pdfPath,
                             path(QStringLiteral("missing.txt"))});
    // A missing input file gives status 1 and a message naming the file.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("missing.txt")) << run.err.toStdString();
    EXPECT_EQ(readBytes(pdfPath), QByteArray("old"));

    // A PDF request without -o is a usage error with status 2, and nothing is written to stdout.
    const ProgramRun noOutput = convert({QStringLiteral("--to"), QStringLiteral("pdf")}, "ka\n");
    EXPECT_EQ(noOutput.status, 2);
    EXPECT_TRUE(noOutput.err.startsWith("tamberlo-convert: --to pdf needs an output file (-o OUTPUT)\n"));
    EXPECT_EQ(noOutput.out, QByteArray());
}

}  // namespace
