#pragma once

#include "platform/engine/Field.h"

#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace qv {

/// All that one run of a statement gave.
struct Result {
    std::shared_ptr<const std::vector<Field>> fields;
    std::vector<Value> values; ///< Row after row.
    int changes = 0;
};

/// A prepared statement. Between runs it holds no lock.
class Statement {
public:
    Statement(sqlite3* handle, const QString& text);

    bool Writes() const;
    Result Run(const std::vector<Value>& values);

private:
    void Bind(const std::vector<Value>& values);
    void Describe();

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
    std::shared_ptr<const std::vector<Field>> fields_;
};

} // namespace qv
