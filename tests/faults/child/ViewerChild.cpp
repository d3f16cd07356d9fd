/*
 * Prepares a child process for the viewer's code: folder and settings, message handling, then the
 * lock.
 */
#include "faults/child/ViewerChild.h"

#include "app/mdlQVCommon.h"
#include "platform/forms/MsgBox.h"
#include "platform/os/Process.h"

#include <QDir>

#include <cstdio>
#include <iostream>

#include <sys/file.h>

namespace qv::test {

bool StartAsViewer()
{
    gAppDir = QDir::currentPath() + '/';
    GetIniFile();
    InterceptMessages([](const Message& message) -> bool {
        std::cerr << message.text.toStdString() << '\n';
        EndProgram(EXIT_FAILURE);
    });
    // The file stays open as standard input, so the lock outlives this function; a+ creates
    // `running` if it is absent.
    return std::freopen("running", "a+", stdin) && ::flock(fileno(stdin), LOCK_SH) == 0;
}

} // namespace qv::test
