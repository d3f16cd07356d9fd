#pragma once

#include "platform/os/Process.h"

namespace qv {

/// Starts `command` (the program, then its arguments) with a new pipe as its standard input. False, with a process id
/// of 0, when nothing was started.
///
/// Without `wait` the caller gets the pipe's write end. With it the pipe is closed, since nobody could write to it, and
/// window events run until the process has ended or this program is told to quit.
bool RunProcess(const QStringList& command, qint64& processId, Descriptor& pipeWriteEnd, WindowStyle style, bool wait);

} // namespace qv
