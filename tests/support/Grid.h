#pragma once

#include "platform/spread/Spread.h"

// Using a grid as a user would. Row 0 is the header; the cell is scrolled into view first, and must be a drawn one.
namespace qv::test {

void ClickCell(Spread& grid, int col, int row);
void DoubleClickCell(Spread& grid, int col, int row);
void RightClickCell(Spread& grid, int col, int row);

/// What a drawn cell or header shows, its lines joined.
QString ShownText(Spread& grid, int col, int row);

/// Of the lines that it shows, the narrowest one's drawn width over its width in its font.
double Condensing(Spread& grid, int col, int row);

/// The tooltip that shows while the mouse rests on the cell; empty for none.
QString ToolTipOf(Spread& grid, int col, int row);

/// What the grid was last told of itself, which its drawing alone does not always show.
struct SpreadState {
    static bool CellsVisible(const Spread& grid) { return grid.cellsVisible_; }
    static int FrozenCols(const Spread& grid) { return grid.frozenCols_; }
};

} // namespace qv::test
