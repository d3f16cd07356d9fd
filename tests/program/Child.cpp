/*
 * Runs a program for a test and bounds each wait to a minute of silence, so one that hangs shows
 * up as -1 or an exception.
 */
#include "program/Child.h"

#include <csignal>
#include <stdexcept>

#include <sys/prctl.h>

namespace qv::test {
namespace {

constexpr int kPatienceMs = 60'000;

} // namespace

Child::Child(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    setProcessEnvironment(environment);
    setProcessChannelMode(ForwardedErrorChannel);
    // Runs in the child between fork and exec; the kernel then sends SIGTERM when the starting
    // thread dies, even where no destructor runs.
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    start(program, arguments);
    if (!waitForStarted(kPatienceMs))
        throw std::runtime_error("cannot start " + program.toStdString());
}

Child::~Child()
{
    terminate();
    waitForFinished(kPatienceMs);
}

int Child::WaitForExit()
{
    waitForFinished(kPatienceMs);
    return state() == NotRunning && exitStatus() == NormalExit ? exitCode() : -1;
}

QString Child::WaitForLine()
{
    while (!canReadLine()) {
        if (!waitForReadyRead(kPatienceMs))
            throw std::runtime_error("no word from " + program().toStdString());
    }
    return QString::fromUtf8(readLine()).chopped(1);
}

} // namespace qv::test
