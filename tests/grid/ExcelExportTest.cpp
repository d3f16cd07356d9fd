/*
 * Exports small grids to a workbook and reads the result back through Python scripts, so the
 * checks rest on what a separate library finds in the file. The fixture is both the test and the
 * form that the export reports to, which lets it record status, progress and the window's enabled
 * state while the export runs. Exports within one test go to the same file name, so a later one
 * meets the workbook that an earlier one left. The cases cover looks, value types, sheet handling,
 * refusal and failure.
 */
#include "grid/mdlQVExcel.h"

#include "app/mdlQVView.h"
#include "platform/forms/Busy.h"
#include "platform/forms/Look.h"
#include "platform/spread/Sheet.h"
#include "support/FullDisk.h"
#include "support/ProgramFolder.h"
#include "support/Python.h"

#include <QDir>

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using testing::ElementsAre;

const QString kBook = "20191208.xls";

/// The test stands in for the race-card window, and notes what the export shows on it.
class ExcelExportTest : public testing::Test, public CardForm {
protected:
    // Export hands no form to ExportSpreadToExcel, so this object must be registered here, before
    // an export, for its overrides to be called.
    ExcelExportTest() { gCurForm = this; }

    QString Name() const override { return "frmQVView"; }
    QWidget& Window() override { return window_; }
    void SetStatus(const QString& text) override { status_ = text; }
    void ShowProgress(bool visible) override { progressShown_ = visible; }
    void StartProgress(int steps) override { steps_ = steps; }
    void StepProgress() override
    {
        // A step counts only while the bar shows, the window is disabled and the wait text stands.
        // If busySteps_ equals steps_ at the end, no step ran outside that busy state.
        if (progressShown_ && !IsEnabled(window_) && status_ == "EXCEL出力中です。しばらくお待ちください")
            ++busySteps_;
    }

    bool IsIdle() const { return IsEnabled(window_) && !progressShown_ && status_.isEmpty(); }

    void Export(const QString& sheet, const Sheet& grid) const
    {
        ExportSpreadToExcel(folder_.Path(kBook), sheet, grid);
    }

    /// Through a file object, since openpyxl refuses the extension.
    static QStringList Read(const QString& script)
    {
        return Python("book = openpyxl.load_workbook(open('" + kBook + "', 'rb'))\nsheet = book.active\n" + script);
    }

    ProgramFolder folder_{Data::None};
    QWidget window_;
    QString status_;
    bool progressShown_ = false;
    int steps_ = 0;
    int busySteps_ = 0;
};

TEST_F(ExcelExportTest, TheSheetLooksLikeTheGrid)
{
    // Columns and rows count from 1, and row 0 holds the headers: At(1, 0) lands in A1, At(2, 1)
    // in B2 and At(4, 2) in D3. Column 3 is given no width here and must arrive hidden with width
    // 0.
    Sheet grid(4, 2);
    grid.fontSize = 10.5;
    grid.ColumnAt(1) = {468};
    grid.ColumnAt(2) = {1170};
    grid.ColumnAt(4) = {600, true};
    // The header's own blue is not carried over; A1 reads back with the grey fill FFC0C0C0.
    grid.At(1, 0) = {.value = "馬番", .backColor = kBlue};
    grid.At(2, 1) = {.value = "01",
                     .type = CellType::Edit,
                     .align = HAlign::Right,
                     .foreColor = kRed,
                     .backColor = Rgb(1, 2, 3),
                     .bold = true,
                     .fontName = kFixedFont};
    // Right alignment reaches the text in B2 but not this number, whose horizontal alignment reads
    // back as None.
    grid.At(4, 2) = {.value = "7", .type = CellType::Integer, .align = HAlign::Right};
    Export("東京11R", grid);

    EXPECT_THAT(Read(R"(
for c in sheet['A1'], sheet['B2'], sheet['D3']:
    f, b = c.font, c.border
    print(repr(c.value), f.name, f.sz, f.b, f.color.rgb, c.fill.fgColor.rgb, c.number_format, c.alignment.horizontal)
    print(b.left.style, b.top.style, b.right.style, b.bottom.style)
print(*((int(c.width), c.hidden) for c in sheet.column_dimensions.values()))
)"),
                ElementsAre("'馬番' ＭＳ Ｐゴシック 10.5 False FF000000 FFC0C0C0 General None",
                            "medium medium thin thin", "'01' ＭＳ ゴシック 10.5 True FFFF0000 FF010203 @ right",
                            "thin thin thin thin", "7 ＭＳ Ｐゴシック 10.5 False FF000000 FFFFFFFF General None",
                            "thin thin medium medium", "(3, False) (9, False) (0, True) (5, True)"));
}

