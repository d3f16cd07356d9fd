#pragma once

#include "platform/spread/Spread.h"

// Using a grid as a user would. Row 0 is the header; the cell is scrolled into view first, and must be a drawn one.
namespace qv::test {

void ClickCell(Spread& grid, int col, int row);
void DoubleClickCell(Spread& grid, int col, int row);
void RightClickCell(Spread& grid, int col, int row);

} // namespace qv::test
