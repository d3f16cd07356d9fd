#pragma once

#include "platform/Error.h"
#include "platform/engine/Recordset.h"
#include "platform/engine/Sql.h"

#include <chrono>
#include <memory>

namespace qv {

class Connection;
class Workspace;

/// How long a statement waits for another program's lock. A caller that tries again by itself passes a shorter one.
using LockWait = std::chrono::milliseconds;
constexpr LockWait kLockWait{2000};

enum class RecordsetKind { Snapshot, Dynaset };

/// A handle on an open database and the tables linked to it. The file is closed with its last handle; until then
/// each statement text is prepared only once. A default one is "nothing": every use of it but the test is an Error.
class Database {
public:
    Database() = default;
    explicit operator bool() const { return connection_ != nullptr; }

    /// Nothing that raises the failure of its opening at every use, so that the caller can tell the user why.
    static Database Unopened(const Error& failure);

    /// The source is a SELECT or the name of a table. Only a recordset that can be written keeps the file open.
    Recordset OpenRecordset(const Sql& source, RecordsetKind kind = RecordsetKind::Snapshot,
                            LockWait wait = kLockWait) const;

    /// Runs one statement and gives the number of rows it changed.
    int Execute(const Sql& statement, LockWait wait = kLockWait) const;

    /// Runs any number of statements without values, such as a schema file.
    void ExecuteScript(const QString& script) const;

    /// The file that holds the table which this database reaches by that name: its own or a linked one.
    QString FileOf(const QString& table) const;

    /// The fields of a table, linked or not, in definition order; an Error for a stored query or a missing table.
    std::vector<Field> TableFields(const QString& table) const;

private:
    friend class Workspace;
    friend class Recordset;
    friend class Snapshot;

    Connection& Opened() const;
    Result Run(const Sql& statement, LockWait wait) const;

    Workspace* workspace_ = nullptr;
    std::shared_ptr<Connection> connection_;
    std::shared_ptr<const Error> failure_;
};

} // namespace qv
