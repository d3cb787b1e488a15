/*
 * Turns the keyboard map's entries into a two-level tree for a view, and filters that tree by
 * typed text. The constructor adds one bold header row per group that has entries, in the order of
 * kKeyMapGroups, and hangs each entry's row under it. An entry's Keys cell carries the keys to
 * insert, a newline-joined list of texts to match, and the entry's index into entries_, which
 * entryAt reads back. KeyMapFilter tests only those lists, so a header row passes only through
 * recursive filtering, when one of its entries does.
 */
#include "KeyMapModel.h"

#include "EngineText.h"

namespace {

// Kept clear of KeysRole and MatchRole, which take Qt::UserRole + 1 and + 2.
constexpr int kEntryIndexRole = Qt::UserRole + 10;

QString spellingsText(const tamberlo::KeyMapEntry& e) {
    QStringList all;
    for (const auto& k : e.alsoKeys) all << toQString(k);
    return all.join(QStringLiteral(", "));
}

QStandardItem* cell(const QString& text) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

}  // namespace

KeyMapModel::KeyMapModel(std::vector<tamberlo::KeyMapEntry> entries, QObject* parent)
    : QStandardItemModel(0, ColumnCount, parent), entries_(std::move(entries)) {
    setHorizontalHeaderLabels({QStringLiteral("Keys"), QStringLiteral("Odia"), QStringLiteral("Legacy codes"),
                               QStringLiteral("Example"), QStringLiteral("Notes")});
    // Each group is looked for across all the entries, so the entries need not be sorted by group;
    // a group with no entry gets no header row at all.
    for (tamberlo::KeyMapGroup group : tamberlo::kKeyMapGroups) {
        QStandardItem* header = nullptr;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const tamberlo::KeyMapEntry& e = entries_[i];
            if (e.group != group) continue;
            // The header is made on the group's first entry, and empty cells fill its other
            // columns so that the row has ColumnCount cells.
            if (!header) {
                header = cell(toQString(tamberlo::groupTitle(group)));
                QFont bold = header->font();
                bold.setBold(true);
                header->setFont(bold);
                QList<QStandardItem*> row{header};
                for (int c = 1; c < ColumnCount; ++c) row << cell(QString());
                appendRow(row);
            }
            // The Notes cell joins the entry's own note and its other spellings: a note "x" with
            // alsoKeys "aa" and "A" gives "x; also aa, A".
            QString notes = toQString(e.note);
            if (!e.alsoKeys.empty()) {
                if (!notes.isEmpty()) notes += QStringLiteral("; ");
                notes += QStringLiteral("also ") + spellingsText(e);
            }
            QString example;
            if (!e.exampleKeys.empty()) {
                example = toQString(e.exampleOdia) + QStringLiteral("  ") + toQString(e.exampleKeys);
            }
            QStringList match{toQString(e.keys), toQString(e.odia), toQString(e.exampleKeys),
                              toQString(e.exampleOdia)};
            for (const auto& k : e.alsoKeys) match << toQString(k);
            QList<QStandardItem*> row{cell(toQString(e.keys)), cell(toQString(e.odia)),
                                      cell(toQString(tamberlo::legacyHex(e.legacy))), cell(example),
                                      cell(notes)};
            row[KeysColumn]->setData(toQString(e.keys), KeysRole);
            row[KeysColumn]->setData(match.join(QLatin1Char('\n')), MatchRole);
            // The position in entries_, which stays valid because entries_ is not changed after
            // this constructor.
            row[KeysColumn]->setData(static_cast<int>(i), kEntryIndexRole);
            row[ExampleColumn]->setToolTip(toQString(e.exampleKeys));
            row[NotesColumn]->setToolTip(notes);
            header->appendRow(row);
        }
    }
}

void KeyMapModel::setOdiaFont(const QFont& font) {
    // Every top-level row is a group header, so the cells that take the font are its children.
    for (int g = 0; g < rowCount(); ++g) {
        QStandardItem* header = item(g);
        for (int r = 0; r < header->rowCount(); ++r) {
            header->child(r, OdiaColumn)->setFont(font);
            header->child(r, ExampleColumn)->setFont(font);
        }
    }
}

const tamberlo::KeyMapEntry* KeyMapModel::entryAt(const QModelIndex& index) const {
    // Group rows are top-level, so an invalid parent means no entry; any column of an entry row
    // works, because the index is read from that row's Keys cell.
    if (!index.isValid() || !index.parent().isValid()) return nullptr;
    const QVariant i = this->index(index.row(), KeysColumn, index.parent()).data(kEntryIndexRole);
    if (!i.isValid()) return nullptr;
    return &entries_[static_cast<std::size_t>(i.toInt())];
}

KeyMapFilter::KeyMapFilter(QObject* parent) : QSortFilterProxyModel(parent) {
    // A group row, which has no MatchRole text, stays visible whenever one of its children is
    // accepted.
    setRecursiveFilteringEnabled(true);
}

void KeyMapFilter::setText(const QString& text) {
    text_ = text.trimmed();
    invalidateFilter();
}

bool KeyMapFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    // Each spelling and the Odia is tested on its own, so typing "kh" keeps an entry whose keys
    // are "kha".
    if (text_.isEmpty()) return true;
    const QModelIndex keys = sourceModel()->index(sourceRow, KeyMapModel::KeysColumn, sourceParent);
    const QString match = keys.data(KeyMapModel::MatchRole).toString();
    if (match.isEmpty()) return false;  // a group shows when one of its entries does
    for (const QString& item : match.split(QLatin1Char('\n'))) {
        if (item.contains(text_, Qt::CaseSensitive)) return true;
    }
    return false;
}
