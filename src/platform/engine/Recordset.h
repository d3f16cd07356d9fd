#pragma once

#include "platform/engine/Field.h"

#include <memory>
#include <optional>
#include <vector>

namespace qv {

class Database;
struct Result;

/// A result, read whole when it is opened, with a current row. Copies are handles on the same rows and position.
/// A default one is "nothing": every use of it but the test is an Error.
class Recordset {
public:
    Recordset() = default;
    explicit operator bool() const { return state_ != nullptr; }

    // Shape
    const std::vector<Field>& Fields() const;
    std::optional<int> FieldIndex(QStringView name) const; ///< The first field of that name, from 0.
    int RecordCount() const;

    // Walking
    bool Eof() const;
    void MoveFirst();
    void MoveNext();

    // The current row; an Error when there is no such field or no current row.
    const Value& operator[](int index) const;
    const Value& operator[](const QString& name) const { return (*this)[RequireField(name)]; }

    // Writing, on a dynaset of one table
    void AddNew();
    void Edit(); ///< Update finds the row by the values that were read, and fails unless just one row has them.
    void Set(const QString& name, const Value& value); ///< Converted to the field's type, or an Error.
    void Update();
    void CancelUpdate();

private:
    friend class Database;
    struct State;

    /// Written through `database`, unless that is nothing.
    Recordset(Result result, const Database& database);
    State& Opened() const;
    int RequireField(const QString& name) const;

    std::shared_ptr<State> state_;
};

} // namespace qv
