// frmFind: the modal find dialog. It is made afresh at every opening and writes what the user
// chooses straight into the search state; Find runs the search and leaves the dialog open.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "SearchState.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmFind : public QDialog {
    Q_OBJECT
public:
    // Runs the search; its argument is the parent for a message box.
    using Search = std::function<void(QWidget* messageParent)>;

    // The load step: Find disabled, the direction button of SearchDirection chosen.
    frmFind(SearchState& state, Search search, QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* cmdFind;
    QPushButton* cmdcancel;
    QCheckBox* chkCase;
    QGroupBox* Frame1;
    std::array<QRadioButton*, 2> optDirection;  // 0 up, 1 down

protected:
    // Esc presses the Cancel button, which stores the text; the close box stores nothing.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void placeDirectionButtons();
    void textChanged(const QString& text);
    void findClicked();
    void cancelClicked();

    SearchState& state_;
    Search search_;
};
