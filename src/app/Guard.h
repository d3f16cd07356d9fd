#pragma once

#include "app/mdlQVView.h"
#include "platform/forms/MsgBox.h"

#include <optional>

namespace qv {

/// Runs `body`. A failure ends it, is logged under the procedure's name and is given to the caller, who tells the user
/// of it; nothing after success.
template <typename Body>
std::optional<Error> GuardFailure(const QString& procedure, Body&& body)
{
    try {
        body();
        return std::nullopt;
    } catch (const std::exception& failure) {
        const Error error = AsError(failure);
        gLog.WriteLog(error, procedure);
        return error;
    }
}

/// The same, giving false for a failure.
template <typename Body>
bool Guard(const QString& procedure, Body&& body)
{
    return !GuardFailure(procedure, body);
}

/// The same for a failure that would otherwise pass for success: the user is shown its description, too.
template <typename Body>
bool GuardAloud(const QString& procedure, Body&& body)
{
    const std::optional<Error> failure = GuardFailure(procedure, body);
    if (failure)
        MsgBox(failure->Description(), MsgIcon::Exclamation);
    return !failure;
}

/// `body` as an event handler that guards itself.
template <typename Body>
auto Guarded(const QString& procedure, Body body)
{
    return [procedure, body] { Guard(procedure, body); };
}

} // namespace qv
