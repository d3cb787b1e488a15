// Options > Odia Digits through the real windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>

#include "AppFixture.h"
#include "ConvertedText.h"

namespace {

// Settings key holding the choice; the tests read it through QSettings to check that the choice is
// kept.
const QString kKey = QStringLiteral("Options/OdiaDigits");
// A time and a year put digits in the input, and "\r\n" gives it two lines.
const QString kInput = QStringLiteral("ka 10:30\r\n2026 saala");

// Builds the expected text on its own: a fresh converter with Odia digits on, run through
// LiveOutput::convertWhole with the line converter for the Unicode or legacy view.
QString withDigits(const QString& input, bool unicode) {
    tamberlo::clsOriya converter;
    converter.init();
    converter.setOdiaDigits(true);
    return LiveOutput::convertWhole(input, lineConverter(converter, unicode));
}

class OdiaDigitsTest : public AppFixture {
protected:
    // Two windows hold the same input, so a toggle in one can be checked in both.
    void SetUp() override {
        AppFixture::SetUp();
        mdi->NewDocument();
        for (int slot : {1, 2}) doc(slot)->Text1->setText(kInput);
    }
    // aboutToShow comes first so the item's mark matches the current state before trigger flips
    // it.
    void toggle(frmNotePad* d) {
        emit d->mnuOptions->aboutToShow();
        d->mnuOptionsOdiaDigits->trigger();
    }
};

}  // namespace

TEST_F(OdiaDigitsTest, OffByDefault) {
    frmNotePad* d = doc(1);
    EXPECT_EQ(d->mnuOptionsOdiaDigits->text(), QStringLiteral("Odia &Digits"));
    EXPECT_TRUE(d->mnuOptionsOdiaDigits->isCheckable());
    emit d->mnuOptions->aboutToShow();
    EXPECT_FALSE(d->mnuOptionsOdiaDigits->isChecked());
    emit d->mnuOptions->aboutToShow();
    d->mnuOptionsUnicode->trigger();
    // With Unicode on and digits off, the output matches plain conversion and keeps ASCII "10:30".
    EXPECT_EQ(d->txtOutput->text(), convertedOutput(kInput, true));
    EXPECT_TRUE(d->txtOutput->text().contains(QStringLiteral("10:30")));
}

TEST_F(OdiaDigitsTest, EveryWindowRebuildsItsUnicodeOutputAndTheChoiceIsKept) {
    emit doc(1)->mnuOptions->aboutToShow();
    doc(1)->mnuOptionsUnicode->trigger();
    toggle(doc(2));
    const QString expected = withDigits(kInput, true);
    // Guards that the option really changes the output; otherwise the checks below would prove
    // nothing.
    ASSERT_NE(expected, convertedOutput(kInput, true));
    EXPECT_TRUE(expected.contains(QStringLiteral("୧୦:୩୦"))) << expected.toStdString();
    for (int slot : {1, 2}) {
        EXPECT_EQ(doc(slot)->txtOutput->text(), expected);
        emit doc(slot)->mnuOptions->aboutToShow();
        EXPECT_TRUE(doc(slot)->mnuOptionsOdiaDigits->isChecked());
    }
    EXPECT_TRUE(QSettings().value(kKey).toBool());
    // Typing keeps converting with Odia digits; a new window starts with them.
    activate(doc(1));
    doc(1)->Text1->setFocus();
    // Moving the cursor to the end makes the typed " 7" append to the input.
    doc(1)->Text1->setSelStart(doc(1)->Text1->textLength());
    type(doc(1)->Text1, QStringLiteral(" 7"));
    EXPECT_EQ(doc(1)->txtOutput->text(), withDigits(doc(1)->Text1->text(), true));
    mdi->NewDocument();
    doc(3)->Text1->setText(kInput);
    EXPECT_EQ(doc(3)->txtOutput->text(), expected);
    // Across a restart; and off again gives the ASCII digits back.
    mdi.reset();
    QApplication::processEvents();
    // A new frmMDI reads the stored choice, so the fresh document converts with Odia digits.
    mdi = std::make_unique<frmMDI>(ui);
    mdi->startUp();
    doc(1)->Text1->setText(kInput);
    EXPECT_EQ(doc(1)->txtOutput->text(), expected);
    toggle(doc(1));
    EXPECT_EQ(doc(1)->txtOutput->text(), convertedOutput(kInput, true));
    EXPECT_FALSE(QSettings().value(kKey).toBool());
}

TEST_F(OdiaDigitsTest, TheLegacyViewIsUnchanged) {
    toggle(doc(1));
    for (int slot : {1, 2}) EXPECT_EQ(doc(slot)->txtOutput->text(), convertedOutput(kInput, false));
    // Digits never alter the legacy view, not even in the helper's own conversion.
    EXPECT_EQ(withDigits(kInput, false), convertedOutput(kInput, false));
}
