#pragma once

#include "platform/os/Descriptor.h"

#include <QString>

namespace qv {

/// Marks a program as running for as long as this lives. The kernel holds the mark, so it ends with the process
/// however that dies, and the programs that it starts do not inherit it.
class InstanceLock {
public:
    explicit InstanceLock(const QString& program);

    /// False also where the home folder takes no lock: that must not keep the only copy from starting.
    bool IsHeldByAnother() const { return heldByAnother_; }

private:
    Descriptor file_;
    bool heldByAnother_ = false;
};

} // namespace qv
