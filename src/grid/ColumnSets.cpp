/*
 * Reads and writes column sets, each stored as one row per column under the set's name. A change
 * replaces all rows of the set.
 */
#include "grid/ColumnSets.h"

#include "db/mdlKTAccess.h"

namespace qv {

QStringList ColumnSetNames(const Database& database)
{
    // The grouping yields each name once, however many columns its set has.
    return FirstColumn(TBOpn(database, "SELECT 設定名 FROM 表示項目設定 GROUP BY 設定名 ORDER BY 設定名"));
}

std::vector<SetColumn> ColumnSetRows(const Database& database, const QString& name)
{
    std::vector<SetColumn> columns;
    Recordset rows =
        TBOpn(database, {"SELECT テーブル名, 項目名 FROM 表示項目設定 WHERE 設定名 = ? ORDER BY 表示順", {name}});
    for (; !rows.Eof(); rows.MoveNext())
        columns.push_back({rows[0].Text(), rows[1].Text()});
    return columns;
}

QStringList ColumnSetPlaces(const Database& database, const QString& name)
{
    // Filter and order are those of ColumnSetRows, so that both lists can be matched by index.
    return FirstColumn(TBOpn(database, {"SELECT 表示順 FROM 表示項目設定 WHERE 設定名 = ? ORDER BY 表示順", {name}}));
}

void WriteColumnSet(const Database& database, const QString& name, const std::vector<SetColumn>& columns)
{
    // The old rows go first, or they would mix with the new ones. With no columns nothing follows,
    // and the set is gone.
    DeleteColumnSet(database, name);
    int place = 0;
    for (const auto& [table, field] : columns) {
        database.Execute({"INSERT INTO 表示項目設定 (設定名, 表示順, テーブル名, 項目名) VALUES (?, ?, ?, ?)",
                          {name, ++place, table, field}});
    }
}

void DeleteColumnSet(const Database& database, const QString& name)
{
    database.Execute({"DELETE FROM 表示項目設定 WHERE 設定名 = ?", {name}});
}

} // namespace qv
