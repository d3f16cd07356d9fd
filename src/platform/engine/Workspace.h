#pragma once

#include "platform/engine/Database.h"
#include "platform/engine/FileId.h"

#include <map>

namespace qv {

/// Opens databases, one connection per file, and holds the transaction that covers them all.
/// It must outlive its databases.
class Workspace {
public:
    Workspace() = default;
    Q_DISABLE_COPY_MOVE(Workspace)

    /// An Error when the file is missing, locked or not a database.
    Database OpenDatabase(const QString& path, LockWait wait = kLockWait);

    /// An Error when the file exists.
    Database CreateDatabase(const QString& path);

    /// A file joins the transaction with its first write. After a failed commit the transaction is rolled back.
    /// Transactions nest; a rollback without one does nothing.
    void BeginTrans();
    void CommitTrans();
    void Rollback() noexcept;

    bool InTransaction() const { return depth_ > 0; }

    /// Takes now the locks that the commit will need, so that no other program can make it fail.
    void PrepareCommit();

private:
    friend class Database;

    std::shared_ptr<Connection> Connect(const QString& path, LockWait wait);

    Result Run(Connection& home, const Sql& statement, LockWait wait);
    void RunScript(Connection& home, const QString& script);
    std::shared_ptr<Connection> Route(Connection& home, const QString& statement, LockWait wait);
    bool Enlist(Connection& connection);
    void RequireIntact() const;

    void EndSnapshots() noexcept;

    std::map<FileId, std::weak_ptr<Connection>> connections_;
    std::vector<std::shared_ptr<Connection>> enlisted_;
    int depth_ = 0;
};

Workspace& DefaultWorkspace();

/// Rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Workspace& workspace) : workspace_(&workspace) { workspace.BeginTrans(); }
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    void Commit();

private:
    Workspace* workspace_;
};

/// The database's statements read one moment of its files, and lock each once, until this ends: at the latest when it
/// is destroyed, sooner where a statement would wait for a lock, writes or runs a script, or when a transaction begins
/// or another file is opened. Inside a transaction it does nothing.
class Snapshot {
public:
    explicit Snapshot(const Database& database);
    ~Snapshot() { End(); }
    Q_DISABLE_COPY_MOVE(Snapshot)

    void End() noexcept;

private:
    std::shared_ptr<Connection> connection_;
};

/// Compacts a database into the new file `workFile`, which then takes its place in one step. After an Error the
/// database is as it was.
void CompactDatabase(const QString& path, const QString& workFile);

} // namespace qv
