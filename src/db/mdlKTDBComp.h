#pragma once

#include <QString>

namespace qv {

/// Compacts a database, telling the user of whatever stands in the way.
/// True when the file may be opened again: it was compacted, or it is in use and was left alone.
bool DBComp(const QString& path);

} // namespace qv
