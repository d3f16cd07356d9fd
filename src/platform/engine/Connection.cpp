/*
 * Opens one SQLite file and runs statements on it, attaching the files listed in Sリンク with their
 * paths as schema names. Run gets its statement from Prepare, which keeps compiled ones by text
 * and, when a table is unknown, looks for a link and attaches its file. While Compile works, the
 * authorizer reports the schemas in use to NoteUse through usedSchemas_. A snapshot is an open
 * read transaction: writes through Run, and every RunScript, end it first.
 */
#include "platform/engine/Connection.h"

#include "platform/engine/Failure.h"
#include "platform/os/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <sqlite3.h>

namespace qv {
namespace {

constexpr char kOwnSchema[] = "main";

/// The mode goes with each file, so that a read-only database may still link to tables that can be written.
QByteArray UriOf(const QString& path)
{
    // Slashes stay as they are, but a "?" in a file name becomes %3F, so it cannot be taken for
    // the start of the mode parameter.
    return "file://" + QFile::encodeName(path).toPercentEncoding("/") + (IsReadOnly(path) ? "?mode=ro" : "?mode=rw");
}

} // namespace

// Returns the file's identity, or tells two failures apart: an empty path or a missing folder is
// an invalid path, while a missing file in an existing folder is a missing database.
FileId RequireDatabaseFile(const QString& path)
{
    if (const auto file = IdOfFile(path))
        return *file;
    if (path.isEmpty() || !QFileInfo(path).dir().exists())
        throw Error(err::kInvalidPath, "パスが正しくありません。: " + path);
    throw Error(err::kDatabaseMissing, "データベースが見つかりません。: " + path);
}

Connection::Connection(const QString& path, LockWait wait)
    : path_(QFileInfo(path).absoluteFilePath()), handle_(nullptr, sqlite3_close_v2)
{
    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    const int code = sqlite3_open_v2(UriOf(path_).constData(), &handle, flags, nullptr);
    // SQLite normally hands back a handle even when opening fails, so it is owned before the code
    // is tested; the error is then read from it.
    handle_.reset(handle);
    if (code != SQLITE_OK)
        throw LastFailure(handle);

    // Otherwise an unknown name in double quotes would quietly be taken for a text.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);

    // SQLite calls this while it compiles a statement. It refuses nothing and only notes which
    // schemas are touched.
    const auto listen = [](void* self, int action, const char* table, const char*, const char* schema, const char*) {
        if (action == SQLITE_READ || action == SQLITE_INSERT || action == SQLITE_UPDATE || action == SQLITE_DELETE)
            static_cast<Connection*>(self)->NoteUse(schema, table);
        return SQLITE_OK;
    };
    sqlite3_set_authorizer(handle, listen, this);

    SetLockWait(wait);
    RunScript(kProbe);
    RequireWholePages(kOwnSchema, path_);
}

/// SQLite notices missing pages, but would read the lost end of the last one as zeros.
void Connection::RequireWholePages(const QString& schema, const QString& file)
{
    // A checkpoint that ran out of room stops in the middle of a page, which the log then still has.
    if (QFileInfo(QFileInfo(file).canonicalFilePath() + "-wal").size() > 0)
        return;
    const Result pageSize = Statement(handle_.get(), "PRAGMA " + QuoteName(schema) + ".page_size").Run({});
    // With pages of 4096 bytes, a file of 10000 leaves a remainder of 1808 and is reported as
    // corrupt.
    if (QFileInfo(file).size() % static_cast<qint64>(pageSize.values.at(0).Number()) != 0)
        throw Failure(SQLITE_CORRUPT, sqlite3_errstr(SQLITE_CORRUPT));
}

// Inside a snapshot the timeout is 0, since waiting there would keep the snapshot's own locks;
// wait_ remembers the real value for when it ends.
void Connection::SetLockWait(LockWait wait)
{
    wait_ = wait;
    sqlite3_busy_timeout(handle_.get(), snapshot_ ? 0 : static_cast<int>(wait.count()));
}

Result Connection::Run(const Sql& statement)
{
    Statement& prepared = Prepare(statement.text).statement;
    if (snapshot_ && prepared.Writes())
        EndSnapshot();
    try {
        return prepared.Run(statement.values);
    } catch (const Error& error) {
        // Rows come only after every lock is had, so none of the result is lost.
        if (!snapshot_ || error.Number() != err::kLocked)
            throw;
        // Without the snapshot the full lock wait applies again, so the second try may wait where
        // the first failed at once.
        EndSnapshot();
        return prepared.Run(statement.values);
    }
}

void Connection::BeginSnapshot()
{
    if (snapshot_ || InTransaction())
        return;
    RunScript("BEGIN DEFERRED");
    // Set only after BEGIN has succeeded, and before SetLockWait, which reads it to choose the
    // timeout.
    snapshot_ = true;
    SetLockWait(wait_);
}

void Connection::EndSnapshot() noexcept
{
    if (!std::exchange(snapshot_, false))
        return;
    Abandon("COMMIT"); // it wrote nothing
    SetLockWait(wait_);
}

void Connection::ReadLinks()
{
    links_.clear();
    if (!IsTable("Sリンク"))
        return;
    const QDir folder = QFileInfo(path_).dir();
    const Result rows = Statement(handle_.get(), "SELECT テーブル名, パス FROM main.Sリンク").Run({});
    for (size_t at = 0; at < rows.values.size(); at += 2) {
        const QString stored = rows.values[at + 1].Text().replace(u'\\', u'/');
        // "D:\data\a.db" has its colon at index 1 and is used as it stands; "data\a.db" is taken
        // from the folder of this database.
        const bool onDrive = stored.indexOf(u':') == 1;
        links_[rows.values[at].Text()] = NativePath(onDrive ? stored : folder.filePath(stored));
    }
}

void Connection::AttachLinks()
{
    ReadLinks();
    const auto restore = qScopeGuard([this, wait = wait_] { SetLockWait(wait); });
    // No waiting here: a locked linked file is passed over, and Prepare can attach it later.
    SetLockWait({});
    for (const auto& [table, file] : links_) {
        try {
            Attach(file);
        } catch (const Error&) {
            // Reported to the first statement that needs the file.
        }
    }
}

void Connection::Attach(const QString& file)
{
    if (attached_.contains(file))
        return;
    RequireDatabaseFile(file);
    Statement(handle_.get(), "ATTACH ? AS ?").Run({QString(UriOf(file)), file});
    try {
        RequireWholePages(file, file);
    } catch (const Error&) {
        // Detached again so that the schema name is free for another attempt.
        Statement(handle_.get(), "DETACH ?").Run({file});
        throw;
    }
    attached_.append(file);
}

Connection::Prepared& Connection::Prepare(const QString& text)
{
    if (const auto kept = statements_.find(text); kept != statements_.end())
        return kept->second;
    // The loop ends because a repeat needs progress: either the snapshot was just closed, or a
    // file not attached before now is. Otherwise the error goes to the caller.
    for (;;) {
        try {
            return statements_.emplace(text, Compile(text)).first->second;
        } catch (const Error& error) {
            if (snapshot_ && error.Number() == err::kLocked) { // reading the schema of a linked file
                EndSnapshot();
                continue;
            }
            if (error.Number() != err::kNoSuchTable)
                throw;
            ReadLinks();
            // The table name is what follows the last ": " of the message.
            const auto link = links_.find(error.Description().section(": ", -1));
            if (link == links_.end() || attached_.contains(link->second))
                throw;
            Attach(link->second);
        }
    }
}

Connection::Prepared Connection::Compile(const QString& text)
{
    QStringList schemas;
    usedSchemas_ = &schemas;
    const auto stopListening = qScopeGuard([this] { usedSchemas_ = nullptr; });
    Statement statement(handle_.get(), text);
    const bool usesOwnFile = schemas.removeOne(kOwnSchema);
    // What remains are linked files; other schemas, such as temp, are dropped.
    schemas.removeIf([this](const QString& schema) { return !attached_.contains(schema); });
    return {std::move(statement), usesOwnFile, schemas};
}

void Connection::NoteUse(const char* schema, const char* table)
{
    if (!usedSchemas_)
        return;
    QString name = schema;
    if (!schema) { // as for count(*), which reads no column
        const auto link = links_.find(table);
        name = link != links_.end() ? link->second : kOwnSchema;
    }
    if (!usedSchemas_->contains(name))
        usedSchemas_->append(name);
}

void Connection::RunScript(const QString& script)
{
    EndSnapshot();
    if (sqlite3_exec(handle_.get(), script.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw LastFailure(handle_.get());
}

bool Connection::IsTable(const QString& name) const
{
    return sqlite3_table_column_metadata(handle_.get(), nullptr, name.toUtf8().constData(), nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool Connection::InTransaction() const
{
    // Autocommit is off from BEGIN to the end of the transaction, so this is also true during a
    // snapshot.
    return !sqlite3_get_autocommit(handle_.get());
}

bool Connection::HoldsLockOn(const QString& linkedFile) const
{
    // A read lock counts as well as a write lock; a file that is not attached yields -1 and so
    // false.
    return sqlite3_txn_state(handle_.get(), linkedFile.toUtf8().constData()) > SQLITE_TXN_NONE;
}

void Connection::Abandon(const char* rollback) noexcept
{
    // If even that fails, nothing of the transaction may stay to be committed.
    if (sqlite3_exec(handle_.get(), rollback, nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Connection::PrepareCommit()
{
    // Writes the changed pages out while the transaction is still open, so that a failure here can
    // still be answered with a rollback.
    if (const int code = sqlite3_db_cacheflush(handle_.get()); code != SQLITE_OK)
        throw Failure(code, sqlite3_errstr(code));
}

} // namespace qv
