#pragma once

#include "app/mdlQVView.h"

namespace qv {

/// Runs `body`. A failure ends it, is logged under the procedure's name and gives false.
template <typename Body>
bool Guard(const QString& procedure, Body&& body)
{
    try {
        body();
        return true;
    } catch (const std::exception& failure) {
        gLog.WriteLog(AsError(failure), procedure);
        return false;
    }
}

/// `body` as an event handler that guards itself.
template <typename Body>
auto Guarded(const QString& procedure, Body body)
{
    return [procedure, body] { Guard(procedure, body); };
}

} // namespace qv
