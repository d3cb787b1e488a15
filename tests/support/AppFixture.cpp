/*
 * Implements the shared GUI fixture. Each test starts from cleared settings, recovery copies and
 * user words, stores the start settings, then builds and starts the main window and waits until it
 * is active. Teardown destroys the window, lets pending events run, and clears recovery copies
 * again. The helpers drive windows through real key events and through the Options menu as a user
 * would.
 */
#include "AppFixture.h"

#include "MdiBackground.h"
#include "RecoveryStore.h"
#include "UserWordsFile.h"
#include "WordSuggestions.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTest>

void clearStoredSettings() {
    QSettings settings;
    settings.clear();
    // sync() writes the cleared state to storage before the next window is built.
    settings.sync();
}

void clearRecoveryCopies() { QDir(RecoveryStore::defaultFolder()).removeRecursively(); }

void clearUserWords() { QFile::remove(defaultUserWordsPath()); }

void AppFixture::storeStartSettings() {
    // Runs after the settings are cleared and before frmMDI is built, so the new window finds
    // these values.
    QSettings().setValue(QStringLiteral("Options/UnicodeOutput"), false);
    // A user who chose the legacy view has its font.
    ui.fonts[QStringLiteral("OR-TTSarala")] = true;
}

void AppFixture::SetUp() {
    clearStoredSettings();
    storeStartSettings();
    clearRecoveryCopies();
    clearUserWords();
    mdi = std::make_unique<frmMDI>(ui);
    mdi->startUp();
    mdi->activateWindow();
    // ASSERT in SetUp stops the test when the window never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(mdi.get()));
}

void FirstDocumentFixture::SetUp() {
    AppFixture::SetUp();
    d = doc(1);
    activate(d);
    d->Text1->setFocus();
}

void AppFixture::TearDown() {
    mdi.reset();
    // Events posted while the window was destroyed run before the recovery folder is removed.
    QApplication::processEvents();
    clearRecoveryCopies();
}

frmNotePad* AppFixture::doc(int slot) const {
    DocumentRegistry& registry = mdi->state().registry;
    // Valid slots run from 1 to upperBound inclusive; out-of-range or closed slots give nullptr.
    if (slot < 1 || slot > registry.upperBound() || registry.DocumentStates[slot].IsClosed) return nullptr;
    return registry.existingWindow(slot);
}

void AppFixture::activate(frmNotePad* window) {
    mdi->activateWindow();
    mdi->mdiArea()->setActiveSubWindow(window->subWindow());
    QApplication::processEvents();
}

void AppFixture::type(QWidget* target, const QString& text) {
    for (QChar c : text) {
        // A line break is sent as a Return key press; every other character is sent as its own key
        // click.
        if (c == QLatin1Char('\n')) {
            QTest::keyClick(target, Qt::Key_Return);
        } else {
            QTest::keyClicks(target, QString(c));
        }
    }
}

void AppFixture::key(QWidget* target, int k, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(target, static_cast<Qt::Key>(k), modifiers);
}

void AppFixture::chooseOption(frmNotePad* window, QAction* item) {
    // Emitting aboutToShow runs the menu's update slots without opening the menu.
    emit window->mnuOptions->aboutToShow();
    ASSERT_TRUE(window->mnuOptions->actions().contains(item)) << item->text().toStdString();
    ASSERT_TRUE(item->isEnabled()) << item->text().toStdString();
    item->trigger();
}

bool AppFixture::optionChecked(frmNotePad* window, QAction* item) {
    emit window->mnuOptions->aboutToShow();
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions that
    // return void.
    EXPECT_TRUE(window->mnuOptions->actions().contains(item)) << item->text().toStdString();
    return item->isChecked();
}

void AppFixture::startAgain() {
    // Settings are not cleared here, so the next run reads what this one stored.
    mdi.reset();
    QApplication::processEvents();
    mdi = std::make_unique<frmMDI>(ui);
    mdi->startUp();
}

void AppFixture::waitForLexicon() {
    // Waits up to 10000 ms for the word source to report ready.
    ASSERT_TRUE(QTest::qWaitFor([this] { return mdi->wordSource().ready(); }, 10000));
    ASSERT_NE(mdi->wordSource().suggester(), nullptr) << mdi->wordSource().error().toStdString();
    ASSERT_NE(mdi->wordSource().spellChecker(), nullptr);
}

bool AppFixture::suggestionsShowAfterTyping(frmNotePad* window, const QString& roman) {
    activate(window);
    window->Text1->setFocus();
    // Selecting everything first makes the typed word replace the pane's text.
    window->Text1->selectAll();
    type(window->Text1, roman);
    auto* suggestions = window->findChild<WordSuggestions*>();
    EXPECT_NE(suggestions, nullptr);
    if (!suggestions) return false;
    const bool shown = suggestions->isShown();
    // Hiding the list means the next typing starts with it closed.
    suggestions->hide();
    return shown;
}
