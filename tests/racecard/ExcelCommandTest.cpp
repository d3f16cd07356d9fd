/*
 * Exports race cards through the Excel command and reads the workbooks back with Python. Races of
 * one date share a file as separate sheets, whichever race the window shows at the time, while the
 * past window writes to the file of its own date.
 */
#include "racecard/MainWindow.h"
#include "support/Python.h"

#include <QDir>

namespace qv::test {
namespace {

using ExcelCommand = MainWindowTest;
using testing::ElementsAre;
using testing::IsEmpty;

/// Each sheet's name, and the first horse on it.
QStringList Sheets(const QString& workbook)
{
    // The workbook is passed as an open file because openpyxl refuses a path that ends in .xls.
    // Row 2 is the first below the headers.
    return Python("for sheet in openpyxl.load_workbook(open('" + workbook +
                  "', 'rb')):\n"
                  "    print(sheet.title, next(cell.value for cell in sheet[2] if 'ウマ' in str(cell.value)).strip())");
}

TEST_F(ExcelCommand, EachWindowAddsItsRaceToTheWorkbookOfItsDate)
{
    AddRace(kRace2);
    AddRace("06195211");
    AddRace(kPastRace, 3, "20191124", TableFamily::D);
    Open(kRace2Name);
    HandOver(kPastRace);

    Choose(*view, "mnuExcel");
    ChooseRace(*view, {"2019/12/08", "中山", "11"});
    Choose(*view, "mnuExcel");
    Choose(*Past(), "mnuExcel");

    EXPECT_THAT(Sheets("20191208.xls"), ElementsAre("中山02R ウマ0619520201", "中山11R ウマ0619521101"));
    EXPECT_THAT(Sheets("20191124.xls"), ElementsAre("東京05R ウマ0519490501"));
    EXPECT_THAT(folder.messages, IsEmpty());
}

TEST_F(ExcelCommand, WithoutADateItOnlyLogs)
{
    Choose(Open(), "mnuExcel");
    EXPECT_TRUE(Logged("\tmnuExcel_Click\t"));
    EXPECT_THAT(QDir().entryList({"*.xls"}, QDir::Files | QDir::Hidden), IsEmpty());
}

} // namespace
} // namespace qv::test
