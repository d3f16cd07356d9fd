#pragma once

#include "platform/os/Process.h"

namespace qv {

/// Starts the program unless one of its name runs. Gives the process id, or 0 when it was running.
qint64 ShellIfNotRunning(const QString& command, WindowStyle style);

/// The command's file name less its four-character extension; in capitals when `caseFlag` is 1.
QString GetExeBase(const QString& command, int caseFlag);

/// The file name without its folder and without anything from its first dot on.
QString GetFileBase(const QString& fileName);

} // namespace qv
