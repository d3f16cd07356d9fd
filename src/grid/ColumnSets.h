#pragma once

#include "platform/engine/Database.h"

#include <QStringList>

// The user's column sets. A set exists only through its rows in 表示項目設定.
namespace qv {

struct SetColumn {
    QString table;
    QString field;
    bool operator==(const SetColumn&) const = default;
};

/// In ascending order.
QStringList ColumnSetNames(const Database& database);

/// In the order in which they are shown; none for a name that is no set.
std::vector<SetColumn> ColumnSetRows(const Database& database, const QString& name);

} // namespace qv
