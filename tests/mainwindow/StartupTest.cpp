/*
 * Checks the state frmMDI reaches after startUp. The frame has its title and exactly one document
 * in slot 1, which shows its placeholder and the placeholder's converted output. Further checks
 * cover the toolbar strip and background geometry and the document window's fonts, scroll values
 * and locking. A standalone test checks that start-up leaves the process's current folder
 * unchanged.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "AppFixture.h"
#include "ConvertedText.h"
#include "MdiBackground.h"
#include "clsOriya.h"

using StartupTest = AppFixture;

TEST_F(StartupTest, FirstDocumentShowsTheConvertedPlaceholder) {
    EXPECT_EQ(mdi->windowTitle(), QStringLiteral("Tamberlo"));
    DocumentRegistry& registry = mdi->state().registry;
    // Only slot 1 is in use at start.
    EXPECT_EQ(registry.upperBound(), 1);
    frmNotePad* first = doc(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Tag(), QStringLiteral("1"));
    EXPECT_EQ(first->caption(), QStringLiteral("Untitled"));
    EXPECT_EQ(first->Text1->text(), QStringLiteral("eThaare lekhantu"));
    // This is the placeholder's converted form in the legacy-font view; it begins with a space and
    // ends with CR LF.
    EXPECT_EQ(first->txtOutput->text(), QStringLiteral(" HW\u00D0\u00D2e \u00D2mM\u00AB\u00CA\r\n"));
    EXPECT_FALSE(first->Importing());
    EXPECT_FALSE(registry.DocumentStates[1].IsModified);
    EXPECT_FALSE(registry.DocumentStates[1].IsClosed);
    // Searches start with direction 1.
    EXPECT_EQ(mdi->state().search.SearchDirection, 1);
    EXPECT_FALSE(mdi->state().EditButtonsHidden);
    EXPECT_TRUE(first->subWindow()->isVisible());
    EXPECT_EQ(mdi->activeDocument(), first);
}

TEST_F(StartupTest, FrameGeometryToolbarAndBackground) {
    QWidget* strip = mdi->picToolbar();
    EXPECT_TRUE(strip->isVisible());
    // The strip is 27 pixels high and spans the whole central widget at its top.
    EXPECT_EQ(strip->height(), 27);
    EXPECT_EQ(strip->width(), mdi->centralWidget()->width());
    EXPECT_EQ(strip->y(), 0);
    EXPECT_EQ(mdi->centralWidget()->size(), QSize(777, 572));
    EXPECT_EQ(mdi->mdiArea()->y(), 27);  // documents use the area below the strip
    // The background picture keeps its own 800 by 600 size, apart from the area's size.
    EXPECT_EQ(mdi->mdiArea()->picture().size(), QSize(800, 600));
    EXPECT_EQ(mdi->mdiArea()->background().color(), QColor(Qt::white));
}

TEST_F(StartupTest, DocumentWindowLoadState) {
    frmNotePad* d = doc(1);
    EXPECT_EQ(d->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_DOUBLE_EQ(d->Text1->fontSize(), 8.25);
    EXPECT_TRUE(d->Text1->font().bold());
    EXPECT_EQ(d->txtOutput->fontName(), QStringLiteral("OR-TTSarala"));
    EXPECT_DOUBLE_EQ(d->txtOutput->fontSize(), 20.0);
    // VScroll2 drives the output font size (UnicodeOutputTest sets it to 30), and its 20 matches
    // the output's 20-point font.
    EXPECT_EQ(d->VScroll1->value(), 8);
    EXPECT_EQ(d->VScroll2->value(), 20);
    // The output pane is locked against typing; only the input pane takes text.
    EXPECT_TRUE(d->txtOutput->isLocked());
    EXPECT_FALSE(d->Text1->isLocked());
    // Its converter is loaded: typed text shows converted.
    d->Text1->setText(QStringLiteral("ek o.Diaa bhaaShaa"));
    QApplication::processEvents();
    EXPECT_EQ(d->txtOutput->text(), convertedOutput(QStringLiteral("ek o.Diaa bhaaShaa")));
    EXPECT_NE(d->txtOutput->text().trimmed(), QString());
}

// A plain test rather than the fixture, so it builds its own frame in a folder it chose itself.
TEST(StartupFolderTest, TheProgramLeavesTheCurrentFolderAlone) {
    // Clears stored settings so that nothing stored by earlier tests shapes this start-up.
    clearStoredSettings();
    const QString previous = QDir::currentPath();
    QTemporaryDir here;
    // A fresh temporary folder becomes the current one, so any change made by start-up can be
    // seen.
    ASSERT_TRUE(QDir::setCurrent(here.path()));
    {
        // The block destroys the frame before the old folder is restored.
        ScriptedUiServices ui;
        frmMDI frame(ui);
        frame.startUp();
        // The comparison uses the canonical path so two spellings of the same folder compare
        // equal.
        EXPECT_EQ(QDir::currentPath(), QDir(here.path()).canonicalPath());
    }
    // Restores the earlier folder so later tests do not run inside the temporary one, which is
    // removed afterwards.
    QDir::setCurrent(previous);
}
