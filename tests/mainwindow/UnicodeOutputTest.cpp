/*
 * Tests the Options > Unicode Odia choice for the output pane. The legacy-font view is the
 * default, and one choice is shared by every window and stored under Options/UnicodeOutput.
 * Without the OR-TTSarala font the view stays in Unicode with a message, while the stored choice
 * is kept. Restarts are made by destroying and rebuilding the frame on the same scripted services.
 * FirstStartTest stores nothing before start-up to check the very first start.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QSettings>
#include <QTextCursor>

#include "AppFixture.h"
#include "ConvertedText.h"

namespace {

// convertedOutput with true gives the Unicode form of the conversion.
QString unicodeOf(const QString& input) { return convertedOutput(input, true); }

// The placeholder as each view shows it, each with a leading space and a closing CR LF.
const QString kLegacyPlaceholder = QStringLiteral(" HW\u00D0\u00D2e \u00D2mM\u00AB\u00CA\r\n");
const QString kUnicodePlaceholder = QStringLiteral(" ଏଠାରେ ଲେଖନ୍ତୁ\r\n");

}  // namespace

using UnicodeOutputTest = AppFixture;

TEST_F(UnicodeOutputTest, OffByDefaultWithTheLegacyViewAndAHint) {
    frmNotePad* d = doc(1);
    EXPECT_FALSE(mdi->state().UnicodeOutput);
    EXPECT_EQ(d->txtOutput->text(), kLegacyPlaceholder);
    EXPECT_EQ(d->txtOutput->fontName(), QStringLiteral("OR-TTSarala"));
    // Emitting aboutToShow updates the menu's check mark before it is read.
    emit d->mnuOptions->aboutToShow();
    EXPECT_FALSE(d->mnuOptionsUnicode->isChecked());
    // The hint is checked only when the legacy font is absent from the test machine.
    if (!QFontDatabase::families().contains(QStringLiteral("OR-TTSarala"))) {
        EXPECT_TRUE(d->txtOutput->toolTip().contains(QStringLiteral("Options > Unicode Odia")));
    }
}

TEST_F(UnicodeOutputTest, OneChoiceForEveryWindowKeptInTheStore) {
    mdi->NewDocument();
    frmNotePad* a = doc(1);
    frmNotePad* b = doc(2);
    emit a->mnuOptions->aboutToShow();
    // Triggering the item in one window changes the view in both.
    a->mnuOptionsUnicode->trigger();
    for (frmNotePad* d : {a, b}) {
        EXPECT_EQ(d->txtOutput->text(), kUnicodePlaceholder);
        EXPECT_EQ(d->txtOutput->fontName(), QStringLiteral("Lohit Odia"));
        EXPECT_DOUBLE_EQ(d->txtOutput->fontSize(), 20.0);
        // The hint tooltip is cleared in the Unicode view.
        EXPECT_TRUE(d->txtOutput->toolTip().isEmpty());
    }
    emit b->mnuOptions->aboutToShow();
    EXPECT_TRUE(b->mnuOptionsUnicode->isChecked());
    EXPECT_TRUE(QSettings().value(QStringLiteral("Options/UnicodeOutput")).toBool());
    // Switching the view does not mark the document modified.
    EXPECT_FALSE(mdi->state().registry.DocumentStates[1].IsModified);  // the text did not change

    // The size bar still sets the size; selection and copying see Unicode text.
    b->VScroll2->setValue(30);
    EXPECT_DOUBLE_EQ(b->txtOutput->fontSize(), 30.0);
    // Position 1 skips the leading space, so five characters give the first word.
    b->txtOutput->setSelection(1, 5);
    EXPECT_EQ(b->txtOutput->selectedText(), QStringLiteral("ଏଠାରେ"));

    // A document made now starts in the chosen view; turning it off restores the legacy view.
    mdi->NewDocument();
    // Document 3, made after the switch, starts in Unicode.
    EXPECT_EQ(doc(3)->txtOutput->text(), kUnicodePlaceholder);
    emit b->mnuOptions->aboutToShow();
    b->mnuOptionsUnicode->trigger();
    // Turning the choice off from window b returns all three documents to the legacy view.
    for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(doc(slot)->txtOutput->text(), kLegacyPlaceholder);
    EXPECT_FALSE(QSettings().value(QStringLiteral("Options/UnicodeOutput")).toBool());
}

// Without the legacy font its codes would show as Latin letters: the view stays Unicode and
// the user is told why.
TEST_F(UnicodeOutputTest, WithoutTheLegacyFontTheViewStaysUnicode) {
    mdi->NewDocument();
    emit doc(1)->mnuOptions->aboutToShow();
    doc(1)->mnuOptionsUnicode->trigger();
    ASSERT_TRUE(mdi->state().UnicodeOutput);

    // The scripted services now report OR-TTSarala as missing, and the message that follows is
    // answered Ok.
    ui.fonts[QStringLiteral("OR-TTSarala")] = false;
    ui.answerMessage(UiServices::Button::Ok);
    emit doc(2)->mnuOptions->aboutToShow();
    doc(2)->mnuOptionsUnicode->trigger();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              QStringLiteral("The OR-TTSarala font is not installed, so the legacy font's codes can't be shown as "
                             "Odia. The Odia text stays in Unicode."));
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("Tamberlo"));
    EXPECT_EQ(ui.messages[0].buttons, UiServices::Buttons::Ok);
    EXPECT_TRUE(mdi->state().UnicodeOutput);
    for (int slot : {1, 2}) {
        EXPECT_EQ(doc(slot)->txtOutput->text(), kUnicodePlaceholder);
        EXPECT_TRUE(doc(slot)->mnuOptionsUnicode->isChecked());
    }
    EXPECT_TRUE(QSettings().value(QStringLiteral("Options/UnicodeOutput")).toBool());

    // A legacy view chosen while the font was there comes back as Unicode once it has gone,
    // and as the legacy view when it is back; the choice itself is kept.
    QSettings().setValue(QStringLiteral("Options/UnicodeOutput"), false);
    // The stored false is kept while the frame is rebuilt, first without the font and then with
    // it.
    for (bool installed : {false, true}) {
        ui.fonts[QStringLiteral("OR-TTSarala")] = installed;
        // The old frame is destroyed and pending events run before the new frame is built on the
        // same services.
        mdi.reset();
        QApplication::processEvents();
        mdi = std::make_unique<frmMDI>(ui);
        mdi->startUp();
        // Without the font the view is Unicode even though the stored choice stays false.
        EXPECT_EQ(mdi->state().UnicodeOutput, !installed);
        EXPECT_EQ(doc(1)->txtOutput->text(), installed ? kLegacyPlaceholder : kUnicodePlaceholder);
        EXPECT_FALSE(QSettings().value(QStringLiteral("Options/UnicodeOutput")).toBool());
    }
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST_F(UnicodeOutputTest, TheChoiceSurvivesARestart) {
    emit doc(1)->mnuOptions->aboutToShow();
    doc(1)->mnuOptionsUnicode->trigger();
    mdi.reset();
    QApplication::processEvents();
    mdi = std::make_unique<frmMDI>(ui);
    mdi->startUp();
    EXPECT_TRUE(mdi->state().UnicodeOutput);
    EXPECT_EQ(doc(1)->txtOutput->text(), kUnicodePlaceholder);
    emit doc(1)->mnuOptions->aboutToShow();
    EXPECT_TRUE(doc(1)->mnuOptionsUnicode->isChecked());
}

// Typing into existing text in the Unicode view must give the same output as converting the whole
// input again.
TEST_F(UnicodeOutputTest, LiveUpdateInUnicodeEqualsTheFullConversion) {
    frmNotePad* d = doc(1);
    emit d->mnuOptions->aboutToShow();
    d->mnuOptionsUnicode->trigger();
    activate(d);
    d->Text1->setFocus();
    // The caret is put at 6, the end of the first line, so the typed text lands between the two
    // lines.
    d->Text1->setText(QStringLiteral("o.Diaa\r\npa.Dhibaa"));
    d->Text1->setSelection(6, 0);
    // The typed \n adds a line, so the output gains a line break.
    type(d->Text1, QStringLiteral(" bhaaShaa\nwiNDo saphTawera"));
    EXPECT_EQ(d->txtOutput->text(), unicodeOf(d->Text1->text()));
    EXPECT_TRUE(d->txtOutput->text().startsWith(QStringLiteral(" ଓଡ଼ିଆ ଭାଷା\r\n ୱିଣ୍ଡୋ ସଫ୍ଟୱେର")))
        << d->txtOutput->text().toStdString();
    // Ctrl+Z undoes the typing, and the output must again match a full conversion.
    key(d->Text1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(d->txtOutput->text(), unicodeOf(d->Text1->text()));
}

namespace {

// The very first start: nothing stored yet.
class FirstStartTest : public AppFixture {
protected:
    // Stores nothing before start-up, so the frame starts as on its very first run.
    void storeStartSettings() override {}
    static bool legacyFontInstalled() { return QFontDatabase::families().contains(QStringLiteral("OR-TTSarala")); }
};

}  // namespace

TEST_F(FirstStartTest, WithoutTheLegacyFontTheFirstStartShowsUnicodeAndStoresNothing) {
    frmNotePad* d = doc(1);
    // The expectation follows the fonts of the test machine: without the legacy font the first
    // start shows Unicode.
    const bool unicode = !legacyFontInstalled();
    EXPECT_EQ(mdi->state().UnicodeOutput, unicode);
    EXPECT_EQ(d->txtOutput->text(), unicode ? kUnicodePlaceholder : kLegacyPlaceholder);
    EXPECT_EQ(d->txtOutput->fontName(), unicode ? QStringLiteral("Lohit Odia") : QStringLiteral("OR-TTSarala"));
    emit d->mnuOptions->aboutToShow();
    EXPECT_EQ(d->mnuOptionsUnicode->isChecked(), unicode);
    // The default taken on the first start is not written to the settings.
    EXPECT_FALSE(QSettings().contains(QStringLiteral("Options/UnicodeOutput")));
}

TEST_F(FirstStartTest, AChoiceOnceMadeOutlivesTheDefault) {
    const bool first = mdi->state().UnicodeOutput;
    // The legacy view can be chosen only with its font.
    ui.fonts[QStringLiteral("OR-TTSarala")] = true;
    emit doc(1)->mnuOptions->aboutToShow();
    doc(1)->mnuOptionsUnicode->trigger();
    // The choice, once made, is stored as the opposite of the first default.
    EXPECT_EQ(QSettings().value(QStringLiteral("Options/UnicodeOutput")).toBool(), !first);
    mdi.reset();
    QApplication::processEvents();
    mdi = std::make_unique<frmMDI>(ui);
    mdi->startUp();
    EXPECT_EQ(mdi->state().UnicodeOutput, !first);
    EXPECT_EQ(doc(1)->txtOutput->text(), first ? kLegacyPlaceholder : kUnicodePlaceholder);
}

// Both documents, checked second first, must have their placeholder selected on activation.
TEST_F(FirstStartTest, ThePlaceholderIsSelectedSoTheFirstKeystrokeReplacesIt) {
    frmNotePad* first = doc(1);
    activate(first);
    mdi->NewDocument();
    frmNotePad* second = doc(2);
    for (frmNotePad* d : {second, first}) {
        SCOPED_TRACE(d->caption().toStdString());
        activate(d);
        ASSERT_EQ(QApplication::focusWidget(), d->Text1);
        EXPECT_EQ(d->Text1->selStart(), 0);
        // The selection covers all 16 characters of "eThaare lekhantu".
        EXPECT_EQ(d->Text1->selLength(), 16);
        EXPECT_EQ(d->Text1->selectedText(), QStringLiteral("eThaare lekhantu"));
        // The placeholder and its selection do not count as a change to the document.
        EXPECT_FALSE(mdi->state().registry.DocumentStates[d->slot()].IsModified);
        // Typing replaces the selected placeholder, leaving only "ka", which converts in the
        // current view.
        type(d->Text1, QStringLiteral("ka"));
        EXPECT_EQ(d->Text1->text(), QStringLiteral("ka"));
        EXPECT_EQ(d->txtOutput->text(), convertedOutput(QStringLiteral("ka"), mdi->state().UnicodeOutput));
    }
}
