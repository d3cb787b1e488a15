// The shared fixture of the GUI tests: a fresh main window driven through the scripted
// UiServices, started as the program starts, on the offscreen platform.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "ScriptedUiServices.h"
#include "frmMDI.h"

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The settings the program finds at start-up. By default those of a user who chose the legacy
    // view and has its font, so that a test sees the glyph codes of the specified conversion; a
    // fixture that tests the very first start stores nothing and finds the system's fonts.
    virtual void storeStartSettings();

    // The window of an open slot.
    frmNotePad* doc(int slot) const;
    // Makes a document window the active one, with the main window active and focused.
    void activate(frmNotePad* window);
    // Types text into a pane through real key events ("\n" becomes Return).
    static void type(QWidget* target, const QString& text);
    // Sends one key with modifiers to the widget that has the focus.
    static void key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Chooses an item of a window's Options menu as the user does: the menu opens first, which
    // brings its check marks up to date, and the item must be in it and enabled.
    static void chooseOption(frmNotePad* window, QAction* item);
    // Whether an item shows checked in a window's Options menu as the menu opens.
    static bool optionChecked(frmNotePad* window, QAction* item);
    // Ends this run of the program and starts the next one, which reads what this one stored.
    void startAgain();
    // Waits for the lexicon the program loads on a thread of its own; fails with the reason when
    // it cannot be loaded.
    void waitForLexicon();
    // Types a Roman word in place of a window's input text; whether the suggestion list shows
    // for it (the list is closed again).
    bool suggestionsShowAfterTyping(frmNotePad* window, const QString& roman);

    ScriptedUiServices ui;
    std::unique_ptr<frmMDI> mdi;
};

// The same, for tests that work in the start-up document: `d` is slot 1's window, active,
// with the keyboard focus in its input pane.
class FirstDocumentFixture : public AppFixture {
protected:
    void SetUp() override;

    frmNotePad* d = nullptr;
};

// A fixture whose program has loaded its lexicon, so that suggestions and the spell check answer.
template <class Base>
class WithLexicon : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        if (!::testing::Test::HasFatalFailure()) this->waitForLexicon();
    }
};

// Removes every value the program stored in the per-user settings (tests run with a private
// settings folder).
void clearStoredSettings();
// Removes every recovery copy (tests run with a private data folder).
void clearRecoveryCopies();
// Removes the user's own words (tests run with a private data folder).
void clearUserWords();
