// A document apart from its window: its text and lines, the one load sequence for an opened file
// and a restored copy, the modified state it signals, and its rendering options; and the window
// following what its document does.
#include <gtest/gtest.h>

#include <QPlainTextDocumentLayout>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextDocument>

#include "AppFixture.h"
#include "ConvertedText.h"
#include "Document.h"

namespace {

// A document on a text of its own, as a pane would give it.
struct LoneDocument {
    LoneDocument() { input.setDocumentLayout(new QPlainTextDocumentLayout(&input)); }
    QTextDocument input;
    Document document{&input};
};

const FileBinding kBinding{QStringLiteral("lekha.txt"), QStringLiteral("\r\n"), true, FileStamp{}};

}  // namespace

TEST(DocumentTest, LoadAndRestoreReplaceTheTextWithANewHistoryAndBindTheFile) {
    struct Case {
        const char* name;
        bool restore;
    };
    for (const Case& c : {Case{"opened file", false}, Case{"restored copy", true}}) {
        SCOPED_TRACE(c.name);
        LoneDocument d;
        QTextCursor(&d.input).insertText(QStringLiteral("old text"));
        ASSERT_TRUE(d.input.isUndoAvailable());
        QSignalSpy replacing(&d.document, &Document::textReplacing);
        QSignalSpy replaced(&d.document, &Document::textReplaced);
        QSignalSpy marked(&d.document, &Document::modifiedMarked);
        QSignalSpy caption(&d.document, &Document::captionChanged);
        // A lone CR and a line separator stay characters of their lines.
        const QString text = QStringLiteral("ka\rkha\r\nga\u2028gha\r\n");
        if (c.restore) {
            d.document.restore(text, kBinding, QStringLiteral("LEKHA.TXT"));
        } else {
            d.document.load(text, kBinding, QStringLiteral("LEKHA.TXT"));
        }
        EXPECT_EQ(d.document.text(), text);
        EXPECT_EQ(d.document.lines(), (QStringList{QStringLiteral("ka\rkha"), QStringLiteral("ga\u2028gha"), QString()}));
        EXPECT_EQ(d.document.caption(), QStringLiteral("LEKHA.TXT"));
        EXPECT_EQ(caption.count(), 1);
        EXPECT_EQ(d.document.file().path, kBinding.path);
        EXPECT_EQ(d.document.file().lineBreak, kBinding.lineBreak);
        EXPECT_TRUE(d.document.file().utf8);
        EXPECT_FALSE(d.input.isUndoAvailable()) << "undo must not bring the old text back";
        EXPECT_EQ(replacing.count(), 1);
        EXPECT_EQ(replaced.count(), 1);
        // The last mark is the document's state: a file's text is unmodified, a copy's is not.
        ASSERT_FALSE(marked.isEmpty());
        EXPECT_EQ(marked.last().at(0).toBool(), c.restore);
        EXPECT_EQ(d.document.isModified(), c.restore);
    }
}

TEST(DocumentTest, AnEditMarksItModifiedAndUndoBackToTheSavedTextUnmarksIt) {
    LoneDocument d;
    d.document.load(QStringLiteral("ka"), kBinding, QStringLiteral("LEKHA.TXT"));
    QSignalSpy marked(&d.document, &Document::modifiedMarked);
    QTextCursor(&d.input).insertText(QStringLiteral("a"));
    ASSERT_FALSE(marked.isEmpty());
    EXPECT_TRUE(marked.last().at(0).toBool());
    EXPECT_TRUE(d.document.isModified());
    d.input.undo();
    EXPECT_FALSE(marked.last().at(0).toBool());
    EXPECT_FALSE(d.document.isModified());
    EXPECT_EQ(d.document.text(), QStringLiteral("ka"));
}

TEST(DocumentTest, RenderingOptionsAreToldOnlyWhenTheyChange) {
    LoneDocument d;
    QSignalSpy unicode(&d.document, &Document::unicodeOutputChanged);
    QSignalSpy digits(&d.document, &Document::odiaDigitsChanged);
    d.document.setUnicodeOutput(false);
    d.document.setOdiaDigits(false);
    EXPECT_EQ(unicode.count(), 0);
    EXPECT_EQ(digits.count(), 0);
    d.document.setUnicodeOutput(true);
    d.document.setOdiaDigits(true);
    EXPECT_EQ(unicode.count(), 1);
    EXPECT_EQ(digits.count(), 1);
    // The digits are the converter's: what the document renders changes with them.
    EXPECT_EQ(toQString(d.document.converter().romanToUnicode(toU16View(QStringLiteral("12")))),
              QStringLiteral("\u0B67\u0B68"));
}

class DocumentWindowTest : public FirstDocumentFixture {};

TEST_F(DocumentWindowTest, TheWindowShowsWhatItsDocumentLoadsAndHowItIsMarked) {
    d->Text1->setSelection(5, 3);
    d->document().load(QStringLiteral("kathaa\r\nlekhaa"), kBinding, QStringLiteral("LEKHA.TXT"));
    EXPECT_EQ(d->Text1->text(), QStringLiteral("kathaa\r\nlekhaa"));
    EXPECT_EQ(d->txtOutput->text(), convertedOutput(QStringLiteral("kathaa\r\nlekhaa")));
    // As a file opens: the caret at the start, the view at the top, nothing selected.
    EXPECT_EQ(d->Text1->selStart(), 0);
    EXPECT_EQ(d->Text1->selLength(), 0);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("LEKHA.TXT"));
    EXPECT_FALSE(mdi->state().registry.DocumentStates[d->slot()].IsModified);

    d->document().restore(QStringLiteral("ga"), kBinding, QStringLiteral("LEKHA.TXT"));
    EXPECT_EQ(d->txtOutput->text(), convertedOutput(QStringLiteral("ga")));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("LEKHA.TXT*"));
    EXPECT_TRUE(mdi->state().registry.DocumentStates[d->slot()].IsModified);

    // A rendering option set on the document reaches the output pane.
    d->document().setUnicodeOutput(true);
    EXPECT_EQ(d->txtOutput->text(), convertedOutput(QStringLiteral("ga"), true));
}
