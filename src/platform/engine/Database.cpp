/*
 * Sends the work of a database handle to the workspace or its connection, once Opened() has found
 * that there is one. OpenRecordset, Execute and TableFields go through Run, which hands
 * connection, statement and lock wait to the workspace. ExecuteScript and FileOf call Opened()
 * themselves.
 */
#include "platform/engine/Database.h"

#include "platform/engine/Connection.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Workspace.h"

#include <algorithm>

namespace qv {
namespace {

// Any space or control character makes the source SQL: "C場" is wrapped in a SELECT, "SELECT 1"
// runs as it stands. A table with a space in its name therefore needs a written SELECT.
bool IsTableName(const QString& source)
{
    return std::ranges::none_of(source, [](QChar c) { return c <= u' '; });
}

} // namespace

Database Database::Unopened(const Error& failure)
{
    Database nothing;
    nothing.failure_ = std::make_shared<const Error>(failure);
    return nothing;
}

Connection& Database::Opened() const
{
    // Tested first: a handle from Unopened has no connection either, and would otherwise report
    // only kNotSet.
    if (failure_)
        throw *failure_;
    if (!connection_)
        throw Error(err::kNotSet, "データベースが開かれていません。");
    return *connection_;
}

Result Database::Run(const Sql& statement, LockWait wait) const
{
    Connection& connection = Opened();
    return workspace_->Run(connection, statement, wait);
}

Recordset Database::OpenRecordset(const Sql& source, RecordsetKind kind, LockWait wait) const
{
    Result result = IsTableName(source.text) ? Run("SELECT * FROM " + QuoteName(source.text), wait) : Run(source, wait);
    return {std::move(result), kind == RecordsetKind::Dynaset ? *this : Database()};
}

int Database::Execute(const Sql& statement, LockWait wait) const
{
    return Run(statement, wait).changes;
}

void Database::ExecuteScript(const QString& script) const
{
    Connection& connection = Opened();
    workspace_->RunScript(connection, script);
}

QString Database::FileOf(const QString& table) const
{
    Connection& connection = Opened();
    connection.SetLockWait(kLockWait); // it may read the schema of a linked file, which another program is writing
    const Connection::Prepared& prepared = connection.Prepare("SELECT * FROM " + QuoteName(table) + " LIMIT 0");
    return prepared.usesOwnFile || prepared.linkedFiles.isEmpty() ? connection.Path() : prepared.linkedFiles.front();
}

std::vector<Field> Database::TableFields(const QString& table) const
{
    const Result result = Run("SELECT * FROM " + QuoteName(table) + " LIMIT 0", kLockWait);
    // A missing table has already failed in Run; this test refuses a stored query, which a SELECT
    // reads just as well.
    if (!connection_->IsTable(table))
        throw Error(err::kNoSuchTable, "テーブルが見つかりません。: " + table);
    return *result.fields;
}

} // namespace qv
