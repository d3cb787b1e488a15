// Options > Odia Font through the real windows, the dialog answered from the script.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QSettings>

#include "AppFixture.h"

namespace {

// Settings key holding the chosen family; it stays absent until a choice is made.
const QString kKey = QStringLiteral("Options/OdiaFont");

class OdiaFontTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        families = QFontDatabase::families(QFontDatabase::Oriya);
        // The tests need "Lohit Odia", the default, among the Oriya families.
        ASSERT_TRUE(families.contains(QStringLiteral("Lohit Odia")));
        // Another Odia font than the default where one is installed.
        other = families.constLast() == QStringLiteral("Lohit Odia") ? families.constFirst() : families.constLast();
        mdi->NewDocument();
        emit doc(1)->mnuOptions->aboutToShow();
        doc(1)->mnuOptionsUnicode->trigger();
    }
    QStringList families;
    QString other;
};

}  // namespace

TEST_F(OdiaFontTest, TheItemAndTheDefault) {
    frmNotePad* d = doc(1);
    EXPECT_EQ(d->mnuOptionsOdiaFont->text(), QStringLiteral("Odia F&ont..."));
    EXPECT_TRUE(d->mnuOptions->actions().contains(d->mnuOptionsOdiaFont));
    for (int slot : {1, 2}) EXPECT_EQ(doc(slot)->txtOutput->fontName(), QStringLiteral("Lohit Odia"));
}

TEST_F(OdiaFontTest, CancelChangesNothing) {
    // An empty answer acts as Cancel; the dialog is still recorded with the offered families and
    // the current font.
    ui.answerOdiaFont(std::nullopt);
    doc(2)->mnuOptionsOdiaFont->trigger();
    ASSERT_EQ(ui.fontDialogs.size(), 1u);
    EXPECT_EQ(ui.fontDialogs[0].families, families);
    EXPECT_EQ(ui.fontDialogs[0].current, QStringLiteral("Lohit Odia"));
    for (int slot : {1, 2}) EXPECT_EQ(doc(slot)->txtOutput->fontName(), QStringLiteral("Lohit Odia"));
    // Cancel writes nothing, so the key stays absent.
    EXPECT_FALSE(QSettings().contains(kKey));
}

TEST_F(OdiaFontTest, TheChoiceGoesToEveryWindowAndIsRemembered) {
    ui.answerOdiaFont(other);
    doc(2)->mnuOptionsOdiaFont->trigger();
    for (int slot : {1, 2}) EXPECT_EQ(doc(slot)->txtOutput->fontName(), other);
    // The choice is stored, and the new window made next starts with it.
    EXPECT_EQ(QSettings().value(kKey).toString(), other);
    mdi->NewDocument();
    EXPECT_EQ(doc(3)->txtOutput->fontName(), other);
    // The legacy view keeps its own font; back in Unicode the choice holds.
    emit doc(1)->mnuOptions->aboutToShow();
    doc(1)->mnuOptionsUnicode->trigger();
    // The legacy view shows OR-TTSarala whatever font is chosen.
    EXPECT_EQ(doc(1)->txtOutput->fontName(), QStringLiteral("OR-TTSarala"));
    doc(1)->mnuOptionsUnicode->trigger();
    EXPECT_EQ(doc(1)->txtOutput->fontName(), other);
    // The next run starts with it, and the dialog offers it as the current one.
    mdi.reset();
    QApplication::processEvents();
    // A new frmMDI reads the stored font at start.
    mdi = std::make_unique<frmMDI>(ui);
    mdi->startUp();
    EXPECT_EQ(doc(1)->txtOutput->fontName(), other);
    ui.answerOdiaFont(std::nullopt);
    doc(1)->mnuOptionsOdiaFont->trigger();
    ASSERT_EQ(ui.fontDialogs.size(), 2u);
    // The second dialog offers the stored font as the current one.
    EXPECT_EQ(ui.fontDialogs[1].current, other);
}

TEST_F(OdiaFontTest, AStoredFontNoLongerInstalledGivesWayToTheDefault) {
    // An unknown stored family falls back to Lohit Odia at start.
    QSettings().setValue(kKey, QStringLiteral("No Such Odia Font"));
    mdi.reset();
    QApplication::processEvents();
    mdi = std::make_unique<frmMDI>(ui);
    mdi->startUp();
    EXPECT_EQ(doc(1)->txtOutput->fontName(), QStringLiteral("Lohit Odia"));
}
