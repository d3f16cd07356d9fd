#pragma once

#include <QString>
#include <QStringList>

namespace qv {

/// How a started program is asked to show its window.
enum class WindowStyle { None = -1, NormalFocus = 1, MinimisedFocus = 2, NoActivate = 4 };

/// Starts the program in the current directory, never through a shell, and does not wait for it. A bare name is
/// sought in the current directory, then on PATH. Gives the process id; an Error when nothing was started.
qint64 StartProgram(const QString& program, const QStringList& arguments, WindowStyle style);

/// Ends this process at once, without closing windows or saving anything.
[[noreturn]] void EndProgram(int status);

} // namespace qv
