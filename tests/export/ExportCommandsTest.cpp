// File > Export Odia and File > Print in a real document window, the dialogs answered through
// the scripted UiServices.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "AppFixture.h"
#include "EngineText.h"
#include "ExportFormats.h"
#include "PdfInspection.h"
#include "TestFiles.h"
#include "Windows1252.h"

namespace {

// The text has CR LF breaks as the editor's input holds them, an empty third line, and a last line
// with no break. It also holds '<', '&' and quotes to escape, and "q", which has no Odia letter.
const QString kRoman = QStringLiteral("o.Diaa kRiShNa\r\nke kai ko <b> & \"q\"\r\n\r\njagannaatha");

// The text is split on CR LF only: kRoman gives four lines, the third empty.
QStringList unicodeLinesOf(const QString& roman) {
    static tamberlo::clsOriya converter;
    if (converter.GlyphCount() == 0) converter.init();
    QStringList lines;
    for (const QString& line : roman.split(QStringLiteral("\r\n"))) {
        lines << toQString(converter.romanToUnicode(toU16View(line)));
    }
    return lines;
}

// Gives the expected legacy export: each line's glyphs as Windows-1252 bytes followed by CR LF,
// the last line included, so kRoman gives four CR LFs. EXPECT_TRUE is used because a fatal
// assertion only works in a function returning void.
QByteArray legacyBytesOf(const QString& roman) {
    static tamberlo::clsOriya converter;
    if (converter.GlyphCount() == 0) converter.init();
    QByteArray bytes;
    for (const QString& line : roman.split(QStringLiteral("\r\n"))) {
        std::string codes;
        EXPECT_TRUE(tamberlo::toCp1252(converter.romanToOdia(toU16View(line)), codes));
        bytes += QByteArray::fromStdString(codes) + "\r\n";
    }
    return bytes;
}

class ExportCommandsTest : public FirstDocumentFixture {
protected:
    // Every test starts from the first document holding kRoman.
    void SetUp() override {
        FirstDocumentFixture::SetUp();
        d->Text1->setText(kRoman);
    }
    void TearDown() override {
        // Every dialog answer a test queued must have been taken by the end, so a dialog that
        // never opened fails the test.
        EXPECT_TRUE(ui.allAnswersUsed());
        FirstDocumentFixture::TearDown();
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // The answer is queued before the trigger because the menu item asks for its target while it
    // runs.
    void exportAs(const QString& file, const QString& format) {
        ui.answerExport(UiServices::ExportTarget{file, format});
        d->mnuFileExport->trigger();
    }

    QTemporaryDir dir;
};

TEST_F(ExportCommandsTest, TheMenuItemsAreInTheFileMenu) {
    const QList<QAction*> items = d->mnuFile->actions();
    EXPECT_TRUE(items.contains(d->mnuFileExport));
    EXPECT_TRUE(items.contains(d->mnuFilePrint));
    EXPECT_EQ(d->mnuFileExport->text(), QStringLiteral("&Export Odia..."));
    EXPECT_EQ(d->mnuFilePrint->text(), QStringLiteral("&Print..."));
    EXPECT_EQ(d->mnuFilePrint->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    // Above Exit, below Save As.
    EXPECT_GT(items.indexOf(d->mnuFileExport), items.indexOf(d->mnuFileSaveAs));
    EXPECT_LT(items.indexOf(d->mnuFilePrint), items.indexOf(d->mnuFileExit));
}

TEST_F(ExportCommandsTest, EachTypeWritesItsBytesWhateverTheViewShows) {
    const QStringList unicode = unicodeLinesOf(kRoman);
    const QString caption = d->caption();
    // Both output views are tried. The menu item is triggered only when the view differs, and the
    // assert confirms the switch took effect.
    for (const bool unicodeView : {false, true}) {
        SCOPED_TRACE(unicodeView ? "Unicode view" : "legacy view");
        if (d->document().unicodeOutput() != unicodeView) d->mnuOptionsUnicode->trigger();
        ASSERT_EQ(d->document().unicodeOutput(), unicodeView);

        exportAs(path(QStringLiteral("odia.txt")), QStringLiteral("unicode"));
        // A Unicode export is UTF-8 lines joined by LF with a trailing LF, unlike the input's CR
        // LF.
        EXPECT_EQ(readBytes(path(QStringLiteral("odia.txt"))), (unicode.join(u'\n') + u'\n').toUtf8());

        exportAs(path(QStringLiteral("odia.legacy")), QStringLiteral("legacy"));
        // A legacy export keeps CR LF after every line.
        EXPECT_EQ(readBytes(path(QStringLiteral("odia.legacy"))), legacyBytesOf(kRoman));

        exportAs(path(QStringLiteral("odia.html")), QStringLiteral("html"));
        const QString html = QString::fromUtf8(readBytes(path(QStringLiteral("odia.html"))));
        EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"or\">")));
        // The title is "Untitled" because the document has never been saved.
        EXPECT_TRUE(html.contains(QStringLiteral("<title>Untitled</title>")));
        // "q" has no Odia letter: it stays a Latin letter, set in the Latin font.
        ASSERT_TRUE(unicode[1].endsWith(QStringLiteral("\"q\"")));
        const QString latinQ = QStringLiteral("&quot;<span class=\"latin\" lang=\"en\">q</span>&quot;");
        EXPECT_TRUE(html.contains(QStringLiteral("<p>") + unicode[0] + QStringLiteral("</p>\n<p>") +
                                  unicode[1].chopped(3).toHtmlEscaped() + latinQ +
                                  QStringLiteral("</p>\n<p><br></p>\n<p>") +
                                  unicode[3] + QStringLiteral("</p>")))
            << html.toStdString();

