#include "Command.h"

#include <QDebug>

bool CommandTable::add(Command row) {
    if (row.id.isEmpty() || find(row.id)) {
        // A second row of one name would never be reached: say so where it is added.
        qWarning() << "command not added, its name is empty or taken:" << row.id;
        return false;
    }
    rows_.push_back(std::move(row));
    return true;
}

const Command* CommandTable::find(const QString& id) const {
    for (const Command& row : rows_) {
        if (row.id == id) return &row;
    }
    return nullptr;
}