TEST_F(ExcelExportTest, OnlyPlainNumbersOutsideEditCellsArriveAsNumbers)
{
    // A Float is rounded to its decimals, so 1.46 arrives as 1.5. 000807 becomes the number 807
    // under a format of six zeros, which keeps the leading zeros visible. The sixteen-digit value
    // stays text, as a spreadsheet number keeps only fifteen significant digits.
    const std::pair<Cell, QString> cases[] = {
        {{.value = "1.46", .type = CellType::Float, .decimals = 1}, "n 1.5 General"},
        {{.value = "12340", .type = CellType::Float, .money = true, .thousands = true}, "n 12340 \"¥\"#,##0"},
        {{.value = "-03"}, "n -3 General"},
        {{.value = "000807"}, "n 807 000000"},
        {{.value = "+4", .type = CellType::Edit}, "s +4 @"},
        {{.value = "1-2"}, "s 1-2 General"},
        {{.value = "1,2"}, "s 1,2 General"},
        {{.value = "06195e11"}, "s 06195e11 General"},
        {{.value = "1234567890123456"}, "s 1234567890123456 General"},
        {{.value = "=A1"}, "s =A1 General"},
    };
    Sheet grid(int(std::size(cases)), 1);
    QStringList expected;
    for (const auto& [cell, arrival] : cases) {
        // Appending first makes the list's size the 1-based column of the cell set next.
        expected << arrival;
        grid.At(int(expected.size()), 1) = cell;
    }
    Export("東京11R", grid);

    EXPECT_EQ(Read("for c in sheet[2]: print(c.data_type, c.value, c.number_format)"), expected);
    // The set holds the types of the cells that shrink to fit, so a lone n means that no text cell
    // does.
    EXPECT_THAT(Read("print(*{c.data_type for c in sheet[2] if c.alignment.shrinkToFit})"), ElementsAre("n"));
}

TEST_F(ExcelExportTest, EachRaceGetsASheetInPlaceOfTheDefaultOnes)
{
    Python(R"(
book = openpyxl.Workbook()
book.active.title = 'Sheet1'
for name in 'Sheet2', 'Sheet3': book.create_sheet(name)
book.save('20191208.xls')
)");
    Export("中山11R", Sheet(2, 1));
    // Only the second export's steps are to be counted. steps_ needs no reset, because
    // StartProgress overwrites it.
    busySteps_ = 0;
    Export("中山03R", Sheet(40, 18));

    EXPECT_THAT(Read("print(*(s.title + ' ' + s.dimensions for s in book), sheet.title)"),
                ElementsAre("中山11R A1:B2 中山03R A1:AN19 中山03R"));
    // 40 columns times 19 rows, the header row included, make 760 steps.
    EXPECT_EQ(steps_, 760);
    EXPECT_EQ(busySteps_, 760);
    EXPECT_TRUE(IsIdle());
    EXPECT_TRUE(folder_.messages.empty());
}

TEST_F(ExcelExportTest, RefusesWhileThisWorkbookIsOpenElsewhere)
{
    // Either lock name alone must block the export, so the first is removed before the second is
    // tried.
    for (const QString lock : {"~$20191208.xls", ".~lock.20191208.xls#"}) {
        folder_.Write(lock, "");
        Export("東京11R", Sheet(1, 1));
        QFile::remove(lock);
    }
    EXPECT_FALSE(QFile::exists(kBook));

    // A lock that belongs to another workbook must not block this one, hence two messages for
    // three exports.
    folder_.Write("~$20191207.xls", "");
    Export("東京11R", Sheet(1, 1));
    EXPECT_TRUE(QFile::exists(kBook));

    ASSERT_EQ(folder_.messages.size(), 2u);
    EXPECT_EQ(folder_.messages[1].text, "現在EXCELが起動しています。EXCELを終了してから再度処理を行って下さい。");
    EXPECT_EQ(folder_.messages[1].title, "起動確認");
    EXPECT_EQ(folder_.messages[1].icon, MsgIcon::Exclamation);
}

TEST_F(ExcelExportTest, AFailureIsShownNotLoggedAndLeavesTheFile)
{
    Export("東京11R", Sheet(1, 1));
    const QByteArray before = folder_.Read(kBook);

    // An empty grid, a full disk and a read-only folder each have to produce one message.
    Export("東京12R", Sheet());
    {
        const FullDisk fullDisk(100);
        Export("東京12R", Sheet(1, 1));
    }
    folder_.MakeReadOnly(".");
    Export("東京12R", Sheet(1, 1));

    EXPECT_EQ(folder_.messages.size(), 3u);
    for (const Message& message : folder_.messages)
        EXPECT_THAT(message.text.toStdString(), testing::MatchesRegex("NG !!! - MAKE\n.+"));
    EXPECT_EQ(folder_.Read(kBook), before);
    // The wildcards and the hidden filter would also catch a leftover working file named after the
    // book.
    EXPECT_THAT(QDir().entryList({"*" + kBook + "*"}, QDir::Files | QDir::Hidden), ElementsAre(kBook));
    EXPECT_THAT(folder_.Log(), testing::IsEmpty());
    EXPECT_TRUE(IsIdle());
}

} // namespace
} // namespace qv::test
