#pragma once

#include "platform/Error.h"

namespace qv {

/// The program's log: one UTF-8 line per entry, with tabs between the time, program, window, procedure, error number,
/// "own" or "system" for who wrote the description, and the description.
class Logger {
public:
    static constexpr char kDefaultFile[] = "QV.log";
    static constexpr int kDefaultMax = 10000;

    QString LogFile = kDefaultFile; ///< Without a folder: in the current directory. Empty stands for the default.
    int LogMax = kDefaultMax;       ///< The most entries that are kept. Less than 1 stands for the default.
    QString ExeName;
    QString FormName;

    /// Never raises and never shows anything; an entry that the file does not take goes to the standard error stream.
    /// `ownText`: the caller wrote the description itself.
    void WriteLog(const Error& error, const QString& procedure, int reserved = 0, bool ownText = false) noexcept;

private:
    /// The file as this logger left it. While nobody else has written to it, it need not be read again.
    struct Tally {
        QString path;
        qint64 bytes = 0;
        qsizetype entries = 0;
    };

    bool Append(const QString& path, QByteArray line);
    void DropOldest(qsizetype keep);

    Tally tally_;
};

} // namespace qv
