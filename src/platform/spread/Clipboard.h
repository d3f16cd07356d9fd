#pragma once

#include "platform/spread/Sheet.h"

namespace qv {

/// The shown texts, hidden columns included, as a spreadsheet takes them: tabs between cells, a line for each row, and
/// quotes around a text that holds a tab, a quote or a line break.
QString TabSeparated(const Sheet& sheet, const Block& block);

} // namespace qv
