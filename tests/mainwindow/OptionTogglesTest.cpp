// The Options menu's on/off choices, each row of the table: one item in every document window's
// Options menu; flipping it in one window flips it in all, keeps it in the store, and the next
// run starts with it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTest>

#include "AppFixture.h"
#include "OptionToggles.h"

namespace {

class OptionTogglesTest : public AppFixture {
protected:
    // aboutToShow refreshes the mark before it is read through the row's pointer to member.
    bool shown(frmNotePad* d, const OptionToggle& toggle) {
        emit d->mnuOptions->aboutToShow();
        return (d->*toggle.item)->isChecked();
    }
    // Destroys the frame, flushes pending events, then builds a new frame that reads the stored
    // choices.
    void restart() {
        mdi.reset();
        QApplication::processEvents();
        mdi = std::make_unique<frmMDI>(ui);
        mdi->startUp();
        ASSERT_NE(doc(1), nullptr);
    }
};

}  // namespace

TEST_F(OptionTogglesTest, EachChoiceIsOneForEveryWindowAndKeptForTheNextRun) {
    ASSERT_FALSE(optionToggles().empty());
    for (const OptionToggle& toggle : optionToggles()) {
        const QString name = toggle.key->name;
        SCOPED_TRACE(name.toStdString());
        // After a restart only one window exists, so the second is made again for each row.
        if (!doc(2)) mdi->NewDocument();
        frmNotePad* a = doc(1);
        frmNotePad* b = doc(2);
        ASSERT_NE(b, nullptr);
        QAction* item = a->*toggle.item;
        ASSERT_TRUE(item->isCheckable());
        EXPECT_TRUE(a->mnuOptions->actions().contains(item));

        // Reads the row's flag in the frame state through a pointer to member, so every row runs
        // the same steps.
        const bool before = mdi->state().*toggle.value;
        EXPECT_EQ(shown(a, toggle), before);
        emit a->mnuOptions->aboutToShow();
        item->trigger();
        EXPECT_EQ(mdi->state().*toggle.value, !before);
        EXPECT_EQ(shown(b, toggle), !before);
        // The flipped value is stored under the row's key name.
        EXPECT_EQ(QSettings().value(name).toBool(), !before);

        restart();
        EXPECT_EQ(mdi->state().*toggle.value, !before);
        EXPECT_EQ(shown(doc(1), toggle), !before);
        emit doc(1)->mnuOptions->aboutToShow();
        (doc(1)->*toggle.item)->trigger();
        EXPECT_EQ(mdi->state().*toggle.value, before);
        EXPECT_EQ(QSettings().value(name).toBool(), before);
    }
}

TEST_F(OptionTogglesTest, AStoreWithoutTheKeysGivesEachChoiceItsDefault) {
    // With no keys stored, every flag and every mark must equal the row's fallback.
    clearStoredSettings();
    ui.fonts[QStringLiteral("OR-TTSarala")] = true;
    restart();
    for (const OptionToggle& toggle : optionToggles()) {
        SCOPED_TRACE(QString(toggle.key->name).toStdString());
        EXPECT_EQ(mdi->state().*toggle.value, toggle.key->fallback);
        EXPECT_EQ(shown(doc(1), toggle), toggle.key->fallback);
    }
}
