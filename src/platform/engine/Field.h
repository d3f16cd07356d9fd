#pragma once

#include "platform/engine/Value.h"

namespace qv {

enum class FieldType { Text, Integer, Real, Boolean, DateTime };

struct Field {
    QString name;
    FieldType type = FieldType::Text;
    QString sourceTable; ///< The stored table, never an alias; empty for a computed column.
    QString sourceField; ///< The stored name, likewise.
    int size = 0;        ///< The most characters that a text field takes; 0 for any number.

    /// Takes type and size from a column's declaration, such as "VARCHAR(8)".
    void Declare(const QString& declaration);

    /// The value as this field stores it. SQLite would take any; one that does not fit is an Error here.
    Value Stored(const Value& value) const;

    /// A stored value as people read it: "True" for yes, "2019/12/08" for a date.
    QString Shown(const Value& value) const;
};

} // namespace qv
