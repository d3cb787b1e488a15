// frmKeyMap: the keyboard map window (Help > Keyboard Map, F1). It lists what every key
// sequence gives, grouped, with a filter box; a double-click on an entry hands its keys to
// whoever inserts them at the caret.
#pragma once

#include <QWidget>

class KeyMapFilter;
class KeyMapModel;
class QLineEdit;
class QTreeView;
namespace tamberlo {
class clsOriya;
}

class frmKeyMap : public QWidget {
    Q_OBJECT
public:
    // Built from `converter`'s tables; the Odia is shown in `odiaFontFamily`.
    frmKeyMap(const tamberlo::clsOriya& converter, const QString& odiaFontFamily, QWidget* parent = nullptr);
    ~frmKeyMap() override;
    QSize sizeHint() const override { return {860, 620}; }

    QLineEdit* txtFilter;
    QTreeView* lstKeys;

    KeyMapModel& model() const { return *model_; }
    KeyMapFilter& filter() const { return *filter_; }

signals:
    // The user chose an entry: these keys go in at the caret.
    void keysChosen(const QString& keys);

protected:
    // Long notes wrap to the Notes column's width, which the window's width sets.
    void resizeEvent(QResizeEvent* event) override;

private:
    void entryDoubleClicked(const QModelIndex& index);

    KeyMapModel* model_;
    KeyMapFilter* filter_;
};
