// File > Convert Legacy Document in real windows, its dialogs, progress bar and messages answered
// from the script: a .docx or .odt in the legacy font becomes a Unicode copy beside it; Cancel,
// the document itself as the target, and a damaged document all leave nothing written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "AppFixture.h"
#include "DocumentConversion.h"
#include "LexiconJudge.h"
#include "PackageFixtures.h"
#include "TestFiles.h"
#include "WordSuggestionSource.h"

namespace {

const QString kDocxHead = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>");

QString legacyParagraph(const char16_t* roman) {
    return QStringLiteral("<w:p><w:r><w:rPr><w:rFonts w:ascii=\"OR-TTSarala\" w:hAnsi=\"OR-TTSarala\"/><w:b/></w:rPr>"
                          "<w:t>%1</w:t></w:r><w:r><w:t xml:space=\"preserve\"> (English)</w:t></w:r></w:p>")
        .arg(legacyXml(roman));
}

QByteArray docxOf(const QString& paragraphs) {
    return makeZip({{"[Content_Types].xml", "<Types/>"},
                    {"word/document.xml", (kDocxHead + paragraphs + "</w:body></w:document>").toUtf8()}});
}

QByteArray odtOf(const char16_t* roman) {
    const QString content = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
        "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
        "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\"><office:automatic-styles>"
        "<style:style style:name=\"P1\" style:family=\"paragraph\"><style:text-properties fo:font-family=\"OR-TTSarala\"/>"
        "</style:style></office:automatic-styles><office:body><office:text><text:p text:style-name=\"P1\">%1</text:p>"
        "</office:text></office:body></office:document-content>").arg(legacyXml(roman));
    return makeZip({{"mimetype", "application/vnd.oasis.opendocument.text", true}, {"content.xml", content.toUtf8()}});
}

class ConvertDocumentTest : public FirstDocumentFixture {
protected:
    void TearDown() override {
        EXPECT_TRUE(ui.allAnswersUsed());
        FirstDocumentFixture::TearDown();
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // The names in the folder: nothing left over by a run that wrote nothing.
    QStringList folder() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name); }
    QTemporaryDir dir;
};

// From a document window's menu and the main window's: the copy is proposed beside the
// document as NAME-unicode of its type, and holds the Unicode text in the editor's Odia font.
TEST_F(ConvertDocumentTest, ADocumentConvertedIntoACopyBesideIt) {
    struct Case {
        const char* what;
        QAction* item;
        QString document, proposed;
        QByteArray bytes;
    };
    const Case cases[] = {
        {".docx from a document window", d->mnuFileConvertDocument, QStringLiteral("letter.docx"),
         QStringLiteral("letter-unicode.docx"), docxOf(legacyParagraph(u"eThaare lekhantu") + legacyParagraph(u"sundara"))},
        {".odt from the main window", mdi->mnuFileConvertDocument, QStringLiteral("order.ODT"),
         QStringLiteral("order-unicode.odt"), odtOf(u"swaagata")},
    };
    const QString font = mdi->state().OdiaFont;
    ASSERT_FALSE(font.isEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.dialogs.clear();
        ui.messages.clear();
        ui.progresses.clear();
        const QString document = path(c.document);
        ASSERT_TRUE(writeBytes(document, c.bytes));
        ui.answerFile(document);
        ui.answerFile(path(c.proposed));
        ui.answerProgress(false);
        ui.answerMessage(UiServices::Button::Ok);
        c.item->trigger();

        ASSERT_EQ(ui.dialogs.size(), 2u);
        EXPECT_TRUE(ui.dialogs[0].documents && !ui.dialogs[0].save);
        EXPECT_TRUE(ui.dialogs[1].documents && ui.dialogs[1].save);
        EXPECT_EQ(ui.dialogs[1].preset, path(c.proposed));
        ASSERT_EQ(ui.progresses.size(), 1u);
        EXPECT_TRUE(ui.progresses[0].label.contains(c.document)) << ui.progresses[0].label.toStdString();
        EXPECT_EQ(ui.progresses[0].done, kProgressTotal);  // the bar ends full
        EXPECT_EQ(ui.progresses[0].total, kProgressTotal);
        EXPECT_EQ(readBytes(document), c.bytes);  // the document as it was

        const QByteArray copy = readBytes(path(c.proposed));
        ASSERT_TRUE(copy.startsWith("PK"));
        DocumentConversionOptions expectedOptions;
        expectedOptions.unicodeFont = font;
        const DocumentConversionResult expected = convertDocument(c.bytes, expectedOptions);
        ASSERT_TRUE(expected.ok);
        for (const QString& part : {QStringLiteral("word/document.xml"), QStringLiteral("content.xml")}) {
            EXPECT_EQ(packageEntry(copy, part), packageEntry(expected.bytes, part)) << part.toStdString();
        }
        if (QString(c.document).endsWith(u".docx")) {
            EXPECT_EQ(docxTexts(packageEntry(copy, QStringLiteral("word/document.xml"))),
                      (std::vector<PartText>{{unicodeOf(u"eThaare lekhantu"), font},
                                             {QStringLiteral(" (English)"), QString()},
                                             {unicodeOf(u"sundara"), font},
                                             {QStringLiteral(" (English)"), QString()}}));
        } else {
            EXPECT_TRUE(packageEntry(copy, QStringLiteral("content.xml")).contains(unicodeOf(u"swaagata").toUtf8()));
        }
        ASSERT_EQ(ui.messages.size(), 1u);
        const QString& summary = ui.messages[0].text;
        EXPECT_TRUE(summary.startsWith(c.document + " was converted to Unicode Odia in " + c.proposed)) << summary.toStdString();
        EXPECT_TRUE(summary.contains(QStringLiteral("%1 runs converted").arg(expected.report.runs))) << summary.toStdString();
    }
}

