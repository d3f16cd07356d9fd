/*
 * Builds SQL text with names as quoted identifiers and values as "?" places.
 */
#include "platform/engine/Sql.h"

namespace qv {

QString QuoteName(const QString& name)
{
    // A quote within a name is doubled: a"b becomes "a""b".
    return u'"' + QString(name).replace(u'"', "\"\"") + u'"';
}

QString InsertText(const QString& table, QStringList fields)
{
    const QString insert = "INSERT INTO " + QuoteName(table);
    // SQL has no empty VALUES () list.
    if (fields.isEmpty())
        return insert + " DEFAULT VALUES";
    for (QString& field : fields)
        field = QuoteName(field);
    return insert + " (" + fields.join(u',') + ") VALUES (" + QStringList(fields.size(), "?").join(u',') + ")";
}

} // namespace qv
