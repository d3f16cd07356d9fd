#include "platform/engine/Connection.h"
#include "platform/engine/Failure.h"
#include "platform/engine/Workspace.h"
#include "platform/os/Files.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <filesystem>

namespace qv {
namespace {

Error OpenElsewhere(const QString& path)
{
    return {err::kOpenElsewhere, "データベースは他で開かれています。: " + path};
}

/// A connection that keeps everyone else out for as long as it lives.
std::unique_ptr<Connection> OpenExclusively(const QString& path)
{
    // An idle connection holds no lock, yet would be left behind with the old file.
    if (IsOpenAnywhere(RequireDatabaseFile(path)))
        throw OpenElsewhere(path);
    try {
        // A program that opens the file after that look is waited for, as by any writer.
        auto connection = std::make_unique<Connection>(path, kLockWait);
        connection->RunScript("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT");
        return connection;
    } catch (const Error& error) {
        throw error.Number() == err::kLocked ? OpenElsewhere(path) : error;
    }
}

} // namespace

void CompactDatabase(const QString& path, const QString& workFile)
{
    const QFileInfo database(NativePath(path));
    const QFileInfo copy(NativePath(workFile));
    if (copy.exists())
        throw DatabaseExists(workFile);

    const auto source = OpenExclusively(database.filePath());
    const auto leaveNothing = qScopeGuard([&copy] { QFile::remove(copy.filePath()); });
    source->Run({"VACUUM INTO ?", {copy.absoluteFilePath()}});
    if (source->Run("PRAGMA journal_mode").values.at(0) == Value("wal")) {
        // The old file's log must not be replayed into the new one.
        source->RunScript("PRAGMA wal_checkpoint(TRUNCATE)");
        Connection(copy.filePath(), kLockWait).RunScript("PRAGMA journal_mode = WAL");
    }
    QFile::setPermissions(copy.filePath(), database.permissions());

    std::error_code failure;
    std::filesystem::rename(copy.filesystemFilePath(), database.filesystemCanonicalFilePath(), failure);
    if (failure)
        throw Error(err::kFileAccess, "データベースを置き換えられません。" + QString::fromStdString(failure.message()));
}

} // namespace qv
