#pragma once

#include "platform/os/Descriptor.h"

#include <QString>
#include <QStringList>

#include <chrono>

namespace qv {

/// How a started program is asked to show its window: it finds the number in ORVANTA_WINDOW_STYLE.
enum class WindowStyle { None = -1, NormalFocus = 1, MinimisedFocus = 2, NoActivate = 4 };

struct Pipe {
    Descriptor readEnd;
    Descriptor writeEnd;
};

/// An Error when the system has none to give.
Pipe MakePipe();

/// The program file that a stored path names, with or without double quotes about it: a bare name is sought in the
/// current directory, then on PATH. An Error when there is none.
QString ProgramPath(const QString& program);

/// Starts the program in the current directory, never through a shell, and does not wait for it. `program` is found
/// as ProgramPath finds it. Gives the process id; an Error when nothing was started.
///
/// The program gets a process group of its own and no descriptors but the standard three, with `input`, when open, as
/// the first. It is reaped when it ends.
qint64 StartProgram(const QString& program, const QStringList& arguments, WindowStyle style,
                    const Descriptor& input = {});

/// How long a FolderLock waits for its holder, as long as for a database's lock.
constexpr std::chrono::milliseconds kFolderWait{2000};

/// A file that the start itself renames, in the new process just before the program takes over, and renames back
/// when the program cannot take over: whatever becomes of the starting process, the new name is there if and only if
/// the program was started or is about to be. The renaming holds a FolderLock on the folder of `from`.
struct Renaming {
    QString from;
    QString to;
};

enum class Start {
    Done,      ///< The program has taken over.
    Undecided, ///< The start has not come to its end within a while: the renaming tells whether it still may.
};

/// As StartProgram with no input, the file renamed in between. The start has a session of its own, so that nothing
/// that the end of this process sends can end it, and it gives up, leaving the file as it was, when it cannot have
/// the folder within kFolderWait or when a signal that would end it is waiting for it once it has renamed.
Start StartRenaming(const QString& program, const QStringList& arguments, WindowStyle style, const Renaming& renaming);

/// An exclusive lock on a folder, for as long as it lives; it waits for the holder, up to `wait`, before, and then is
/// an Error. A start that renames a file holds it from just before the renaming until the program has taken over, so
/// that the holder never sees a renaming half done.
class FolderLock {
public:
    explicit FolderLock(const QString& folder, std::chrono::milliseconds wait = kFolderWait);

private:
    Descriptor folder_;
};

/// For a process that StartProgram gave.
bool HasEnded(qint64 processId);

/// The program file of every living process: for a script the script, not its interpreter.
QStringList RunningPrograms();

/// Ends this process at once, without closing windows or saving anything.
[[noreturn]] void EndProgram(int status);

} // namespace qv
