#pragma once

#include <QString>

#include <compare>
#include <optional>

namespace qv {

/// A file itself, whatever it is called. One that another program has put in its place is another file.
struct FileId {
    quint64 device = 0;
    quint64 inode = 0;
    auto operator<=>(const FileId&) const = default;
};

std::optional<FileId> IdOfFile(const QString& path);

/// True when any process that we may look into, this one included, has the file open.
bool IsOpenAnywhere(FileId file);

} // namespace qv
