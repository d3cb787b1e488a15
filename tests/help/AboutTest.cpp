// Help > About Tamberlo: a real modal dialog, driven through its widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "About.h"
#include "AppFixture.h"

namespace {

// Runs `open`, which must open the About box modally; while it is open, runs `drive` on it.
void whileAboutIsOpen(const std::function<void()>& open, const std::function<void(frmAbout&)>& drive) {
    // Records that the timer fired; without it, an open that returned without running a dialog
    // would pass unnoticed.
    bool ran = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ran = true;
        auto* dialog = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "the About box is not open";
            return;
        }
        drive(*dialog);
        // If drive did not close the box, rejecting it lets open() return instead of hanging the
        // test.
        if (QApplication::activeModalWidget() == dialog) {
            ADD_FAILURE() << "the About box was left open";
            dialog->done(QDialog::Rejected);
        }
    });
    // A zero-length single-shot timer fires only once an event loop runs, here the modal dialog's
    // loop inside open(), so drive sees the dialog while it is open.
    timer.start(0);
    open();
    EXPECT_TRUE(ran) << "the command returned without running a modal dialog";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Builds the word the About box should show from this machine's font database, so the expected
// text holds on any machine.
QString installed(const QString& family) {
    return QFontDatabase::families().contains(family) ? QStringLiteral("installed") : QStringLiteral("not installed");
}

}  // namespace

using AboutTest = FirstDocumentFixture;

TEST_F(AboutTest, SaysWhatTheProgramIsItsVersionAndItsFonts) {
    EXPECT_EQ(programVersion(), QStringLiteral(TAMBERLO_PROJECT_VERSION));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(programVersion()).hasMatch());
    // The expected input-pane line below ends in 14 pt, the value set on this scroll bar.
    d->VScroll1->setValue(14);
    whileAboutIsOpen([this] { d->mnuHelpAbout->trigger(); }, [this](frmAbout& about) {
        EXPECT_EQ(about.windowTitle(), QStringLiteral("About Tamberlo"));
        EXPECT_EQ(about.parentWidget(), mdi.get());
        EXPECT_EQ(about.lblHeading->text(), QStringLiteral("Tamberlo ") + programVersion());
        EXPECT_TRUE(about.lblDescription->text().startsWith(QStringLiteral("An editor for writing Odia.")));
        EXPECT_TRUE(about.lblDescription->text().contains(QStringLiteral("Keyboard Map (F1)")));
        const QStringList fonts = about.lblFonts->text().split(QLatin1Char('\n'));
        EXPECT_EQ(fonts, (QStringList{
                             QStringLiteral("Input pane: %1, 14 pt").arg(d->Text1->fontName()),
                             QStringLiteral("Odia, Unicode view: Lohit Odia (%1)").arg(installed(QStringLiteral("Lohit Odia"))),
                             QStringLiteral("Odia, legacy view: OR-TTSarala (%1)").arg(installed(QStringLiteral("OR-TTSarala"))),
                             QStringLiteral("Current view: Legacy"),
                         }));
        // The font line must be plain text so that font names are never read as markup.
        EXPECT_EQ(about.lblFonts->textFormat(), Qt::PlainText);
        QTest::mouseClick(about.cmdOK, Qt::LeftButton);
    });
}

TEST_F(AboutTest, FromTheFramesMenuWithNoDocumentAndAChosenFont) {
    // The chosen Odia font is stored before the Options menu's aboutToShow is emitted, as when a
    // user opens the menu, and then the Unicode view is chosen.
    QSettings().setValue(QStringLiteral("Options/OdiaFont"), QStringLiteral("Noto Sans Oriya"));
    emit d->mnuOptions->aboutToShow();
    d->mnuOptionsUnicode->trigger();
    d->requestClose();
    // Lets the close finish before the check that no document remains open.
    QApplication::processEvents();
    ASSERT_FALSE(mdi->state().registry.HasOpenDocuments());
    // With no document open, the About box is reached from the frame's own Help menu.
    whileAboutIsOpen([this] { mdi->mnuHelpAbout->trigger(); }, [](frmAbout& about) {
        const QStringList fonts = about.lblFonts->text().split(QLatin1Char('\n'));
        ASSERT_EQ(fonts.size(), 4);
        EXPECT_EQ(fonts[0], QStringLiteral("Input pane: no document is open"));
        EXPECT_TRUE(fonts[1].startsWith(QStringLiteral("Odia, Unicode view: Noto Sans Oriya (")));
        EXPECT_EQ(fonts[3], QStringLiteral("Current view: Unicode"));
        // Escape is another way out, beside the OK button used in the first test.
        QTest::keyClick(&about, Qt::Key_Escape);
    });
}
