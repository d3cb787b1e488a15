// Options > Unicode Odia: one choice for every document window, kept across runs.
#include <QSettings>

#include "frmMDI.h"

namespace {

const QString kKey = QStringLiteral("Options/UnicodeOutput");

}  // namespace

bool frmMDI::storedUnicodeOutput() { return QSettings().value(kKey, false).toBool(); }

void frmMDI::ToggleUnicodeOutput() {
    state_.UnicodeOutput = !state_.UnicodeOutput;
    QSettings().setValue(kKey, state_.UnicodeOutput);
    state_.registry.forEachOpen([this](int, frmNotePad* window) {
        window->setUnicodeOutput(state_.UnicodeOutput);
        window->mnuOptionsUnicode->setChecked(state_.UnicodeOutput);
    });
}
