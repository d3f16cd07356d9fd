/*
 * Turns rows of named cells into insert statements, with one statement text per table, built from
 * its first row and reused.
 */
#include "Tables.h"

#include "Fields.h"

#include <QStringList>

namespace qv::sample {
namespace {

QString ColumnOf(const Cell& cell)
{
    // "##" must go first, or "#" would match each half of it. The full-width form is a single
    // character and holds only 0 to 9.
    return QString::fromUtf8(cell.column)
        .replace("##", Code(cell.index, 2))
        .replace("#", Code(cell.index))
        .replace("＃", QChar(u'０' + cell.index));
}

} // namespace

Row operator+(Row left, Row right)
{
    left.insert(left.end(), std::make_move_iterator(right.begin()), std::make_move_iterator(right.end()));
    return left;
}

void Tables::Insert(const QString& table, Row row)
{
    QString& statement = statements_[table];
    if (statement.isEmpty()) {
        QStringList columns;
        for (const Cell& cell : row)
            columns << ColumnOf(cell);
        statement = InsertText(table, columns);
    }
    // Values are bound by position; the column names of later rows are not looked at.
    std::vector<Value> values;
    values.reserve(row.size());
    for (Cell& cell : row)
        values.push_back(std::move(cell.value));
    database_.Execute({statement, std::move(values)});
}

} // namespace qv::sample
