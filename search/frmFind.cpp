#include "frmFind.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <limits>

namespace {

template <typename W>
W* place(W* widget, const char* name, int x, int y, int w, int h, const QString& tip = {}) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, w, h);
    if (!tip.isEmpty()) widget->setToolTip(tip);
    return widget;
}

}  // namespace

frmFind::frmFind(SearchState& state, Search search, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state), search_(std::move(search)) {
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(QStringLiteral("Find"));
    QFont dialogFont(QStringLiteral("MS Sans Serif"));
    // The controls are sized for MS Sans Serif, which is seldom installed. Its stand-ins are
    // fonts of Arial's widths: the system's usual sans is wider and clips the captions.
    dialogFont.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                            QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                            QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
    dialogFont.setPointSizeF(8.25);
    dialogFont.setBold(true);
    setFont(dialogFont);
    setFixedSize(330, 93);

    Label1 = place(new QLabel(QStringLiteral("Fi&nd What:"), this), "Label1", 8, 16, 65, 17);
    Text1 = place(new QLineEdit(this), "Text1", 80, 8, 161, 33, QStringLiteral("Text to Find"));
    // Odia typed or pasted into the box shows in an Odia font.
    QFont boxFont = dialogFont;
    boxFont.setFamilies(dialogFont.families() + QStringList{QStringLiteral("Lohit Odia"), QStringLiteral("Noto Sans Oriya")});
    Text1->setFont(boxFont);
    // The whole selection of the input pane, however long (the box stops at 32,767 otherwise).
    Text1->setMaxLength(std::numeric_limits<int>::max());
    Label1->setBuddy(Text1);
    cmdFind = place(new QPushButton(QStringLiteral("&Find"), this), "cmdFind", 248, 8, 73, 25,
                    QStringLiteral("Start Search"));
    cmdFind->setDefault(true);
    cmdcancel = place(new QPushButton(QStringLiteral("Cancel"), this), "cmdcancel", 248, 40, 73, 25,
                      QStringLiteral("Return to Notepad"));
    chkCase = place(new QCheckBox(QStringLiteral("Match &Case"), this), "chkCase", 8, 48, 89, 33,
                    QStringLiteral("Case Sensitivity"));
    Frame1 = place(new QGroupBox(QStringLiteral("Direction"), this), "Frame1", 104, 48, 137, 41);
    optDirection[0] = place(new QRadioButton(QStringLiteral("&Up"), Frame1), "optDirection0", 16, 16, 41, 17,
                            QStringLiteral("Search to Beginning of Document"));
    optDirection[1] = place(new QRadioButton(QStringLiteral("&Down"), Frame1), "optDirection1", 64, 16, 57, 17,
                            QStringLiteral("Search to End of Document"));
    placeDirectionButtons();

    connect(Text1, &QLineEdit::textChanged, this, &frmFind::textChanged);
    connect(cmdFind, &QPushButton::clicked, this, &frmFind::findClicked);
    connect(cmdcancel, &QPushButton::clicked, this, &frmFind::cancelClicked);
    connect(chkCase, &QCheckBox::toggled, this, [this](bool on) { state_.SearchMatchCase = on ? 1 : 0; });
    for (int index = 0; index < 2; ++index) {
        connect(optDirection[index], &QRadioButton::toggled, this, [this, index](bool on) {
            if (on) state_.SearchDirection = index;
        });
    }

    // The load step.
    cmdFind->setEnabled(false);
    if (state_.SearchDirection == 0 || state_.SearchDirection == 1) {
        optDirection[state_.SearchDirection]->setChecked(true);
    }
}

void frmFind::placeDirectionButtons() {
    // The style draws the frame's caption above its border rather than on it, which leaves less
    // room inside than the buttons' places assume: they go inside the border, below the caption,
    // each as wide as its caption needs.
    const QRect inside = Frame1->contentsRect();
    int left = 16;
    const int widths[] = {41, 57};
    for (int index = 0; index < 2; ++index) {
        QRadioButton* option = optDirection[index];
        const QSize hint = option->sizeHint();
        const int height = qMin(qMax(17, hint.height()), inside.height());
        const int width = qMax(widths[index], hint.width());
        left = qMax(left, inside.left());
        option->setGeometry(left, inside.top() + (inside.height() - height) / 2, width, height);
        left += width + 6;
        if (index == 0) left = qMax(left, 64);
    }
}

void frmFind::textChanged(const QString& text) {
    state_.IsNewSearch = true;
    cmdFind->setEnabled(!text.isEmpty());
}

void frmFind::findClicked() {
    state_.SearchText = Text1->text();
    if (search_) search_(this);
}

void frmFind::cancelClicked() {
    state_.SearchText = Text1->text();
    state_.SearchMatchCase = chkCase->isChecked() ? 1 : 0;
    QDialog::reject();
}

void frmFind::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        cmdcancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
