#pragma once

#include "platform/os/Modules.h"

#include <functional>

class QWidget;

namespace qv {

/// Tells the user of a missing module, in a message over `window` or else over the active window, the first time that
/// it is missed in a run. `log` hears of it before the message waits for the user, who may never answer it.
void TellMissingOnce(const ModuleMissing& missing, QWidget* window, const std::function<void(const Error&)>& log = {});

} // namespace qv
