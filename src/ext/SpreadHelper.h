#pragma once

#include "ext/FieldRecord.h"
#include "platform/Colour.h"

namespace qv {

class Spread;

/// Highlights a row, marks a cell and reads rows out, on one grid.
class SpreadHelper {
public:
    Colour NormalBackColor = kWhite;
    Colour NormalForeColor = kBlack;

    void Attach(Spread& grid) { grid_ = &grid; }

    /// Forgets the highlight and the mark.
    void Reset();

    /// On, the row becomes the grid's current row. Colour 0 stands for the look of a selected list entry.
    void HighlightRow(int row, bool on, Colour colour);

    /// On, the cell becomes the grid's current cell.
    void MarkCell(int col, int row, bool on, int style = 0);

    /// Header to shown text for every column, hidden ones too. Of two equal headers the first wins.
    void GetData(int row, FieldRecord& record) const;

private:
    Spread& Grid() const;

    Spread* grid_ = nullptr;
};

} // namespace qv
