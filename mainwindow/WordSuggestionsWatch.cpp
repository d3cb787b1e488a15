// The one message when the word suggestions cannot work (a missing or damaged lexicon, an
// unreadable list of the user's words).
#include <QTimer>

#include "UiServices.h"
#include "frmMDI.h"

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
