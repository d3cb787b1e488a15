// The keyboard map as an item model: one top-level row per group, the entries below it, in
// the columns Keys, Odia, Legacy codes, Example, Notes. KeyMapFilter keeps the entries whose
// keys (any spelling) or Odia contain a text, with their groups.
#pragma once

#include <QFont>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <vector>

#include "KeyMap.h"

class KeyMapModel : public QStandardItemModel {
    Q_OBJECT
public:
    enum Column { KeysColumn, OdiaColumn, LegacyColumn, ExampleColumn, NotesColumn, ColumnCount };
    enum Role {
        KeysRole = Qt::UserRole + 1,  // on an entry's Keys cell: the keys to insert
        MatchRole,                    // every spelling and the Odia, one per line
    };

    KeyMapModel(std::vector<tamberlo::KeyMapEntry> entries, QObject* parent = nullptr);

    // The font of the Odia columns (Odia and Example).
    void setOdiaFont(const QFont& font);

    const std::vector<tamberlo::KeyMapEntry>& entries() const { return entries_; }
    // The entry of an index of this model, or nullptr for a group row.
    const tamberlo::KeyMapEntry* entryAt(const QModelIndex& index) const;

private:
    std::vector<tamberlo::KeyMapEntry> entries_;
};

class KeyMapFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit KeyMapFilter(QObject* parent = nullptr);
    // Case-sensitive, as the keys are; empty shows everything.
    void setText(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString text_;
};
