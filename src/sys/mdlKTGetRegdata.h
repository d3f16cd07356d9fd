#pragma once

#include "platform/os/Registry.h"

namespace qv {

/// The key under which a program of that file name has registered where it is installed.
QString AppPathsKey(const QString& program);

/// A string value of up to 255 bytes; the empty text in every other case. An empty name asks for the default value.
QString GetRegString(const QString& root, const QString& key, const QString& name);

} // namespace qv
