/*
 * Drives the highlight, the mark and the current cell of one grid, and copies a row into a
 * FieldRecord. Attach must come first, because the work goes through Grid, which throws while no
 * grid is set. The grid itself remembers the highlighted row and the marked cell.
 */
#include "ext/SpreadHelper.h"

#include "platform/Error.h"
#include "platform/spread/Spread.h"

namespace qv {
namespace {

constexpr Colour kSelectedEntry = Rgb(190, 220, 255);

} // namespace

void SpreadHelper::Reset()
{
    Grid().SetHighlight(std::nullopt, NormalBackColor);
    Grid().SetMark(std::nullopt);
}

void SpreadHelper::HighlightRow(int row, bool on, Colour colour)
{
    Spread& grid = Grid();
    if (on) {
        grid.SetHighlight(row, colour == 0 ? kSelectedEntry : colour);
        grid.SetCurrent({grid.Current().col, row});
    } else if (grid.HighlightedRow() == row) {
        // Switching off a row that is not the highlighted one does nothing, so a late call for an
        // old row leaves a newer highlight alone.
        grid.SetHighlight(std::nullopt, NormalBackColor);
    }
}

void SpreadHelper::MarkCell(int col, int row, bool on, int)
{
    Spread& grid = Grid();
    const CellPlace place{col, row};
    if (on) {
        grid.SetMark(place);
        grid.SetCurrent(place);
    } else if (grid.MarkedCell() == place) {
        grid.SetMark(std::nullopt);
    }
}

void SpreadHelper::GetData(int row, FieldRecord& record) const
{
    const Sheet& sheet = Grid().Cells();
    // Only the record knows which headers are equal: lay the keys out in order, then let the leftmost write last.
    for (int col = 1; col <= sheet.MaxCols(); ++col)
        record.SetItem(sheet.GetText(col, 0), {});
    // With headers A, B, A, column 3 writes A first and column 1 then overwrites it, while the
    // order stays A, B.
    for (int col = sheet.MaxCols(); col >= 1; --col)
        record.SetItem(sheet.GetText(col, 0), sheet.GetText(col, row));
}

Spread& SpreadHelper::Grid() const
{
    if (!grid_)
        throw Error(err::kNotSet, "表が設定されていません");
    return *grid_;
}

} // namespace qv
