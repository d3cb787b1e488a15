// Options > Unicode Odia: one choice for every document window, kept across runs. Until the
// user chooses, the view is Unicode where the legacy font is missing (its codes would show as
// Latin letters).
#include <QFontDatabase>
#include <QSettings>

#include "frmMDI.h"

namespace {

const QString kKey = QStringLiteral("Options/UnicodeOutput");

}  // namespace

bool frmMDI::storedUnicodeOutput() {
    const QVariant stored = QSettings().value(kKey);
    if (stored.isValid()) return stored.toBool();
    return !QFontDatabase::families().contains(frmNotePad::kLegacyFont);
}

void frmMDI::ToggleUnicodeOutput() {
    state_.UnicodeOutput = !state_.UnicodeOutput;
    QSettings().setValue(kKey, state_.UnicodeOutput);
    state_.registry.forEachOpen([this](int, frmNotePad* window) {
        window->setUnicodeOutput(state_.UnicodeOutput);
        window->mnuOptionsUnicode->setChecked(state_.UnicodeOutput);
    });
}
