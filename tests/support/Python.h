#pragma once

#include "support/Print.h"

#include <QStringList>

namespace qv::test {

/// Runs the script in the current directory, with openpyxl and zipfile imported, and gives the lines it prints.
/// The test fails when the script does, on a warning too.
QStringList Python(const QString& script);

} // namespace qv::test
