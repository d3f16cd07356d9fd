/*
 * Reports a missing module to the log and then to the user, unless FirstTelling says it was told
 * before.
 */
#include "platform/forms/ModuleMessage.h"

#include "platform/forms/MsgBox.h"

namespace qv {

void TellMissingOnce(const ModuleMissing& missing, QWidget* window, const std::function<void(const Error&)>& log)
{
    if (!FirstTelling(missing))
        return;
    if (log)
        log(missing);
    MsgBoxIn(window, missing.Description(), MsgIcon::Exclamation);
}

} // namespace qv
