#include "support/HandOverTurn.h"

#include "platform/os/Clock.h"
#include "platform/os/Files.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace qv::test {

HandOverTurn::HandOverTurn() : lock_(ExecutableDir() + "temp.lock")
{
    lock_.setStaleLockTime(0); // a test that takes long still holds it; a dead one does not
    EXPECT_TRUE(lock_.tryLock(60'000)) << "the hand-over folder taken by another test";
    FixClock(QDateTime({2001, 1, 1}, {0, 0}, Qt::UTC).addSecs(QCoreApplication::applicationPid()));
}

} // namespace qv::test
