#pragma once

#include "platform/Error.h"

#include <QIcon>

#include <functional>

namespace qv {

/// icons/<name>.svg, crisp at any scale. Where Qt Svg cannot be loaded, a size that the build did not draw stays
/// blank, and a message in the active window says so once.
QIcon Icon(const QString& name);

/// Hears of that failure, too, as the message is shown.
void OnIconFailure(std::function<void(const Error&)> listener);

} // namespace qv
