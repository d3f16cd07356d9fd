#pragma once

#include "platform/engine/Value.h"

#include <QStringList>

#include <vector>

namespace qv {

/// One statement and the values of its "?" places: {"SELECT 場 FROM C場 WHERE 場コード = ?", {code}}.
struct Sql {
    Sql(const char* text, std::vector<Value> values = {}) : text(text), values(std::move(values)) {}
    Sql(QString text, std::vector<Value> values = {}) : text(std::move(text)), values(std::move(values)) {}

    QString text;
    std::vector<Value> values;
};

/// A table or field name, whatever it holds, as one identifier.
QString QuoteName(const QString& name);

/// The statement that appends one row, with a "?" for each field. The names are quoted here.
QString InsertText(const QString& table, QStringList fields);

} // namespace qv
