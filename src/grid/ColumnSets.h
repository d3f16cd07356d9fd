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

/// The stored 表示順 of those rows. Another program may have left gaps.
QStringList ColumnSetPlaces(const Database& database, const QString& name);

/// Replaces the set's rows, numbered from 1. It takes a transaction around it to do so in one step.
void WriteColumnSet(const Database& database, const QString& name, const std::vector<SetColumn>& columns);
void DeleteColumnSet(const Database& database, const QString& name);

} // namespace qv
