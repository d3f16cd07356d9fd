#pragma once

#include <QLockFile>

namespace qv::test {

/// All tests share the hand-over folder beside the executable, so each process hands over at a second of its own; and
/// since a hand-over deletes what other rounds left waiting there, one test at a time hands over. This waits for the
/// turn and holds it while it lives, with the clock at this process's second.
class HandOverTurn {
public:
    HandOverTurn();

private:
    QLockFile lock_;
};

} // namespace qv::test
