// frmReplace: Search > Replace, the modal dialog that replaces text in the input pane. The text
// to find may be Roman or Odia (then looked for in the Odia, see OdiaSearch.h); the replacement
// is Roman input. It searches towards the end of the text and never wraps around.
#pragma once

#include <QDialog>

#include "SearchState.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class UiServices;
class frmNotePad;

class frmReplace : public QDialog {
    Q_OBJECT
public:
    frmReplace(SearchState& state, frmNotePad& window, UiServices& ui, QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* Text1;  // the text to find
    QLabel* Label2;
    QLineEdit* txtReplace;
    QCheckBox* chkCase;
    QPushButton* cmdFindNext;
    QPushButton* cmdReplace;
    QPushButton* cmdReplaceAll;
    QPushButton* cmdcancel;

private:
    void store();
    void findNextClicked();
    void replaceClicked();
    void replaceAllClicked();

    SearchState& state_;
    frmNotePad& window_;
    UiServices& ui_;
};
