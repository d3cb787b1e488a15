/*
 * Shows the user's words and lets them be added by Roman spelling or removed, working on the
 * dialog's own copy of the words. The caller's wordOf turns a Roman spelling into its Odia. Typing
 * calls it to preview the Odia and to enable Add, and adding calls it again to store the pair.
 * Every change rebuilds the list from the copy, so row i is always words_[i], which removal relies
 * on. The caller reads words() once the dialog has ended.
 */
#include "MyWordsDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "Document.h"

namespace {

QFont odiaFont(int points) {
    // The default Odia font is used here, whichever Odia font the user has chosen.
    QFont font(Document::kDefaultOdiaFont);
    font.setPointSize(points);
    return font;
}

}  // namespace

MyWordsDialog::MyWordsDialog(const std::vector<UiServices::UserWord>& words, UiServices::UserWordOf wordOf,
                             QWidget* parent)
    : QDialog(parent), wordOf_(std::move(wordOf)), words_(words) {
    setWindowTitle(QStringLiteral("My Words"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(QStringLiteral("Your own words: suggestions show them first and the spell check "
                                            "knows them."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    list_ = new QListWidget(this);
    list_->setFont(odiaFont(13));
    // Extended selection lets Shift and Ctrl pick several words for one Remove.
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(list_, 1);

    auto* addRow = new QHBoxLayout;
    auto* romanLabel = new QLabel(QStringLiteral("&Roman spelling:"), this);
    roman_ = new QLineEdit(this);
    romanLabel->setBuddy(roman_);
    preview_ = new QLabel(this);
    preview_->setFont(odiaFont(13));
    preview_->setMinimumWidth(120);
    add_ = new QPushButton(QStringLiteral("&Add"), this);
    remove_ = new QPushButton(QStringLiteral("Re&move"), this);
    addRow->addWidget(romanLabel);
    addRow->addWidget(roman_, 1);
    addRow->addWidget(preview_);
    addRow->addWidget(add_);
    layout->addLayout(addRow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // In the action role, Remove sits in the button box beside OK and Cancel.
    buttons->addButton(remove_, QDialogButtonBox::ActionRole);
    layout->addWidget(buttons);

    connect(roman_, &QLineEdit::textChanged, this, &MyWordsDialog::typed);
    connect(roman_, &QLineEdit::returnPressed, this, &MyWordsDialog::addTyped);
    connect(add_, &QPushButton::clicked, this, &MyWordsDialog::addTyped);
    connect(remove_, &QPushButton::clicked, this, &MyWordsDialog::removeChosen);
    connect(list_, &QListWidget::itemSelectionChanged, this,
            [this] { remove_->setEnabled(!list_->selectedItems().isEmpty()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Return in the spelling adds the word, not OK.
    for (QAbstractButton* b : buttons->buttons()) {
        if (auto* push = qobject_cast<QPushButton*>(b)) push->setAutoDefault(false);
    }
    // Add is not in the button box, so it is turned off separately; otherwise Return could still
    // press it as the default.
    add_->setAutoDefault(false);
    showWords();
    // Run once at the start so the preview and Add match the empty field. Add starts enabled only
    // if wordOf gives a new, non-empty Odia for it.
    typed();
    resize(420, 420);
}

void MyWordsDialog::showWords() {
    list_->clear();
    for (const UiServices::UserWord& w : words_) {
        list_->addItem(w.odia + QStringLiteral("    ") + w.roman);
    }
    // Rebuilding drops the selection, so Remove starts disabled until rows are chosen again.
    remove_->setEnabled(false);
}

void MyWordsDialog::typed() {
    // Trimmed, so spaces around the spelling neither change the word nor block it.
    const UiServices::UserWord w = wordOf_(roman_->text().trimmed());
    preview_->setText(w.odia);
    // The duplicate check is on the Odia, so two spellings that give the same Odia count as one
    // word.
    const bool listed = std::any_of(words_.begin(), words_.end(), [&](const auto& x) { return x.odia == w.odia; });
    add_->setEnabled(!w.odia.isEmpty() && !listed);
}

void MyWordsDialog::addTyped() {
    // Return in the field lands here too, so it obeys the same test as Add's enabled state.
    if (!add_->isEnabled()) return;
    words_.push_back(wordOf_(roman_->text().trimmed()));
    showWords();
    // NoUpdate makes the new row current without selecting it, so Remove stays disabled.
    list_->setCurrentRow(list_->count() - 1, QItemSelectionModel::NoUpdate);
    list_->scrollToBottom();
    // Clearing fires textChanged, so typed() runs again, emptying the preview and disabling Add.
    roman_->clear();
}

void MyWordsDialog::removeChosen() {
    std::vector<UiServices::UserWord> left;
    // Row i stands for words_[i] because showWords adds rows in order; the selected rows are the
    // ones left out.
    for (int i = 0; i < static_cast<int>(words_.size()); ++i) {
        if (!list_->item(i)->isSelected()) left.push_back(words_[static_cast<std::size_t>(i)]);
    }
    words_ = std::move(left);
    showWords();
}
