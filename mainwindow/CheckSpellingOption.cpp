// Options > Check Spelling: one choice for every document window, kept across runs. Off until
// the user turns it on: on real Odia text the spell check flags about one correct word in
// sixteen, too many to underline unasked.
#include <QSettings>

#include "SpellMarks.h"
#include "frmMDI.h"

namespace {

const QString kKey = QStringLiteral("Options/CheckSpelling");

}  // namespace

bool frmMDI::storedCheckSpelling() { return QSettings().value(kKey, false).toBool(); }

void frmMDI::ToggleCheckSpelling() {
    state_.CheckSpelling = !state_.CheckSpelling;
    QSettings().setValue(kKey, state_.CheckSpelling);
    state_.registry.forEachOpen([this](int, frmNotePad* window) {
        if (auto* marks = window->findChild<SpellMarks*>()) marks->setOn(state_.CheckSpelling);
        window->mnuOptionsCheckSpelling->setChecked(state_.CheckSpelling);
    });
}
