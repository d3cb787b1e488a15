/*
 * Holds the table of on/off options and the frame's three uses of it: reading each value from the
 * settings at start, applying all values to a new document window, and flipping one value from a
 * menu. Each row reaches its stored key, the AppState field and each window's menu item through
 * pointers, so the loops treat every row alike. A row's refusal may turn a value down. At start
 * the opposite value is taken instead; on a flip the message is shown and every window's item is
 * set back.
 */
#include "OptionToggles.h"

#include <QAction>

#include "SpellMarks.h"
#include "UiServices.h"
#include "WordSuggestions.h"
#include "frmMDI.h"
#include "frmNotePad.h"

namespace {

// The legacy view needs its font: without it the codes would show as Latin letters, not as
// Odia. This holds also for a legacy view chosen while the font was there.
QString legacyViewRefusal(const frmMDI& frame, bool unicode) {
    // An empty string means the value is allowed. Only turning the Unicode view off is refused,
    // and only while the legacy font is missing.
    if (unicode || frame.legacyFontInstalled()) return {};
    return QStringLiteral("The %1 font is not installed, so the legacy font's codes can't be shown "
                          "as Odia. The Odia text stays in Unicode.")
        .arg(frmNotePad::kLegacyFont);
}

// In the order a new window takes them: the digits before the view that shows them.
const OptionToggle kToggles[] = {
    {"mnuOptionsOdiaDigits", "Odia &Digits",
     &settings::OdiaDigits, &AppState::OdiaDigits, &frmNotePad::mnuOptionsOdiaDigits,
     [](frmNotePad& window, bool on) { window.document().setOdiaDigits(on); }},
    {"mnuOptionsUnicode", "&Unicode Odia",
     &settings::UnicodeOutput, &AppState::UnicodeOutput, &frmNotePad::mnuOptionsUnicode,
     [](frmNotePad& window, bool on) { window.document().setUnicodeOutput(on); }, legacyViewRefusal},
    {"mnuOptionsWordWrap", "&Word Wrap",
     &settings::WordWrap, &AppState::WordWrap, &frmNotePad::mnuOptionsWordWrap,
     [](frmNotePad& window, bool on) { window.setWordWrap(on); }},
    {"mnuOptionsWordSuggestions", "Word &Suggestions",
     &settings::WordSuggestions, &AppState::WordSuggestions, &frmNotePad::mnuOptionsWordSuggestions,
     [](frmNotePad& window, bool on) {
         // A window without a WordSuggestions child is left unchanged; the same holds for
         // SpellMarks below.
         if (auto* suggestions = window.findChild<WordSuggestions*>()) suggestions->setAsYouType(on);
     }},
    {"mnuOptionsCheckSpelling", "&Check Spelling",
     &settings::CheckSpelling, &AppState::CheckSpelling, &frmNotePad::mnuOptionsCheckSpelling,
     [](frmNotePad& window, bool on) {
         if (auto* marks = window.findChild<SpellMarks*>()) marks->setOn(on);
     }},
};
}  // namespace

// The span points into the static table, so it stays valid for the whole run.
std::span<const OptionToggle> optionToggles() { return kToggles; }

bool frmMDI::legacyFontInstalled() const { return ui_.fontInstalled(frmNotePad::kLegacyFont); }

void frmMDI::loadOptionToggles() {
    for (const OptionToggle& toggle : optionToggles()) {
        bool value = settings::read(*toggle.key);
        // A refused stored value is read as its opposite. For example, a stored Unicode off with
        // no legacy font installed gives Unicode on.
        if (toggle.refusal && !toggle.refusal(*this, value).isEmpty()) value = !value;
        state_.*toggle.value = value;
    }
}

void frmMDI::applyOptionToggles(frmNotePad* doc) {
    // doc must not be null, since it is dereferenced for every row.
    for (const OptionToggle& toggle : optionToggles()) toggle.apply(*doc, state_.*toggle.value);
}

void frmMDI::FlipOptionToggle(const OptionToggle& toggle) {
    const bool value = !(state_.*toggle.value);
    const QString refusal = toggle.refusal ? toggle.refusal(*this, value) : QString();
    // On refusal, the state and settings keep the old value, and each window's item is set back,
    // because the menu click has already flipped the check.
    if (!refusal.isEmpty()) {
        ui_.messageBox(this, refusal, kAppTitle, UiServices::Buttons::Ok, UiServices::Icon::None);
        state_.registry.forEachOpen(
            [this, &toggle](int, frmNotePad* window) { (window->*toggle.item)->setChecked(state_.*toggle.value); });
        return;
    }
    state_.*toggle.value = value;
    // Saved before the windows are updated, so the stored choice matches the state even if a
    // window's apply fails.
    settings::write(*toggle.key, value);
    state_.registry.forEachOpen([this, &toggle](int, frmNotePad* window) {
        // Every open window gets the new value, and its item is checked to match, keeping all
        // windows in step.
        toggle.apply(*window, state_.*toggle.value);
        (window->*toggle.item)->setChecked(state_.*toggle.value);
    });
}
