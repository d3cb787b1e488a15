// Options > Word Suggestions: one choice for every document window, kept across runs. On until
// the user turns it off.
#include <QSettings>

#include "WordSuggestions.h"
#include "frmMDI.h"

namespace {

const QString kKey = QStringLiteral("Options/WordSuggestions");

}  // namespace

bool frmMDI::storedWordSuggestions() { return QSettings().value(kKey, true).toBool(); }

void frmMDI::ToggleWordSuggestions() {
    state_.WordSuggestions = !state_.WordSuggestions;
    QSettings().setValue(kKey, state_.WordSuggestions);
    state_.registry.forEachOpen([this](int, frmNotePad* window) {
        if (auto* suggestions = window->findChild<WordSuggestions*>()) suggestions->setAsYouType(state_.WordSuggestions);
        window->mnuOptionsWordSuggestions->setChecked(state_.WordSuggestions);
    });
}
