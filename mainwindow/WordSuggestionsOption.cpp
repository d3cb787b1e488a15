// Options > Word Suggestions: one choice for every document window, kept across runs. On until
// the user turns it off. And the one message when the suggestions cannot work.
#include <QSettings>
#include <QTimer>

#include "UiServices.h"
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

void frmMDI::watchWordSuggestions() {
    words_.setReporter([this](const QString& text) {
        // Shown after the event that found the problem (it may be a key being typed), not inside it.
        QTimer::singleShot(0, this, [this, text] {
            ui_.messageBox(this, text, kAppTitle, UiServices::Buttons::Ok, UiServices::Icon::Warning);
        });
    });
    // The lexicon loads on its own thread; a problem is told soon after the window shows, not at
    // the first word typed.
    auto* poll = new QTimer(this);
    poll->setInterval(50);
    connect(poll, &QTimer::timeout, this, [this, poll] {
        if (!words_.ready()) return;
        poll->stop();
        poll->deleteLater();
    });
    poll->start();
}
