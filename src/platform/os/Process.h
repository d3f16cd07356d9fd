#pragma once

#include "platform/os/Descriptor.h"

#include <QString>
#include <QStringList>

namespace qv {

/// How a started program is asked to show its window: it finds the number in ORVANTA_WINDOW_STYLE.
enum class WindowStyle { None = -1, NormalFocus = 1, MinimisedFocus = 2, NoActivate = 4 };

struct Pipe {
    Descriptor readEnd;
    Descriptor writeEnd;
};

/// An Error when the system has none to give.
Pipe MakePipe();

/// Starts the program in the current directory, never through a shell, and does not wait for it. `program` is a stored
/// path, with or without double quotes about it; a bare name is sought in the current directory, then on PATH.
/// Gives the process id; an Error when nothing was started.
///
/// The program gets a process group of its own and no descriptors but the standard three, with `input`, when open, as
/// the first. It is reaped when it ends.
qint64 StartProgram(const QString& program, const QStringList& arguments, WindowStyle style,
                    const Descriptor& input = {});

/// For a process that StartProgram gave.
bool HasEnded(qint64 processId);

/// The program file of every living process: for a script the script, not its interpreter.
QStringList RunningPrograms();

/// Ends this process at once, without closing windows or saving anything.
[[noreturn]] void EndProgram(int status);

} // namespace qv