// Codes that read two ways are read as the word list says; the places where it cannot tell are
// listed, the first twenty of them, the rest counted.
TEST_F(ConvertDocumentTest, TheWordListChoosesAndTheSummaryListsThePlacesToCheck) {
    // gu.Dika: one reading is a word. The invented sa.Dapu.Di: none is.
    QString paragraphs = legacyParagraph(u"gu.Dika");
    for (int i = 0; i < 23; ++i) paragraphs += legacyParagraph(u"sa.Dapu.Di");
    const QByteArray bytes = docxOf(paragraphs);
    const QString document = path(QStringLiteral("flaps.docx"));
    ASSERT_TRUE(writeBytes(document, bytes));
    ui.answerFile(document);
    ui.answerFile(path(QStringLiteral("flaps-unicode.docx")));
    ui.answerProgress(false);
    ui.answerMessage(UiServices::Button::Ok);
    d->mnuFileConvertDocument->trigger();
    ASSERT_EQ(ui.messages.size(), 1u);
    const QStringList shown = ui.messages[0].text.split(u'\n');

    const std::vector<PartText> texts = docxTexts(packageEntry(readBytes(path(QStringLiteral("flaps-unicode.docx"))),
                                                        QStringLiteral("word/document.xml")));
    ASSERT_EQ(texts.size(), 48u);
    EXPECT_EQ(texts[0].text, unicodeOf(u"gu.Dika"));

    std::string error;
    DocumentConversionOptions judged;
    judged.judge = tamberlo::suggest::lexiconJudgeFromFile(installedLexiconPath(), error);
    ASSERT_TRUE(judged.judge) << error;
    const DocumentConversionResult expected = convertDocument(bytes, judged);
    ASSERT_EQ(expected.report.entries.size(), 23u);  // one unsure word a paragraph, after the first
    const QStringList report = expected.report.summary().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(report.size(), 24);
    ASSERT_TRUE(report[1].startsWith(QStringLiteral("word/document.xml paragraph 2: ambiguous ")));
    ASSERT_TRUE(report[1].endsWith(QStringLiteral("(no reading is a word)"))) << report[1].toStdString();
    EXPECT_EQ(shown.mid(2), report.mid(0, 21) + QStringList{QStringLiteral("... and 3 more places to check.")})
        << ui.messages[0].text.toStdString();
}

