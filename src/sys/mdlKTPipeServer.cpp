/*
 * Starts a program with a new pipe as its standard input, and either hands over the write end or
 * waits for the program while events run.
 */
#include "sys/mdlKTPipeServer.h"

#include "platform/Error.h"

#include <QEventLoop>
#include <QTimer>

namespace qv {
namespace {

constexpr int kPollMs = 100;

// Asks every 100 ms, so the end may be noticed that much late.
void WaitForEnd(qint64 processId)
{
    QEventLoop events;
    QTimer poll;
    poll.callOnTimeout([&] {
        if (HasEnded(processId))
            events.quit();
    });
    poll.start(kPollMs);
    events.exec();
}

} // namespace

bool RunProcess(const QStringList& command, qint64& processId, Descriptor& pipeWriteEnd, WindowStyle style, bool wait)
{
    try {
        Pipe pipe = MakePipe();
        processId = StartProgram(command.value(0), command.mid(1), style, pipe.readEnd);
        pipeWriteEnd = std::move(pipe.writeEnd);
    } catch (const Error&) {
        processId = 0;
        return false;
    }
    if (wait) {
        // Closed before the wait: a program that reads its input to the end would otherwise never
        // finish.
        pipeWriteEnd.Close();
        WaitForEnd(processId);
    }
    return true;
}

} // namespace qv
