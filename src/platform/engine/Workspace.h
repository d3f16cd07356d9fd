#pragma once

#include "platform/engine/Database.h"

namespace qv {

/// Opens databases, one connection per file, and holds the transaction that covers them all.
class Workspace {
public:
    /// An Error when the file is missing, locked or not a database.
    Database OpenDatabase(const QString& path);

    /// An Error when the file exists.
    Database CreateDatabase(const QString& path);

    /// A database joins the transaction with its first write. After a failed commit the transaction is rolled back.
    void BeginTrans();
    void CommitTrans();
    void Rollback();
};

Workspace& DefaultWorkspace();

/// Rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Workspace& workspace);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Workspace* workspace_;
};

/// Writes a compacted copy of a database into a new file.
void CompactDatabase(const QString& source, const QString& destination);

} // namespace qv