        exportAs(path(QStringLiteral("odia.pdf")), QStringLiteral("pdf"));
        const QByteArray pdf = readBytes(path(QStringLiteral("odia.pdf")));
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        // The short text fits on one page.
        EXPECT_EQ(pdfPageCount(pdf), 1);
        if (pdftotextAvailable()) {
            const std::optional<QStringList> pages = pdfPageTexts(path(QStringLiteral("odia.pdf")));
            ASSERT_TRUE(pages && pages->size() == 1);
            EXPECT_EQ(bodyText(pages->constFirst(), 1), foldedWhiteSpace(unicode.join(u'\n')));
        }
    }
    EXPECT_TRUE(ui.messages.empty());
    // Four exports in each of two views make eight dialogs, each preset with the name "Untitled"
    // plus "-odia".
    EXPECT_EQ(ui.exportPresets, std::vector<QString>(8, QStringLiteral("Untitled-odia")));
    // Exporting is not saving: the document stays as it was.
    EXPECT_TRUE(d->document().file().path.isEmpty());
    EXPECT_EQ(d->caption(), caption);
}

TEST_F(ExportCommandsTest, TheDialogIsPresetWithTheDocumentsNameAndCancelWritesNothing) {
    const QString file = path(QStringLiteral("chapter.one.txt"));
    ASSERT_TRUE(writeBytes(file, "ka"));
    // Opening a file makes a second window. Its preset drops only the last suffix:
    // "chapter.one.txt" gives "chapter.one-odia".
    ui.answerFile(file);
    d->mnuFileOpen->trigger();
    frmNotePad* opened = mdi->activeDocument();
    ASSERT_NE(opened, d);
    // A nullopt answer cancels the dialog, after which the directory must hold only the opened
    // file.
    ui.answerExport(std::nullopt);
    opened->mnuFileExport->trigger();
    EXPECT_EQ(ui.exportPresets, std::vector<QString>{QStringLiteral("chapter.one-odia")});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("chapter.one.txt")});
}

// Export, Enter and Yes to "already exists" must never turn a Roman document into Odia.
TEST_F(ExportCommandsTest, NeverWritesOverAFileOpenAsADocument) {
    const QString own = path(QStringLiteral("notes.txt"));
    const QString other = path(QStringLiteral("other.txt"));
    ASSERT_TRUE(writeBytes(own, "ka"));
    ASSERT_TRUE(writeBytes(other, "kha"));
    // link.txt is a symbolic link to notes.txt, so the refusal must follow the link and not only
    // compare paths.
    ASSERT_TRUE(QFile::link(own, path(QStringLiteral("link.txt"))));
    ui.answerFile(other);
    d->mnuFileOpen->trigger();
    ui.answerFile(own);
    d->mnuFileOpen->trigger();
    frmNotePad* opened = mdi->activeDocument();
    // The three targets are the active window's own file, the file open in the other window, and a
    // link to the own file. Each must be refused with exactly one message, answered with Ok.
    for (const QString& target : {own, other, path(QStringLiteral("link.txt"))}) {
        SCOPED_TRACE(target.toStdString());
        // The messages are cleared each round, so the size check counts only this attempt.
        ui.messages.clear();
        ui.answerMessage(UiServices::Button::Ok);
        ui.answerExport(UiServices::ExportTarget{target, QStringLiteral("unicode")});
        opened->mnuFileExport->trigger();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("Can't export to ") + target));
    }
    EXPECT_EQ(readBytes(own), QByteArray("ka"));
    EXPECT_EQ(readBytes(other), QByteArray("kha"));
    // back() is the preset from the last attempt, made in the window showing notes.txt.
    EXPECT_EQ(ui.exportPresets.back(), QStringLiteral("notes-odia"));
}

TEST_F(ExportCommandsTest, AFailedWriteLeavesTheOldFileAndSaysSo) {
    const QString file = path(QStringLiteral("kept.html"));
    ASSERT_TRUE(writeBytes(file, "old"));
    ASSERT_TRUE(setMode(file, 0444));  // a file without write permission is never replaced
    ui.answerMessage(UiServices::Button::Ok);
    exportAs(file, QStringLiteral("html"));
    ASSERT_EQ(ui.messages.size(), 1u);
    // The message must start with the path followed by a line break; the rest of the text is not
    // checked.
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("Can't write file: ") + file + u'\n'));
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("Tamberlo"));
    EXPECT_EQ(ui.messages[0].icon, UiServices::Icon::Warning);
    EXPECT_EQ(readBytes(file), QByteArray("old"));

    ui.answerMessage(UiServices::Button::Ok);
    // The folder does not exist, so the write fails and a second message appears.
    exportAs(path(QStringLiteral("no/such/folder.pdf")), QStringLiteral("pdf"));
    EXPECT_EQ(ui.messages.size(), 2u);
    // AllEntries with NoDotAndDotDot lists folders as well as files, so a created folder or a
    // leftover temporary file would show here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("kept.html")});
}

