#pragma once

#include "platform/engine/Database.h"
#include "platform/engine/FileId.h"
#include "platform/engine/Statement.h"

#include <QStringList>

#include <map>
#include <unordered_map>

namespace qv {

/// SQLite looks at a file only when it must; this makes it.
constexpr char kProbe[] = "SELECT 1 FROM sqlite_schema LIMIT 0";

/// The database file at a path; an Error when it or its folder is missing.
FileId RequireDatabaseFile(const QString& path);

/// SQLite's connection to one file, with the files of its linked tables attached and its statements kept.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    /// A statement and the files it reads or writes.
    struct Prepared {
        Statement statement;
        bool usesOwnFile = false;
        QStringList linkedFiles;
    };

    /// Never creates the file. An Error when it is locked, cut short or no database.
    Connection(const QString& path, LockWait wait);
    Q_DISABLE_COPY_MOVE(Connection)

    /// Attaches the files that Sリンク names. One that cannot be had now is tried again when a statement needs it.
    void AttachLinks();

    /// Absolute.
    const QString& Path() const { return path_; }

    /// Holds until it is set again.
    void SetLockWait(LockWait wait);

    Prepared& Prepare(const QString& text);
    Result Run(const Sql& statement);
    void RunScript(const QString& script);

    // A read snapshot: the statements in it see the files as they were at one moment, and each file is locked once
    // for all of them. It waits for no lock while it holds one: a statement that would wait ends it first, and so
    // does a write, a script or a transaction.
    void BeginSnapshot();
    void EndSnapshot() noexcept;

    /// False for a stored query.
    bool IsTable(const QString& name) const;

    // Transactions
    bool InTransaction() const;
    bool HoldsLockOn(const QString& linkedFile) const;
    void Abandon(const char* rollback) noexcept;

    /// Takes every lock that the commit will need.
    void PrepareCommit();

private:
    Prepared Compile(const QString& text);
    void NoteUse(const char* schema, const char* table);
    void ReadLinks();
    void Attach(const QString& file);
    void RequireWholePages(const QString& schema, const QString& file);

    QString path_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
    LockWait wait_{};

    std::map<QString, QString> links_; ///< The file of each linked table.
    QStringList attached_;             ///< Each under its path as schema name.

    bool snapshot_ = false;

    std::unordered_map<QString, Prepared> statements_;
    QStringList* usedSchemas_ = nullptr; ///< While a statement is being compiled.
};

} // namespace qv
