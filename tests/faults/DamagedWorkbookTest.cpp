#include "faults/Dice.h"
#include "faults/Witness.h"
#include "platform/workbook/Archive.h"
#include "platform/workbook/Workbook.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

constexpr char kReaders[] = R"py(
import openpyxl, zipfile

def make():
    book = openpyxl.Workbook()
    book.active.title = 'Sheet1'
    notes, race = book.create_sheet('収支'), book.create_sheet('1R')
    notes.append(['単勝', 300, "='1R'!A1"])
    notes['B1'].number_format = '#,##0.0'
    notes.print_area = 'A1:C1'
    for row in range(4): race.append([row, 'ウマ', '=1+1', 2.5])
    race.merge_cells('C3:D4')
    race.column_dimensions.group('B', 'D')
    book.save('sound.xlsx')
    return ' '.join(zipfile.ZipFile('sound.xlsx').namelist())

def notes():
    return list(openpyxl.load_workbook('day.xlsx')['収支'].values)

def corner(sheet):
    return openpyxl.load_workbook('day.xlsx')[sheet]['A1'].value
)py";

const QByteArrayList kWords = {"<",    "/>",     "\"",    "../",      "&#0;",          "x:",           "<row/>",
                               "<c/>", "<col/>", "<xf/>", "<sheet/>", "<![CDATA[x]]>", " r=\"XFD9\" ", "PK\3\4"};

TEST(DamagedWorkbook, IsLeftAloneOrTakesTheSheetAndKeepsTheOthers)
{
    const TempFolder folder;
    Dice dice;
    Witness witness(kReaders);
    const QStringList parts = witness.Ask("make()").split(u' ');
    const std::vector<BlockCell> row = {{"馬番", {.fontName = "Gothic"}}, {1.5, {.numberFormat = "0.0"}}};
    const CellBlock block{{{"A", 4}, {"B", 0}}, {3, row}};

    const int rounds = Rounds(120);
    int written = 0;
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        // Most damage to the archive stops at a checksum, so the parts inside it get their share.
        workbook::Archive archive(folder.Path("sound.xlsx"));
        const QString part = dice.OneIn(5) ? QString() : dice.Pick(parts);
        if (!part.isEmpty())
            archive.Write(part, dice.Damaged(archive.Read(part), kWords));
        const QByteArray before = part.isEmpty() ? dice.Damaged(archive.Pack(), kWords) : archive.Pack();
        folder.Write("day.xlsx", before);
        SCOPED_TRACE(part.isEmpty() ? "the archive" : (part + ": " + archive.Read(part)).toStdString());

        const QString sheet = dice.OneIn(2) ? "1R" : "2R";
        const auto write = [&] { WriteWorksheet(folder.Path("day.xlsx"), sheet, block, {"Sheet1"}); };
        const QString notes = witness.Ask("notes()");
        const bool othersReadIt = !notes.startsWith("failed") && witness.Ask("corner('1R')") == "0";
        if (ErrorOf(write) != 0) {
            EXPECT_TRUE(folder.Read("day.xlsx") == before);
            continue;
        }
        ++written;
        if (othersReadIt) {
            EXPECT_EQ(witness.Ask("notes()"), notes);
            EXPECT_EQ(witness.Ask("corner('" + sheet + "')"), "馬番");
        }
        EXPECT_EQ(ErrorOf(write), 0) << "it cannot read what it wrote";
    }
    EXPECT_GT(written, 0);
    std::cout << written << " of " << rounds << " workbooks took the sheet\n";
}

} // namespace
} // namespace qv::test
