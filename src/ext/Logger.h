#pragma once

#include "platform/Error.h"

namespace qv {

/// The program's log: one UTF-8 line per entry.
class Logger {
public:
    QString LogFile = "QV.log"; ///< Without a folder: in the current directory.
    int LogMax = 10000;         ///< How many entries are kept.
    QString ExeName;
    QString FormName;

    /// Never raises and never shows anything. `ownText`: the caller wrote the description itself.
    void WriteLog(const Error& error, const QString& procedure, int reserved = 0, bool ownText = false) noexcept;
};

} // namespace qv
