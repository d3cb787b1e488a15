/*
 * Shows the keyboard map in a tree view under a filter box. The converter's map goes into a
 * KeyMapModel that the window owns, and a KeyMapFilter sits between that model and the view, so
 * every view index must be mapped back to the model before it can name an entry. Typing in the box
 * narrows the rows and re-expands the groups. A double-click on an entry row emits keysChosen with
 * that entry's keys, while a group row emits nothing.
 */
#include "frmKeyMap.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>

#include "KeyMapModel.h"
#include "clsOriya.h"

namespace {

// Point size of the font that the Odia and Example columns use.
constexpr qreal kOdiaPointSize = 20;

}  // namespace

frmKeyMap::frmKeyMap(const tamberlo::clsOriya& converter, const QString& odiaFontFamily, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Keyboard Map"));
    setObjectName(QStringLiteral("frmKeyMap"));

    model_ = new KeyMapModel(tamberlo::buildKeyMap(converter), this);
    QFont odia(odiaFontFamily);
    odia.setPointSizeF(kOdiaPointSize);
    model_->setOdiaFont(odia);
    filter_ = new KeyMapFilter(this);
    filter_->setSourceModel(model_);

    auto* hint = new QLabel(
        QStringLiteral("Type the keys in the left pane; a double-click puts an entry's keys in at the caret. "
                       "Upper and lower case are different keys."),
        this);
    hint->setWordWrap(true);
    txtFilter = new QLineEdit(this);
    txtFilter->setObjectName(QStringLiteral("txtFilter"));
    txtFilter->setPlaceholderText(QStringLiteral("Filter: Roman keys or Odia"));
    txtFilter->setClearButtonEnabled(true);
    lstKeys = new QTreeView(this);
    lstKeys->setObjectName(QStringLiteral("lstKeys"));
    lstKeys->setModel(filter_);
    lstKeys->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstKeys->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstKeys->setUniformRowHeights(false);
    lstKeys->setAlternatingRowColors(true);
    lstKeys->setWordWrap(true);
    // Groups start expanded, so every entry is visible without opening its group.
    lstKeys->expandAll();
    // The columns before Notes fit their contents; Notes takes the remaining width as the
    // stretched last section.
    for (int c = 0; c < KeyMapModel::NotesColumn; ++c) lstKeys->resizeColumnToContents(c);
    // Room for the widest stacks, which the first measurement can underrate.
    lstKeys->setColumnWidth(KeyMapModel::OdiaColumn, lstKeys->columnWidth(KeyMapModel::OdiaColumn) * 3 / 2);
    lstKeys->header()->setStretchLastSection(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(txtFilter);
    layout->addWidget(lstKeys, 1);
    // Starts at the 860 by 620 size that sizeHint gives.
    resize(sizeHint());

    // Rows the filter brings back can come in collapsed, so the tree is expanded again after every
    // change of text.
    connect(txtFilter, &QLineEdit::textChanged, this, [this](const QString& text) {
        filter_->setText(text);
        lstKeys->expandAll();
    });
    connect(lstKeys, &QTreeView::doubleClicked, this, &frmKeyMap::entryDoubleClicked);
}

frmKeyMap::~frmKeyMap() = default;

void frmKeyMap::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Row heights are not uniform and the notes wrap, so the items are laid out again to fit the
    // new column width.
    lstKeys->doItemsLayout();
}

void frmKeyMap::entryDoubleClicked(const QModelIndex& index) {
    // The view's index belongs to the filter; entryAt and the Keys lookup need the model's own
    // index.
    const QModelIndex source = filter_->mapToSource(index);
    // Only entry rows pass. The keys are read from the Keys cell of the clicked row, whichever
    // column was clicked.
    if (model_->entryAt(source)) {
        emit keysChosen(model_->index(source.row(), KeyMapModel::KeysColumn, source.parent())
                            .data(KeyMapModel::KeysRole)
                            .toString());
    }
}
