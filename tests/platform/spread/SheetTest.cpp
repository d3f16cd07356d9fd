/*
 * Checks how a sheet shows, takes over, sorts and exports its cells. Cells are addressed by
 * column, then row, both from 1, while row 0 holds the column headers. TabSeparated turns a range
 * of cells into one text, which lets a whole sheet be compared at once.
 */
#include "platform/spread/Sheet.h"
#include "app/mdlQVCommon.h"
#include "db/mdlKTAccess.h"
#include "platform/Error.h"
#include "platform/spread/Clipboard.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(Sheet, NumbersShowInTheirCellsFormat)
{
    // Without a type the text stays as it is. With one, a number is reformatted, while empty and
    // non-numeric texts pass unchanged.
    const std::pair<Cell, QString> cases[] = {
        {{.value = "01"}, "01"},
        {{.value = "01", .type = CellType::Integer}, "1"},
        {{.value = "1200", .type = CellType::Float, .decimals = 1}, "1200.0"},
        {{.value = "1234560", .type = CellType::Float, .money = true, .thousands = true}, "\\1,234,560"},
        {{.value = "", .type = CellType::Float, .decimals = 1, .money = true}, ""},
        {{.value = "取消", .type = CellType::Float, .decimals = 1}, "取消"},
    };
    for (const auto& [cell, shown] : cases)
        EXPECT_EQ(cell.Text(), shown);
}

TEST(Sheet, TakesARecordsetAndKeepsItsValuesBesideAnInsertedColumn)
{
    const ProgramFolder folder;
    const Database database = DBOpn(gQVDB);
    Recordset records = TBOpn(database, "SELECT 'ア' AS 馬名, 85.0 AS 指数 UNION ALL SELECT 'イ', NULL");

    Sheet sheet(records);
    sheet.InsertColumn(2, "詳細");

    EXPECT_EQ(TabSeparated(sheet, {{1, 0}, {3, 2}}), "馬名\t詳細\t指数\nア\t\t85\nイ\t\t");
    EXPECT_EQ(records["馬名"].Text(), "ア");
    // The sheet now has three columns and two rows, so both places lie just one step outside.
    EXPECT_EQ(ErrorOf([&] { sheet.At(4, 1); }), err::kOutOfRange);
    EXPECT_EQ(ErrorOf([&] { sheet.At(1, 3); }), err::kOutOfRange);
}

TEST(Sheet, SortsStablyByNumberWithEmptyCellsLastAndColoursAlong)
{
    const QStringList keys{"10", "", "9", "-6", "+9", " ", "初"};
    const auto sorted = [&](SortOrder order) {
        Sheet sheet(2, 7);
        for (int row = 1; row <= 7; ++row) {
            sheet.SetText(1, row, keys[row - 1]);
            // The colour records the row a key came from, and shows that formats move with their
            // row.
            sheet.At(2, row).backColor = row;
        }
        sheet.Sort(1, order);
        QString rows;
        for (int row = 1; row <= 7; ++row)
            rows += QString::number(sheet.At(2, row).backColor);
        return rows;
    };
    // Ascending, -6 is followed by 9 and +9, which are equal and keep their order, then 10, then
    // the text.
    EXPECT_EQ(sorted(SortOrder::Ascending), "4351726");
    // Equal keys keep their order here too, and the empty and the blank cell stay last instead of
    // moving to the front.
    EXPECT_EQ(sorted(SortOrder::Descending), "7135426");
}

TEST(Clipboard, QuotesTheTextsThatWouldBreakACell)
{
    Sheet sheet(4, 1);
    for (int col = 0; const char* text : {"出遅れ\r\n注意", "左\t右", "\"本命\"", "a,b"})
        sheet.SetText(++col, 1, text);

    // A line break, a tab or a quote puts the cell in quotes, and quotes inside are doubled. A
    // comma needs none.
    EXPECT_EQ(TabSeparated(sheet, {{1, 1}, {4, 1}}), "\"出遅れ\r\n注意\"\t\"左\t右\"\t\"\"\"本命\"\"\"\ta,b");
}

} // namespace
} // namespace qv::test
