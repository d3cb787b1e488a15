// Options > Word Wrap: one choice for every document window, kept across runs.
#include <QSettings>

#include "frmMDI.h"

namespace {

const QString kKey = QStringLiteral("Options/WordWrap");

}  // namespace

bool frmMDI::storedWordWrap() { return QSettings().value(kKey, false).toBool(); }

void frmMDI::ToggleWordWrap() {
    state_.WordWrap = !state_.WordWrap;
    QSettings().setValue(kKey, state_.WordWrap);
    state_.registry.forEachOpen([this](int, frmNotePad* window) {
        window->setWordWrap(state_.WordWrap);
        window->mnuOptionsWordWrap->setChecked(state_.WordWrap);
    });
}
