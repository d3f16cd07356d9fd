/*
 * Moves the current cell, marks cells and highlights rows in an attached grid, and copies a grid
 * row into a FieldRecord under its column headers. Switching off takes effect only where the given
 * place is the one that is on.
 */
#include "ext/SpreadHelper.h"
#include "platform/spread/Spread.h"
#include "support/Print.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(SpreadHelper, MovesTheCurrentCellAndSwitchesOffOnlyWhatIsOn)
{
    Spread grid;
    grid.SetSheet(Sheet(3, 3));
    SpreadHelper helper;
    helper.Attach(grid);

    helper.MarkCell(2, 1, true);
    helper.HighlightRow(3, true, kRed);
    // This moves the current cell to row 3, but the mark stays at row 1 because the places differ.
    helper.MarkCell(2, 3, false);
    helper.HighlightRow(0, false, kRed);
    EXPECT_EQ(grid.Current(), (CellPlace{2, 3}));
    EXPECT_EQ(grid.MarkedCell(), (CellPlace{2, 1}));
    EXPECT_EQ(grid.HighlightedRow(), 3);

    helper.MarkCell(2, 1, false);
    helper.HighlightRow(3, false, kRed);
    EXPECT_FALSE(grid.MarkedCell() || grid.HighlightedRow());
}

TEST(SpreadHelper, ReadsShownTextsByHeaderAndTheFirstOfTwoEqualHeadersWins)
{
    Sheet sheet(3, 1);
    for (int col = 0; const char* header : {"ＩＤＭ", "馬番", "IDM"})
        sheet.SetText(++col, 0, header);
    sheet.At(1, 1).value = "52.3";
    // The cell shows "7" for the stored "07", and the record must get the shown text even though
    // the column is hidden.
    sheet.At(2, 1) = {.value = "07", .type = CellType::Integer};
    sheet.At(3, 1).value = "48";
    sheet.ColumnAt(2).hidden = true;
    Spread grid;
    grid.SetSheet(sheet);
    SpreadHelper helper;
    helper.Attach(grid);

    FieldRecord record;
    helper.GetData(1, record);

    // The two headers are equal as keys, and storing an equal key again replaces its value, so
    // plain copying from left to right would give 48.
    EXPECT_EQ(record.Item("ＩＤＭ"), "52.3");
    EXPECT_EQ(record.Item("馬番"), "7");
    EXPECT_EQ(record.KeyName(2), "馬番");
}

} // namespace
} // namespace qv::test