TEST_F(ExportCommandsTest, LegacyCodesRefuseACharacterTheFontHasNoCodeFor) {
    d->Text1->setText(QStringLiteral(u"ka\r\nkha \u0B15"));  // Odia typed into the input is copied through
    const QString file = path(QStringLiteral("legacy.txt"));
    ASSERT_TRUE(writeBytes(file, "old"));
    ui.answerMessage(UiServices::Button::Ok);
    exportAs(file, QStringLiteral("legacy"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              QStringLiteral("Line 2 holds the character U+0B15, which has no code in the legacy font. "
                             "Nothing was written; export the text as Unicode instead."));
    // The refused export leaves the old contents in place.
    EXPECT_EQ(readBytes(file), QByteArray("old"));
}

TEST_F(ExportCommandsTest, PrintShowsThePreviewAndPrintsThePagesAsThePdfExportLaysThemOut) {
    QString roman;
    // 150 numbered lines make the text run past two pages, and the numbers keep each line
    // distinct.
    for (int i = 0; i < 150; ++i) roman += QStringLiteral("o.Diaa bhaashaa kRiShNa jagannaatha %1\r\n").arg(i);
    d->Text1->setText(roman);
    exportAs(path(QStringLiteral("export.pdf")), QStringLiteral("pdf"));
    const int exportedPages = pdfPageCount(readBytes(path(QStringLiteral("export.pdf"))));
    ASSERT_GT(exportedPages, 2);

    ui.answerPrint(path(QStringLiteral("printed.pdf")));
    // Ctrl+P sent to the input pane must reach Print through its shortcut.
    key(d->Text1, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(ui.prints.size(), 1u);
    // The preview's page count must equal the exported PDF's, showing that both use one layout.
    EXPECT_EQ(ui.prints[0].previewPages, exportedPages);
    const QByteArray printed = readBytes(path(QStringLiteral("printed.pdf")));
    EXPECT_EQ(pdfPageCount(printed), exportedPages);
    // value(0) gives an empty string when no box was found, so the check fails instead of indexing
    // past the end.
    EXPECT_EQ(pdfMediaBoxes(printed).value(0), QStringLiteral("0 0 595 842"));
    if (pdftotextAvailable()) {
        const std::optional<QStringList> pages = pdfPageTexts(path(QStringLiteral("printed.pdf")));
        ASSERT_TRUE(pages.has_value());
        EXPECT_EQ(pages->size(), exportedPages);
        // The first page must contain the Unicode Odia of the first words of each line.
        EXPECT_TRUE(pages->value(0).contains(unicodeLinesOf(QStringLiteral("o.Diaa bhaashaa")).constFirst()));
    }

    // Closing the preview prints nothing.
    ui.answerPrint(std::nullopt);
    d->mnuFilePrint->trigger();
    ASSERT_EQ(ui.prints.size(), 2u);
    EXPECT_EQ(ui.prints[1].previewPages, exportedPages);
    // When the preview closes without printing, printedTo is left empty.
    EXPECT_TRUE(ui.prints[1].printedTo.isEmpty());
}

}  // namespace

namespace {

// A typed extension that belongs to one type alone decides the type. ".txt" belongs to both text
// types, so there the filter picks, and a PDF or HTML filter falls back to "unicode". A path with
// no extension, or with ".odia", which no type lists, takes the filter's type. ".PDF" matches as
// pdf.
TEST(ExportDialogTest, ATypedExtensionOfOneTypeWinsOverTheTypeInView) {
    const QString text = QStringLiteral("Unicode Text (*.txt)");
    const QString html = QStringLiteral("Web Page (*.html *.htm)");
    const QString pdf = QStringLiteral("PDF Document (*.pdf)");
    const QString legacy = QStringLiteral("Legacy Font Codes (*.txt)");
    struct Case {
        const char* path;
        QString filter;
        const char* expected;
    };
    const Case cases[] = {
        {"/d/a.txt", text, "unicode"},   {"/d/a.txt", legacy, "legacy"},
        {"/d/a.html", html, "html"},         {"/d/a.pdf", pdf, "pdf"},
        {"/d/a.pdf", text, "pdf"},           {"/d/a.PDF", legacy, "pdf"},
        {"/d/a.htm", text, "html"},          {"/d/a.txt", pdf, "unicode"},
        {"/d/a.txt", html, "unicode"},   {"/d/a.odia", legacy, "legacy"},
        {"/d/a.odia", pdf, "pdf"},           {"/d/a", html, "html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.filter.toStdString());
        // Only the id of the chosen format is compared.
        EXPECT_EQ(exportFormatFor(QString::fromLatin1(c.path), c.filter).id, QLatin1String(c.expected));
    }
}

}  // namespace
