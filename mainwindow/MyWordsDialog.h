// The My Words dialog: the user's own words, each Odia word with its Roman spelling, with Add
// (a Roman spelling typed, its Odia shown as it is typed) and Remove; OK gives the list back.
#pragma once

#include <QDialog>
#include <vector>

#include "UiServices.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class MyWordsDialog : public QDialog {
    Q_OBJECT
public:
    MyWordsDialog(const std::vector<UiServices::UserWord>& words, UiServices::UserWordOf wordOf,
                  QWidget* parent = nullptr);

    // The words as the list shows them now.
    std::vector<UiServices::UserWord> words() const { return words_; }

    QLineEdit* romanEdit() const { return roman_; }
    QLabel* odiaPreview() const { return preview_; }
    QListWidget* list() const { return list_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* removeButton() const { return remove_; }

private:
    void showWords();
    void typed();
    void addTyped();
    void removeChosen();

    UiServices::UserWordOf wordOf_;
    std::vector<UiServices::UserWord> words_;
    QListWidget* list_;
    QLineEdit* roman_;
    QLabel* preview_;
    QPushButton* add_;
    QPushButton* remove_;
};
