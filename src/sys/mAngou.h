#pragma once

#include <QString>

// The scrambling under which the package's programs store passwords. It hides them from a glance, no more.
namespace qv {

/// A text that does not begin with "#" is plain already. Fewer than three characters after the "#" are an Error.
QString Unscramble(const QString& stored);

} // namespace qv
