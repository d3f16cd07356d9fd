/*
 * Identifies files by device and inode, and tells whether one is open by comparing it with what
 * the descriptor links under /proc lead to.
 */
#include "platform/engine/FileId.h"

#include <QDir>
#include <QFile>

#include <filesystem>
#include <sys/stat.h>

namespace qv {

std::optional<FileId> IdOfFile(const QString& path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileId{status.st_dev, status.st_ino};
}

bool IsOpenAnywhere(FileId file)
{
    namespace fs = std::filesystem;
    for (const QString& process : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
        // A process may end, or be closed to us, during the search. The error code then skips the
        // rest of it instead of throwing.
        std::error_code gone;
        fs::directory_iterator descriptor("/proc/" + process.toStdString() + "/fd", gone);
        for (; !gone && descriptor != fs::directory_iterator(); descriptor.increment(gone)) {
            if (IdOfFile(descriptor->path().c_str()) == file)
                return true;
        }
    }
    return false;
}

} // namespace qv
