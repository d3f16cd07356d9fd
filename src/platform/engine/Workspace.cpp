#include "platform/engine/Workspace.h"

#include "platform/engine/Connection.h"
#include "platform/engine/Failure.h"
#include "platform/os/Files.h"

#include <QFile>
#include <QScopeGuard>

#include <algorithm>

namespace qv {

Database Workspace::OpenDatabase(const QString& path, LockWait wait)
{
    Database database;
    database.workspace_ = this;
    database.connection_ = Connect(NativePath(path), wait);
    if (database.connection_.use_count() > 1) // open since before, and perhaps locked by now
        database.Run(kProbe, wait);
    return database;
}

Database Workspace::CreateDatabase(const QString& path)
{
    QFile file(NativePath(path));
    if (!file.open(QIODevice::NewOnly)) {
        throw file.exists() ? DatabaseExists(path)
                            : Error(err::kInvalidPath, "データベースを作成できません。: " + path);
    }
    file.close();
    const Database database = OpenDatabase(path);
    database.connection_->RunScript("PRAGMA user_version = 0"); // writes the file's header
    return database;
}

std::shared_ptr<Connection> Workspace::Connect(const QString& path, LockWait wait)
{
    const FileId file = RequireDatabaseFile(path);
    std::erase_if(connections_, [](const auto& entry) { return entry.second.expired(); });
    if (const auto open = connections_.find(file); open != connections_.end())
        return open->second.lock();

    EndSnapshots(); // an open may wait, or compact the file after asking the user
    auto connection = std::make_shared<Connection>(path, wait);
    connection->AttachLinks();
    connections_[file] = connection;
    return connection;
}

Result Workspace::Run(Connection& home, const Sql& statement, LockWait wait)
{
    home.SetLockWait(wait);
    if (depth_ == 0)
        return home.Run(statement);

    const auto connection = Route(home, statement.text, wait);
    connection->SetLockWait(wait);
    const bool joins = connection->Prepare(statement.text).statement.Writes() && Enlist(*connection);
    try {
        return connection->Run(statement);
    } catch (const Error& error) {
        // A file that we could not get stays outside, where reading it holds no lock.
        if (joins && error.Number() == err::kLocked) {
            connection->Abandon("ROLLBACK");
            enlisted_.pop_back();
        }
        throw;
    }
}

void Workspace::RunScript(Connection& home, const QString& script)
{
    home.SetLockWait(kLockWait);
    if (depth_ > 0)
        Enlist(home);
    home.RunScript(script);
}

/// Inside a transaction SQLite keeps every lock to the end, those of reads too. So a statement on one linked file runs
/// on that file's own connection: the database that links to it stays free for other programs, and whoever opens the
/// file directly sees the pending rows.
std::shared_ptr<Connection> Workspace::Route(Connection& home, const QString& statement, LockWait wait)
{
    const Connection::Prepared& prepared = home.Prepare(statement);
    for (const QString& file : prepared.linkedFiles) {
        if (home.HoldsLockOn(file))
            continue;
        auto own = Connect(file, wait);
        if (!prepared.usesOwnFile && prepared.linkedFiles.size() == 1)
            return own;
        if (own->InTransaction())
            throw Error(err::kNotInTransaction, "更新中のリンクテーブルは、他のファイルのテーブルと結合できません。");
    }
    return home.shared_from_this();
}

/// True when the file was not yet part of the transaction.
bool Workspace::Enlist(Connection& connection)
{
    RequireIntact();
    connection.EndSnapshot();
    if (connection.InTransaction())
        return false;
    connection.RunScript("BEGIN;" + QString("SAVEPOINT nested;").repeated(depth_ - 1));
    enlisted_.push_back(connection.shared_from_this());
    return true;
}

/// SQLite answers some failures, a full disk for one, by rolling back on its own.
void Workspace::RequireIntact() const
{
    if (!std::ranges::all_of(enlisted_, &Connection::InTransaction))
        throw Error(err::kNoTransaction, "トランザクションは、エラーのため既に取り消されています。");
}

void Workspace::BeginTrans()
{
    EndSnapshots();
    RequireIntact();
    for (const auto& connection : enlisted_)
        connection->RunScript("SAVEPOINT nested");
    ++depth_;
}

void Workspace::PrepareCommit()
{
    for (const auto& connection : enlisted_) {
        connection->SetLockWait(kLockWait);
        connection->PrepareCommit();
    }
}

void Workspace::CommitTrans()
{
    if (depth_ == 0)
        throw Error(err::kNoTransaction, "トランザクションが開始されていません。");
    auto undo = qScopeGuard([this] { Rollback(); });
    RequireIntact();

    // No file is committed before all are ours: a reader of the last one must not leave the work half done.
    const bool outermost = depth_ == 1;
    if (outermost && enlisted_.size() > 1)
        PrepareCommit();
    for (const auto& connection : enlisted_) {
        connection->SetLockWait(kLockWait);
        connection->RunScript(outermost ? "COMMIT" : "RELEASE nested");
    }

    undo.dismiss();
    if (--depth_ == 0)
        enlisted_.clear();
}

void Workspace::Rollback() noexcept
{
    if (depth_ == 0)
        return;
    for (const auto& connection : enlisted_)
        connection->Abandon(depth_ == 1 ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested");
    if (--depth_ == 0)
        enlisted_.clear();
}

void Workspace::EndSnapshots() noexcept
{
    for (const auto& [file, connection] : connections_) {
        if (const auto open = connection.lock())
            open->EndSnapshot();
    }
}

Workspace& DefaultWorkspace()
{
    static Workspace workspace;
    return workspace;
}

Transaction::~Transaction()
{
    if (workspace_)
        workspace_->Rollback();
}

void Transaction::Commit()
{
    if (!workspace_)
        throw Error(err::kNoTransaction, "トランザクションは既に終了しています。");
    std::exchange(workspace_, nullptr)->CommitTrans();
}

Snapshot::Snapshot(const Database& database)
{
    if (!database || database.workspace_->InTransaction() || database.connection_->InTransaction())
        return; // nothing to read, a transaction's own reads, or a snapshot already
    connection_ = database.connection_;
    connection_->BeginSnapshot();
}

void Snapshot::End() noexcept
{
    if (const auto connection = std::exchange(connection_, nullptr))
        connection->EndSnapshot();
}

} // namespace qv
