/*
 * Runs the Replace dialog's buttons against one window's input pane. Each button first copies the
 * boxes and Match Case into the shared search state. It then finds and selects matches with
 * findInInput and selectMatch, or replaces every match with replaceAllInInput. A search that finds
 * nothing is reported over the dialog through tellNotFound.
 */
#include "frmReplace.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

#include "ReplaceInInput.h"
#include "SearchActivePane.h"
#include "TextPane.h"
#include "UiServices.h"
#include "frmNotePad.h"

frmReplace::frmReplace(SearchState& state, frmNotePad& window, UiServices& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state), window_(window), ui_(ui) {
    setObjectName(QStringLiteral("frmReplace"));
    setWindowTitle(QStringLiteral("Replace"));
    Label1 = new QLabel(QStringLiteral("Fi&nd What:"), this);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setToolTip(QStringLiteral("Roman or Odia text to find"));
    Label2 = new QLabel(QStringLiteral("Re&place With:"), this);
    txtReplace = new QLineEdit(this);
    txtReplace->setObjectName(QStringLiteral("txtReplace"));
    txtReplace->setToolTip(QStringLiteral("Roman text to put in its place"));
    // Neither box limits its length, so a long selection or replacement fits whole.
    for (QLineEdit* box : {Text1, txtReplace}) box->setMaxLength(std::numeric_limits<int>::max());
    Label1->setBuddy(Text1);
    Label2->setBuddy(txtReplace);
    chkCase = new QCheckBox(QStringLiteral("Match &Case"), this);
    cmdFindNext = new QPushButton(QStringLiteral("&Find Next"), this);
    cmdFindNext->setDefault(true);
    cmdReplace = new QPushButton(QStringLiteral("&Replace"), this);
    cmdReplaceAll = new QPushButton(QStringLiteral("Replace &All"), this);
    cmdcancel = new QPushButton(QStringLiteral("Cancel"), this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Text1, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(txtReplace, 1, 1);
    grid->addWidget(chkCase, 2, 0, 1, 2);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {cmdFindNext, cmdReplace, cmdReplaceAll, cmdcancel}) buttons->addWidget(button);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 4, 1);

    chkCase->setChecked(state_.SearchMatchCase != 0);
    // The three action buttons stay disabled while the find box is empty. The call right after the
    // connect sets them for the empty starting box, which emits no textChanged.
    auto enable = [this] {
        const bool any = !Text1->text().isEmpty();
        for (QPushButton* button : {cmdFindNext, cmdReplace, cmdReplaceAll}) button->setEnabled(any);
    };
    connect(Text1, &QLineEdit::textChanged, this, enable);
    enable();
    connect(cmdFindNext, &QPushButton::clicked, this, &frmReplace::findNextClicked);
    connect(cmdReplace, &QPushButton::clicked, this, &frmReplace::replaceClicked);
    connect(cmdReplaceAll, &QPushButton::clicked, this, &frmReplace::replaceAllClicked);
    // Only Cancel stores the boxes. Esc and the close box go straight to reject() and leave the
    // state as it was.
    connect(cmdcancel, &QPushButton::clicked, this, [this] {
        store();
        reject();
    });
}

void frmReplace::store() {
    state_.SearchText = Text1->text();
    state_.SearchMatchCase = chkCase->isChecked() ? 1 : 0;
    // Every button calls this first, so the state holds the boxes as last used and IsNewSearch is
    // raised each time.
    state_.IsNewSearch = true;
}

void frmReplace::findNextClicked() {
    store();
    TextPane* input = window_.Text1;
    // After the match selected now, so that pressing it again moves on.
    const int from = input->selStart() + input->selLength();
    // With a selection of 3 characters at 10, the search begins at 13. With no selection, it
    // begins at the caret.
    if (const auto match = findInInput(window_, Text1->text(), chkCase->isChecked(), from)) {
        selectMatch(window_, *match);
    } else {
        tellNotFound(Text1->text(), ui_, this);
    }
}

void frmReplace::replaceClicked() {
    store();
    TextPane* input = window_.Text1;
    const QString needle = Text1->text();
    const bool matchCase = chkCase->isChecked();
    // The selection is replaced only when it is a match; otherwise the first press finds one.
    const auto here = findInInput(window_, needle, matchCase, input->selStart());
    int from = input->selStart();
    // The selection counts as a match only when the match found from its start has exactly its
    // start and length. A longer or shifted match leaves the text untouched.
    if (here && here->start == input->selStart() && here->length == input->selLength()) {
        input->setSelectedText(txtReplace->text());
        window_.FollowCaret();
        // The next search resumes from the selection start as the pane reports it after the
        // replacement and FollowCaret.
        from = input->selStart();
    }
    if (const auto next = findInInput(window_, needle, matchCase, from)) {
        selectMatch(window_, *next);
    } else {
        tellNotFound(needle, ui_, this);
    }
}

void frmReplace::replaceAllClicked() {
    store();
    const int count = replaceAllInInput(window_, Text1->text(), txtReplace->text(), chkCase->isChecked());
    // When nothing was replaced, the dialog shows the same not-found message as the other buttons
    // and no count.
    if (count == 0) {
        tellNotFound(Text1->text(), ui_, this);
        return;
    }
    // The singular wording is used only for exactly one match.
    ui_.messageBox(this, count == 1 ? QStringLiteral("Replaced 1 match.") : QStringLiteral("Replaced %1 matches.").arg(count),
                   kAppTitle, UiServices::Buttons::Ok, UiServices::Icon::None);
}
