// The Help commands (Keyboard Map, About) and the status bar: the cluster being typed at the
// caret and the current view.
#include <QLabel>
#include <QStatusBar>
#include <algorithm>

#include "About.h"
#include "CaretCluster.h"
#include "CaretContext.h"
#include "Command.h"
#include "EngineText.h"
#include "KeyMap.h"
#include "MainWindowCommandRows.h"
#include "frmKeyMap.h"
#include "frmMDI.h"

// Both rows capture the frame by reference, so the table must not run these commands after the
// frame is gone. F1 is the only shortcut in Help; About has none.
void addHelpCommands(CommandTable& table, frmMDI& frame) {
    table.add({.id = QStringLiteral("mnuHelpKeyboardMap"), .caption = QStringLiteral("&Keyboard Map"),
               .shortcuts = {QKeySequence(Qt::Key_F1)},
               .run = [&frame](const CommandChoice&) { frame.ShowKeyboardMap(); }});
    table.add({.id = QStringLiteral("mnuHelpAbout"), .caption = QStringLiteral("&About Tamberlo"),
               .run = [&frame](const CommandChoice&) { frame.ShowAbout(); }});
}

void frmMDI::buildStatusBar() {
    lblCluster = new QLabel(this);
    lblCluster->setObjectName(QStringLiteral("lblCluster"));
    // Plain text, so typed letters such as '<' or '&' are shown as they are and not read as
    // markup.
    lblCluster->setTextFormat(Qt::PlainText);
    lblCluster->setToolTip(QStringLiteral("The letters being typed at the caret, and what they give"));
    // Odia signs are small at the bar's size; the Odia comes from the system's Odia font.
    QFont larger = lblCluster->font();
    // The font is scaled by 1.4 but never falls below 12 points. For example, a 9-point default
    // gives 12.6, while a 7-point one (9.8) is raised to 12.
    larger.setPointSizeF(std::max<qreal>(larger.pointSizeF() * 1.4, 12));
    lblCluster->setFont(larger);
    lblView = new QLabel(this);
    lblView->setObjectName(QStringLiteral("lblView"));
    lblView->setToolTip(QStringLiteral("The output pane's view (Options > Unicode Odia)"));
    // Stretch 1 gives the cluster label the spare width. The view label is a permanent widget at
    // the right, which temporary status messages do not cover.
    statusBar()->addWidget(lblCluster, 1);
    statusBar()->addPermanentWidget(lblView);
    // Filled at once, so the bar is right before anything else calls updateStatusBar.
    updateStatusBar();
}

void frmMDI::updateStatusBar() {
    // With no open document, the view falls back to the program-wide choice and the cluster text
    // stays empty.
    frmNotePad* doc = state_.registry.HasOpenDocuments() ? activeDocument() : nullptr;
    const bool unicode = doc ? doc->document().unicodeOutput() : state_.UnicodeOutput;
    lblView->setText(unicode ? QStringLiteral("Unicode") : QStringLiteral("Legacy"));
    QString shown;
    if (doc) {
        const QString before = lineBeforeCaret(*doc->Text1, static_cast<int>(tamberlo::kCaretContext));
        const auto rendering = unicode ? tamberlo::clsOriya::Rendering::Unicode : tamberlo::clsOriya::Rendering::Legacy;
        // When no cluster is found before the caret, shown stays empty and the label is cleared.
        if (const auto cluster = tamberlo::clusterAtCaret(doc->Converter(), rendering, toU16View(before))) {
            shown = toQString(cluster->typed) + QStringLiteral(" \u2192 ") + toQString(cluster->odia);
            if (!unicode) {
                // The legacy codes are added only in the legacy view, where they are what the
                // output pane holds.
                shown += QStringLiteral(" (legacy codes %1)").arg(toQString(tamberlo::legacyHex(cluster->legacy)));
            }
        }
    }
    lblCluster->setText(shown);
}

void frmMDI::ShowKeyboardMap() {
    // The key map is made on first use and then kept. Later calls only show it, raise it and
    // activate it.
    if (!keyMap_) {
        tamberlo::clsOriya converter;
        converter.init();
        keyMap_ = new frmKeyMap(converter, unicodeOutputFontName(), this);
        // Qt::Tool makes it a small floating window that stays with the frame.
        keyMap_->setWindowFlag(Qt::Tool);
        connect(keyMap_, &frmKeyMap::keysChosen, this, &frmMDI::InsertKeysAtCaret);
    }
    keyMap_->show();
    keyMap_->raise();
    keyMap_->activateWindow();
}

void frmMDI::InsertKeysAtCaret(const QString& keys) {
    // With no document open, the chosen keys are dropped.
    frmNotePad* doc = state_.registry.HasOpenDocuments() ? activeDocument() : nullptr;
    if (!doc) return;
    doc->Text1->setSelectedText(keys);
    // Back to the text, to go on typing.
    activateWindow();
    doc->Text1->setFocus();
}

void frmMDI::ShowAbout() {
    // Without a document, the input font facts keep FontFacts' defaults, and the view falls back
    // as in the status bar.
    FontFacts facts;
    frmNotePad* doc = state_.registry.HasOpenDocuments() ? activeDocument() : nullptr;
    if (doc) {
        facts.inputFont = doc->Text1->fontName();
        facts.inputPointSize = doc->Text1->fontSize();
    }
    facts.legacyFont = legacyOutputFontName();
    facts.unicodeFont = unicodeOutputFontName();
    facts.unicodeView = doc ? doc->document().unicodeOutput() : state_.UnicodeOutput;
    // Shown modally; the call returns when the dialog closes.
    frmAbout about(facts, this);
    about.exec();
}
