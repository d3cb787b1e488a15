/*
 * Checks end to end that a converted .docx opens in an actual word processor: a minimal package
 * with two legacy-font paragraphs is converted, written to a temporary directory and turned into
 * UTF-8 text by headless LibreOffice. Each output line must be the Unicode of its Roman line
 * followed by the untouched " ok" run. The test is skipped when soffice is not on the PATH.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "DocumentConversion.h"
#include "PackageFixtures.h"

namespace {

// A real word processor opens the converted document: LibreOffice, headless, turns it into
// plain text, which holds the Unicode Odia. Skipped where LibreOffice is not installed.
TEST(WordProcessorTest, LibreOfficeReadsTheConvertedText) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    const QString lines[] = {QStringLiteral("eThaare lekhantu"), QStringLiteral("ka kemita swaagata")};
    QString body;
    for (const QString& roman : lines) {
        const std::u16string r = roman.toStdU16String();
        // The first run is bold and set in the legacy font for both ascii and hAnsi. The second
        // run is plain and keeps its leading space through xml:space, so each expected line is the
        // Unicode text plus " ok".
        body += "<w:p><w:r><w:rPr><w:rFonts w:ascii=\"OR-TTSarala\" w:hAnsi=\"OR-TTSarala\"/><w:b/></w:rPr><w:t>" +
                legacyXml(r.c_str()) + "</w:t></w:r><w:r><w:t xml:space=\"preserve\"> ok</w:t></w:r></w:p>";
    }
    const QByteArray document =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document "
        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
        body.toUtf8() + "</w:body></w:document>";
    // Just enough package structure for the file to open: content types for rels and xml plus the
    // main document override, and a root relationship pointing at word/document.xml.
    const QByteArray types =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/><Override PartName=\"/word/document.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>";
    const QByteArray rels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
        "Target=\"word/document.xml\"/></Relationships>";
    const DocumentConversionResult r =
        convertDocument(makeZip({{"[Content_Types].xml", types}, {"_rels/.rels", rels}, {"word/document.xml", document}}), {});
    ASSERT_TRUE(r.ok) << r.error.toStdString();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile out(dir.filePath("letter-unicode.docx"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(r.bytes);
    out.close();
    QProcess office;
    office.setWorkingDirectory(dir.path());
    // A profile inside the temporary directory keeps LibreOffice away from the user's own profile
    // and any instance running on it. The text filter writes UTF-8 to a file named after the
    // input.
    office.start(soffice, {"-env:UserInstallation=file://" + dir.filePath("profile"), "--headless", "--convert-to",
                           "txt:Text (encoded):UTF8", "--outdir", dir.path(), out.fileName()});
    // Allows 110 seconds, as a first start with a fresh profile can be slow.
    ASSERT_TRUE(office.waitForFinished(110000)) << "LibreOffice did not finish";
    QFile text(dir.filePath("letter-unicode.txt"));
    // When no text file appears, LibreOffice's standard error is shown as the reason.
    ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << office.readAllStandardError().toStdString();
    QString got = QString::fromUtf8(text.readAll());
    // A byte order mark, if written at the start, would otherwise become part of the first line.
    got.remove(QChar(0xFEFF));
    QStringList expected;
    for (const QString& roman : lines) expected << unicodeOf(roman.toStdU16String().c_str()) + " ok";
    // Splitting on CRLF or LF and skipping empty pieces makes the comparison independent of the
    // platform's line ending and of a trailing newline.
    EXPECT_EQ(got.split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts), expected);
}

}  // namespace