// Cancel on the progress bar: nothing is written, an old file of that name stays as it was.
TEST_F(ConvertDocumentTest, CancelWritesNothing) {
    const QString document = path(QStringLiteral("letter.docx"));
    const QString target = path(QStringLiteral("letter-unicode.docx"));
    ASSERT_TRUE(writeBytes(document, docxOf(legacyParagraph(u"eThaare lekhantu"))));
    ASSERT_TRUE(writeBytes(target, "an older copy"));
    ui.answerFile(document);
    ui.answerFile(target);
    ui.answerProgress(true);
    d->mnuFileConvertDocument->trigger();
    ASSERT_EQ(ui.progresses.size(), 1u);
    EXPECT_TRUE(ui.progresses[0].cancelled);
    EXPECT_EQ(readBytes(target), QByteArray("an older copy"));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(folder(), (QStringList{QStringLiteral("letter-unicode.docx"), QStringLiteral("letter.docx")}));
}

// The document is never its own target: not by its name, nor through a link to it.
TEST_F(ConvertDocumentTest, TheDocumentItselfIsRefusedAsTheTarget) {
    const QString document = path(QStringLiteral("letter.docx"));
    const QByteArray bytes = docxOf(legacyParagraph(u"eThaare lekhantu"));
    ASSERT_TRUE(writeBytes(document, bytes));
    const QString link = path(QStringLiteral("link.docx"));
    ASSERT_TRUE(QFile::link(document, link));
    for (const QString& target : {document, link, dir.path() + QStringLiteral("/./letter.docx")}) {
        SCOPED_TRACE(target.toStdString());
        ui.messages.clear();
        ui.answerFile(document);
        ui.answerFile(target);
        ui.answerMessage(UiServices::Button::Ok);
        d->mnuFileConvertDocument->trigger();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("it is the document being converted")))
            << ui.messages[0].text.toStdString();
        EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("Nothing was written")));
        EXPECT_EQ(ui.messages[0].icon, UiServices::Icon::Warning);
        EXPECT_TRUE(ui.progresses.empty());  // refused before any conversion
        EXPECT_EQ(readBytes(document), bytes);
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

// A damaged package, a file that is no document, and a document without legacy text: told,
// and nothing written.
TEST_F(ConvertDocumentTest, ADamagedDocumentIsToldAndNothingWritten) {
    const QByteArray good = docxOf(legacyParagraph(u"eThaare lekhantu"));
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* message;
    };
    const Case cases[] = {
        {"truncated", good.left(good.size() / 2), "Can't convert letter.docx: the package is damaged or truncated"},
        {"text", "eThaare lekhantu\n", "Can't convert letter.docx: the file is not a .docx or .odt document"},
        {"no legacy text", docxOf("<w:p><w:r><w:t>English only</w:t></w:r></w:p>"),
         "letter.docx holds no text set in the legacy font (OR-TTSarala)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.messages.clear();
        const QString document = path(QStringLiteral("letter.docx"));
        ASSERT_TRUE(writeBytes(document, c.bytes));
        ui.answerFile(document);
        ui.answerFile(path(QStringLiteral("letter-unicode.docx")));
        ui.answerProgress(false);
        ui.answerMessage(UiServices::Button::Ok);
        d->mnuFileConvertDocument->trigger();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_TRUE(ui.messages[0].text.startsWith(QString::fromUtf8(c.message))) << ui.messages[0].text.toStdString();
        EXPECT_TRUE(ui.messages[0].text.endsWith(QStringLiteral("Nothing was written.")));
        EXPECT_EQ(folder(), QStringList{QStringLiteral("letter.docx")});
        EXPECT_EQ(readBytes(document), c.bytes);
    }
    // A file that is not there is told before the name of a copy is asked.
    ui.messages.clear();
    ui.answerFile(path(QStringLiteral("missing.docx")));
    ui.answerMessage(UiServices::Button::Ok);
    d->mnuFileConvertDocument->trigger();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Can't open file: ") + path(QStringLiteral("missing.docx")));
}

}  // namespace
