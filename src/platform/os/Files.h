#pragma once

#include <QByteArray>
#include <QString>

namespace qv {

/// What the package's programs share: $ORVANTA_HOME, by default $XDG_CONFIG_HOME/orvanta. Ends in "/".
QString HomeDir();

/// The folder of the running executable, which need not be the program folder. Ends in "/".
QString ExecutableDir();

/// The file that a stored path names: a backslash is a separator, "D:" is drives/D of the home folder, and a name
/// that does not exist as written is sought without regard to case.
QString NativePath(const QString& stored);

/// The folder with a separator at its end: as it is when it ends in "/" or "\", else with "/". Empty stays empty.
QString WithSeparator(const QString& folder);

/// True when the file or folder exists and may not be written. Missing write bits count, also for root.
bool IsReadOnly(const QString& path);

/// The whole file; an Error when it cannot be read.
QByteArray ReadFile(const QString& path);

/// Replaces or creates the file in one step, on disk when this returns. After an Error (a read-only file or folder,
/// a full disk) and after a crash, the old file is as it was.
void WriteFileAtomically(const QString& path, QByteArrayView content);

} // namespace qv
