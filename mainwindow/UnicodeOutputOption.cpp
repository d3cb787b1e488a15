// Options > Unicode Odia: one choice for every document window, kept across runs. Where the
// legacy font is missing the view is Unicode, whatever was chosen: the legacy codes would show
// as Latin letters.
#include <QSettings>

#include "UiServices.h"
#include "frmMDI.h"

namespace {

const QString kKey = QStringLiteral("Options/UnicodeOutput");

}  // namespace

bool frmMDI::legacyFontInstalled() const { return ui_.fontInstalled(frmNotePad::kLegacyFont); }

bool frmMDI::storedUnicodeOutput() const {
    // The legacy view needs its font, also when it was chosen while the font was there.
    if (!legacyFontInstalled()) return true;
    return QSettings().value(kKey, false).toBool();
}

void frmMDI::ToggleUnicodeOutput() {
    if (state_.UnicodeOutput && !legacyFontInstalled()) {
        // Without the font its codes would show as Latin letters, not as Odia.
        ui_.messageBox(this,
                       QStringLiteral("The %1 font is not installed, so the legacy font's codes can't be shown "
                                      "as Odia. The Odia text stays in Unicode.")
                           .arg(frmNotePad::kLegacyFont),
                       kAppTitle, UiServices::Buttons::Ok, UiServices::Icon::None);
        state_.registry.forEachOpen([](int, frmNotePad* window) { window->mnuOptionsUnicode->setChecked(true); });
        return;
    }
    state_.UnicodeOutput = !state_.UnicodeOutput;
    QSettings().setValue(kKey, state_.UnicodeOutput);
    state_.registry.forEachOpen([this](int, frmNotePad* window) {
        window->setUnicodeOutput(state_.UnicodeOutput);
        window->mnuOptionsUnicode->setChecked(state_.UnicodeOutput);
    });
}
