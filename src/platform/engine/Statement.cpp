/*
 * Compiles one SQL text and runs it as often as needed, turning SQLite's columns into Values and
 * its failures into Errors. Run binds the values, steps to the end, and then adds the count of
 * changed rows and the fields. Results share one field list, which Describe replaces rather than
 * alters, so earlier results keep theirs.
 */
#include "platform/engine/Statement.h"

#include "platform/engine/Failure.h"

#include <QScopeGuard>

#include <sqlite3.h>

namespace qv {
namespace {

// Binds whichever type a Value holds, by std::visit, and returns SQLite's result code. Places
// count from 1.
struct Binder {
    sqlite3_stmt* statement;
    int place;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, place); }
    int operator()(qint64 number) const { return sqlite3_bind_int64(statement, place, number); }
    int operator()(double number) const { return sqlite3_bind_double(statement, place, number); }
    int operator()(const QString& text) const
    {
        const QByteArray bytes = text.toUtf8();
        // SQLITE_TRANSIENT has SQLite copy the text, since bytes is gone when this returns.
        return sqlite3_bind_text64(statement, place, bytes.constData(), bytes.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
};

Value ColumnValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return qint64{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    default:
        // The text is fetched before its length, because fetching may convert the column and so
        // change the number of bytes. Blobs come this way too and are read as UTF-8.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
    }
}

} // namespace

Statement::Statement(sqlite3* handle, const QString& text) : statement_(nullptr, sqlite3_finalize)
{
    const QByteArray bytes = text.toUtf8();
    sqlite3_stmt* prepared = nullptr;
    const char* rest = nullptr;
    if (sqlite3_prepare_v2(handle, bytes.constData(), -1, &prepared, &rest) != SQLITE_OK)
        throw LastFailure(handle);
    // Owned before the check, so that the throw below still finalizes it. Empty text prepares to
    // null; "SELECT 1; " passes, "SELECT 1; SELECT 2" does not.
    statement_.reset(prepared);
    if (!prepared || !QByteArray(rest, bytes.constEnd() - rest).trimmed().isEmpty())
        throw Error(err::kBadStatement, "SQL はちょうど一つの文でなければなりません。");
}

bool Statement::Writes() const
{
    return !sqlite3_stmt_readonly(statement_.get());
}

Result Statement::Run(const std::vector<Value>& values)
{
    sqlite3_stmt* statement = statement_.get();
    sqlite3* handle = sqlite3_db_handle(statement);
    // Resets on every way out. A statement left halfway would keep its read lock and refuse the
    // next binding. LastFailure is read before the unwinding gets here.
    const auto finish = qScopeGuard([statement] { sqlite3_reset(statement); });
    Bind(values);

    Result result;
    const sqlite3_int64 changesBefore = sqlite3_total_changes64(handle);
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int column = 0, count = sqlite3_column_count(statement); column < count; ++column)
            result.values.push_back(ColumnValue(statement, column));
    }
    if (code != SQLITE_DONE)
        throw LastFailure(handle);

    // A statement that changes no rows by its nature leaves the count of the one before it standing.
    if (sqlite3_total_changes64(handle) != changesBefore)
        result.changes = sqlite3_changes(handle);

    // SQLite prepares a statement anew when a table's definition has changed.
    const bool preparedAnew = sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_REPREPARE, true) > 0;
    // Comes after the steps, since it is in stepping that SQLite may prepare anew. Reading the
    // counter also cleared it, so each run sees only its own.
    if (!fields_ || preparedAnew)
        Describe();
    result.fields = fields_;
    return result;
}

void Statement::Bind(const std::vector<Value>& values)
{
    // SQLite reports the highest place number, so a "?2" that occurs twice still takes one value.
    if (std::ssize(values) != sqlite3_bind_parameter_count(statement_.get()))
        throw Error(err::kBadStatement, "SQL のパラメータと値の数が一致しません。");
    int place = 0;
    for (const Value& value : values) {
        if (const int code = std::visit(Binder{statement_.get(), ++place}, value.Raw()); code != SQLITE_OK)
            throw Failure(code, sqlite3_errstr(code));
    }
}

void Statement::Describe()
{
    sqlite3_stmt* statement = statement_.get();
    std::vector<Field> fields(sqlite3_column_count(statement));
    for (int column = 0; Field & field : fields) {
        field.name = sqlite3_column_name(statement, column);
        // For a computed column SQLite gives null as table, origin and declaration; QString makes
        // empty strings of them.
        field.sourceTable = sqlite3_column_table_name(statement, column);
        field.sourceField = sqlite3_column_origin_name(statement, column);
        field.Declare(sqlite3_column_decltype(statement, column));
        ++column;
    }
    fields_ = std::make_shared<const std::vector<Field>>(std::move(fields));
}

} // namespace qv
