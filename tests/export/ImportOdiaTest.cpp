// Edit > Paste Odia as Roman and File > Import Odia Text in real windows: existing Unicode Odia
// and legacy-coded text become Roman input whose output is the same Odia again.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include "AppFixture.h"
#include "EngineText.h"
#include "LegacyToUnicode.h"
#include "OdiaImport.h"
#include "TestFiles.h"
#include "UnicodeToRoman.h"
#include "Windows1252.h"

namespace {

// One converter is shared by every helper below and loaded on first use.
tamberlo::clsOriya& engine() {
    static tamberlo::clsOriya converter;
    if (converter.GlyphCount() == 0) converter.init();
    return converter;
}

QString unicodeOf(const QString& roman) { return toQString(engine().romanToUnicode(toU16View(roman))); }
QString legacyOf(const QString& roman) { return toQString(engine().romanToOdia(toU16View(roman))); }

// Each line of a window's input in Unicode Odia, in the form the round trip is compared in.
QStringList comparableOutput(frmNotePad* d) {
    QStringList lines;
    // Each Roman line is converted to Unicode and then passed through comparableOdia, so both
    // sides of a round trip are compared in the same form.
    for (const QString& line : d->Text1->text().split(QStringLiteral("\r\n"))) {
        lines << toQString(tamberlo::comparableOdia(toU16View(unicodeOf(line))));
    }
    return lines;
}

// The same comparableOdia step is applied to lines that are already Odia, the expected side of a
// comparison.
QStringList comparable(const QStringList& odia) {
    QStringList lines;
    for (const QString& line : odia) lines << toQString(tamberlo::comparableOdia(toU16View(line)));
    return lines;
}

// kUnambiguousLegacyLines below drops "o.Diaa" from the second line and "pa.Dhibaa" from the
// third.
const QStringList kRomanLines = {
    QStringLiteral("eThaare lekhantu"),
    QStringLiteral("o.Diaa bhaashaa kRiShNa jagannaatha swaagata"),
    QStringLiteral("ke kai ko khanDa a~Nka ka.n pa.Dhibaa ddha kaSta |"),
};

// The same words without the flapped letters, whose legacy codes other conjuncts share: legacy
// codes read back to the same Odia only where they say one thing.
const QStringList kUnambiguousLegacyLines = {
    QStringLiteral("eThaare lekhantu"),
    QStringLiteral("bhaashaa kRiShNa jagannaatha swaagata"),
    QStringLiteral("ke kai ko khanDa a~Nka ka.n ddha kaSta |"),
};

// The default argument gives the Unicode of kRomanLines.
QStringList unicodeLines(const QStringList& roman = kRomanLines) {
    QStringList lines;
    for (const QString& r : roman) lines << unicodeOf(r);
    return lines;
}

// Gives the legacy glyph strings, not yet bytes, of the unambiguous lines only.
QStringList legacyLines() {
    QStringList lines;
    for (const QString& r : kUnambiguousLegacyLines) lines << legacyOf(r);
    return lines;
}

class PasteOdiaTest : public FirstDocumentFixture {
protected:
    static QClipboard* clipboard() { return QGuiApplication::clipboard(); }
};

TEST_F(PasteOdiaTest, TheMenuItemFollowsPaste) {
    const QList<QAction*> items = d->mnuEdit->actions();
    // Paste Odia as Roman must sit directly after Paste.
    EXPECT_EQ(items.indexOf(d->mnuEditPasteRoman), items.indexOf(d->mnuEditPaste) + 1);
    EXPECT_EQ(d->mnuEditPasteRoman->text(), QStringLiteral("Paste Odia as &Roman"));
    EXPECT_EQ(d->mnuEditPasteRoman->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
}

TEST_F(PasteOdiaTest, UnicodeAndLegacyCodedTextPasteAsRomanThatShowsTheSameOdia) {
    struct Case {
        const char* name;
        QString clipboard;
        QStringList odia;
    };
    // Legacy clipboard text reads back as the Unicode of the unambiguous lines, not of
    // kRomanLines.
    const QStringList fromLegacy = unicodeLines(kUnambiguousLegacyLines);
    // Text broken by LF, by CR LF or by bare CR must all split into the same lines.
    const Case cases[] = {
        {"Unicode, LF", unicodeLines().join(u'\n'), unicodeLines()},
        {"Unicode, CR LF", unicodeLines().join(QStringLiteral("\r\n")), unicodeLines()},
        {"legacy codes", legacyLines().join(u'\n'), fromLegacy},
        {"legacy codes, CR", legacyLines().join(u'\r'), fromLegacy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The input is emptied each round, so each paste is judged alone.
        d->Text1->setText(QString());
        clipboard()->setText(c.clipboard);
        d->Text1->setFocus();
        key(d->Text1, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(comparableOutput(d), comparable(c.odia));
        // The pasted input must hold only Roman, with no Unicode Odia copied through.
        EXPECT_FALSE(holdsUnicodeOdia(d->Text1->text())) << d->Text1->text().toStdString();
        EXPECT_EQ(clipboard()->text(), c.clipboard);  // the clipboard keeps its text
    }
}

TEST_F(PasteOdiaTest, ThePasteGoesToTheCaretOfTheInputPaneReplacingTheSelection) {
    const QString odia = unicodeOf(QStringLiteral("o.Diaa"));
    clipboard()->setText(odia);
    d->Text1->setText(QStringLiteral("ka kha ga"));
    d->Text1->setSelection(3, 3);  // "kha"
    d->mnuEditPasteRoman->trigger();
    const QStringList parts = d->Text1->text().split(u' ');
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0], QStringLiteral("ka"));
    EXPECT_EQ(parts[2], QStringLiteral("ga"));
    EXPECT_EQ(unicodeOf(parts[1]), odia);
    // The caret ends right after the pasted Roman: 3 plus its length.
    EXPECT_EQ(d->Text1->selStart(), 3 + parts[1].size());
    // The output pane shows the legacy codes of the whole input, with a leading space and a CR LF
    // after the single line.
    EXPECT_EQ(d->txtOutput->text(), QStringLiteral(" ") + legacyOf(d->Text1->text()) + QStringLiteral("\r\n"));

    // With the focus in the output pane the input still receives it.
    d->Text1->setSelStart(0);
    d->txtOutput->setFocus();
    key(d->txtOutput, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(d->Text1->text().endsWith(QStringLiteral("ka ") + parts[1] + QStringLiteral(" ga")));
    EXPECT_EQ(unicodeOf(d->Text1->text()), odia + unicodeOf(d->Text1->text().mid(parts[1].size())));

    // An empty clipboard changes nothing.
    const QString before = d->Text1->text();
    // Clearing the clipboard leaves the command nothing to paste.
    clipboard()->clear();
    d->mnuEditPasteRoman->trigger();
    EXPECT_EQ(d->Text1->text(), before);
}

class ImportOdiaTest : public FirstDocumentFixture {
protected:
    // Every dialog answer a test queued must have been taken by the end.
    void TearDown() override {
        EXPECT_TRUE(ui.allAnswersUsed());
        FirstDocumentFixture::TearDown();
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(ImportOdiaTest, AUnicodeOrLegacyFileOpensAsANewUntitledDocumentOfRomanInput) {
    std::string legacy;
    // The legacy glyph lines are joined with CR LF and given a final CR LF, then turned into
    // Windows-1252 bytes, as a legacy file would hold them.
    const QString legacyText = legacyLines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    ASSERT_TRUE(tamberlo::toCp1252(toU16View(legacyText), legacy));
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList odia;
    };
    // The three files are UTF-8 with LF and a trailing break, UTF-8 with a byte order mark and no
    // trailing break, and Windows-1252 bytes with CR LF.
    const Case cases[] = {
        {"UTF-8, LF", (unicodeLines().join(u'\n') + u'\n').toUtf8(), unicodeLines()},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" + unicodeLines().join(u'\n').toUtf8(), unicodeLines()},
        {"Windows-1252 legacy codes, CR LF", QByteArray::fromStdString(legacy), unicodeLines(kUnambiguousLegacyLines)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("odia.txt"));
        ASSERT_TRUE(writeBytes(file, c.bytes));
        // Each import must raise the registry's upperBound by exactly one, for one new window per
        // file.
        const int slotsBefore = mdi->state().registry.upperBound();
        ui.answerFile(file);
        d->mnuFileImport->trigger();
        frmNotePad* imported = mdi->activeDocument();
        ASSERT_NE(imported, d);
        EXPECT_EQ(mdi->state().registry.upperBound(), slotsBefore + 1);
        // The new document has no file path and is marked modified, so it is not tied to the file
        // it was read from.
        EXPECT_TRUE(imported->caption().startsWith(QStringLiteral("Untitled:")));
        EXPECT_TRUE(imported->document().file().path.isEmpty());
        EXPECT_TRUE(mdi->state().registry.DocumentStates[imported->slot()].IsModified);
        QStringList shown = comparableOutput(imported);
        if (shown.constLast().isEmpty()) shown.removeLast();  // the file's final line break
        EXPECT_EQ(shown, comparable(c.odia));
        EXPECT_FALSE(holdsUnicodeOdia(imported->Text1->text()));
        // The output pane shows it in the view chosen, here the legacy codes.
        EXPECT_TRUE(imported->txtOutput->text().startsWith(QStringLiteral(" ") + legacyLines()[0] +
                                                           QStringLiteral("\r\n")));
    }
    // There is one file dialog per case, three in all, and the first is an open dialog, not a save
    // dialog.
    EXPECT_EQ(ui.dialogs.size(), 3u);
    EXPECT_FALSE(ui.dialogs[0].save);
}

// Legacy code 6C is ଡ଼ or the conjunct କ୍ଷ: the reading that makes a word of the word list is
// taken, and the words where no reading or several are words are listed for the user to check.
TEST_F(ImportOdiaTest, CodesThatReadTwoWaysAreReadAsTheWordListSays) {
    const QString legacy = legacyOf(QStringLiteral("gu.Dika")) + QStringLiteral("\r\n") +
                           legacyOf(QStringLiteral("ka sa.Dapu.Di kha"));
    std::string bytes;
    ASSERT_TRUE(tamberlo::toCp1252(toU16View(legacy), bytes));
    const QString file = path(QStringLiteral("flaps.txt"));
    ASSERT_TRUE(writeBytes(file, QByteArray::fromStdString(bytes)));
    ui.answerFile(file);
    // Ok is queued for the message that lists the unsettled words.
    ui.answerMessage(UiServices::Button::Ok);
    d->mnuFileImport->trigger();
    frmNotePad* imported = mdi->activeDocument();
    ASSERT_NE(imported, d);
    const QStringList shown = comparableOutput(imported);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], comparable({unicodeOf(QStringLiteral("gu.Dika"))})[0]);
    // An invented word: none of its readings is a word, so the codes' plain reading stays.
    const QString plain = toQString(tamberlo::legacyToUnicode(engine(), toU16View(legacyOf(QStringLiteral("sa.Dapu.Di")))));
    EXPECT_EQ(shown[1], comparable({unicodeOf(QStringLiteral("ka ")) + plain + unicodeOf(QStringLiteral(" kha"))})[0]);

    ASSERT_EQ(ui.messages.size(), 1u);
    const QString& text = ui.messages[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("flaps.txt holds words whose legacy codes read two ways"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n\nline 2: ") + plain + QStringLiteral(" (no reading is a word)")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("line 1"))) << text.toStdString();
    EXPECT_EQ(ui.messages[0].icon, UiServices::Icon::None);
}

// Without a word list the codes keep their plain reading and the import says nothing more than
// the start-up message about the missing list.
TEST_F(ImportOdiaTest, WithoutAWordListTheCodesKeepTheirPlainReading) {
    // mdi.reset() destroys the fixture's window set before a new one is built from a word-list
    // path that does not exist in the directory.
    mdi.reset();
    ui.answerMessage(UiServices::Button::Ok);
    mdi = std::make_unique<frmMDI>(ui, dir.filePath(QStringLiteral("missing.lex")).toStdString());
    mdi->startUp();
    // The start-up message does not appear at once, so the test waits up to ten seconds for it.
    // The list is then cleared so the final check sees only what the import shows.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !ui.messages.empty(); }, 10000));
    ui.messages.clear();
    std::string bytes;
    ASSERT_TRUE(tamberlo::toCp1252(toU16View(legacyOf(QStringLiteral("gu.Dika"))), bytes));
    const QString file = path(QStringLiteral("flap.txt"));
    ASSERT_TRUE(writeBytes(file, QByteArray::fromStdString(bytes)));
    ui.answerFile(file);
    // The import is triggered from doc(1) of the rebuilt window set.
    doc(1)->mnuFileImport->trigger();
    frmNotePad* imported = mdi->activeDocument();
    ASSERT_NE(imported, doc(1));
    const QString plain = toQString(tamberlo::legacyToUnicode(engine(), toU16View(legacyOf(QStringLiteral("gu.Dika")))));
    // The plain reading must differ from the correct one, or the comparison below would prove
    // nothing.
    EXPECT_NE(plain, unicodeOf(QStringLiteral("gu.Dika")));
    EXPECT_EQ(comparableOutput(imported), comparable({plain}));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ImportOdiaTest, NothingOpensWhenTheFileCannotBeReadOrTheDialogIsCancelled) {
    const int slotsBefore = mdi->state().registry.upperBound();
    // A cancelled dialog opens nothing and shows no message, which is why only two messages are
    // counted below.
    ui.answerFile(std::nullopt);
    d->mnuFileImport->trigger();
    const QString missing = path(QStringLiteral("missing.txt"));
    ui.answerFile(missing);
    ui.answerMessage(UiServices::Button::Ok);
    d->mnuFileImport->trigger();
    const QString large = path(QStringLiteral("large.txt"));
    // A file of 65001 bytes is refused with the "too large" message.
    ASSERT_TRUE(writeBytes(large, QByteArray(65001, 'k')));
    ui.answerFile(large);
    ui.answerMessage(UiServices::Button::Ok);
    d->mnuFileImport->trigger();
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Can't open file: ") + missing);
    EXPECT_EQ(ui.messages[1].text, QStringLiteral("The file is too large to open."));
    // After all three attempts no slot has been added and the active document is unchanged.
    EXPECT_EQ(mdi->state().registry.upperBound(), slotsBefore);
    EXPECT_EQ(mdi->activeDocument(), d);
}

// A named pipe would wait for a writer for ever, and /dev/zero never ends: neither is read.
TEST_F(ImportOdiaTest, APipeOrADeviceIsNeverRead) {
    const int slotsBefore = mdi->state().registry.upperBound();
    const QString pipe = path(QStringLiteral("pipe"));
    // mkfifo makes a named pipe in the temporary directory. Both it and /dev/zero must be refused
    // without being read.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    for (const QString& file : {pipe, QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(file.toStdString());
        ui.messages.clear();
        ui.answerFile(file);
        ui.answerMessage(UiServices::Button::Ok);
        d->mnuFileImport->trigger();
        ASSERT_EQ(ui.messages.size(), 1u);
        // Both are refused with the same message as a missing file.
        EXPECT_EQ(ui.messages[0].text, QStringLiteral("Can't open file: ") + file);
    }
    EXPECT_EQ(mdi->state().registry.upperBound(), slotsBefore);
}

}  // namespace
