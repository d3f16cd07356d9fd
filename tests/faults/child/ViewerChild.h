#pragma once

namespace qv::test {

/// What a child program of the fault tests does first, once it has its application: takes the current directory as
/// the program folder and reads its INI files, as the viewer does; has a message end it, on the error stream; and takes
/// a shared lock on the file `running` through standard input, which the programs it starts inherit, so that the lock
/// lasts until the last of them has ended. False when that lock cannot be had.
bool StartAsViewer();

} // namespace qv::test
