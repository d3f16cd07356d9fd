/*
 * Prints small sheets into PDF files and reads these back: the text of a page, the place of a text
 * on it and the colours of its picture. A PdfPrinter stands ready before the sheets are printed,
 * and its jobs are numbered from 0 in the order of the PrintSheet calls. Margins and column widths
 * are given in twentieths of a point, places on the page in points, and pictures have 96 pixels to
 * the inch.
 */
#include "platform/Error.h"
#include "platform/spread/Printer.h"
#include "support/PdfPrinter.h"
#include "support/TempFolder.h"

#include <QRegularExpression>
#include <gmock/gmock.h>

namespace qv::test {
namespace {

using testing::Not;

MATCHER_P(Holds, text, "")
{
    // The text may also be a regular expression, as contains has an overload for either.
    return arg.contains(text);
}

/// Columns of 100 pixels, headed "h1;" and so on, with "c1r1;" in the first cell.
Sheet Numbered(int cols, int rows)
{
    Sheet sheet(cols, rows);
    for (int col = 1; col <= cols; ++col) {
        sheet.ColumnAt(col).width = 1500;
        // The closing semicolon keeps a search for "c1r1;" from finding "c1r10;".
        sheet.SetText(col, 0, QString("h%1;").arg(col));
        for (int row = 1; row <= rows; ++row)
            sheet.SetText(col, row, QString("c%1r%2;").arg(col).arg(row));
    }
    return sheet;
}

TEST(Printing, BreaksBetweenCellsAndRepeatsBothHeadersOnEveryPage)
{
    Sheet sheet = Numbered(12, 80);
    sheet.ColumnAt(2).hidden = true;
    sheet.ColumnAt(3).width = 0;
    const PdfPrinter printer;

    PrintSheet(sheet, {.header = {"中山 11R 芝/new", ""}});

    const QStringList pages = printer.Pages();
    // Ten columns of 75 points are left, too wide for one upright A4 page of 595 points, so
    // columns and rows both run over two pages.
    EXPECT_EQ(pages.size(), 4);
    QStringList cells;
    for (const QString& page : pages) {
        EXPECT_THAT(page, Holds("中山11R芝/new\n"));
        for (const auto& cell : QRegularExpression("c(\\d+)r\\d+;").globalMatch(page)) {
            cells << cell.captured();
            ASSERT_THAT(page, Holds('h' + cell.captured(1) + ';'));
        }
    }
    EXPECT_EQ(cells.size(), 10 * 80);
    // No cell was printed twice; with the count above, each visible cell stands on exactly one
    // page.
    EXPECT_EQ(cells.removeDuplicates(), 0);
    EXPECT_THAT(pages.join(""), Not(Holds(QRegularExpression("c[23]r"))));
}

TEST(Printing, SmartPrintTurnsAndShrinksOnlyAsNeeded)
{
    const PdfPrinter printer;
    // The jobs in turn: one that fits as it is, one 1500 points wide that has to be turned and
    // shrunk, and one too long for a page.
    PrintSheet(Numbered(3, 18), {.smartPrint = true});
    PrintSheet(Numbered(20, 18), {.smartPrint = true});
    PrintSheet(Numbered(3, 120), {.marginBottom = 2000, .smartPrint = true});

    EXPECT_LT(printer.Picture(0).width(), printer.Picture(0).height());
    EXPECT_NEAR(printer.PlaceOf("c2r1;", 0).left() - printer.PlaceOf("c1r1;", 0).left(), 75, 0.5);

    EXPECT_EQ(printer.Pages(1).size(), 1);
    EXPECT_GT(printer.Picture(1).width(), printer.Picture(1).height());
    EXPECT_LT(printer.PlaceOf("c20r18;", 1).right(), 842);

    // The bottom margin of 2000 is 100 points, so the last row ends near 742 on a page 842 points
    // high.
    EXPECT_EQ(printer.Pages(2).size(), 1);
    EXPECT_NEAR(printer.PlaceOf("c3r120;", 2).bottom(), 842 - 100, 4);
}

TEST(Printing, KeepsTheTopAndBottomMargins)
{
    const PdfPrinter printer;
    PrintSheet(Numbered(1, 30), {.header = {"見出し"}, .marginTop = 1400, .marginBottom = 10000});

    EXPECT_NEAR(printer.PlaceOf("見出し").top(), 70, 3);
    EXPECT_EQ(printer.Pages().size(), 2);
    // The column header adds one semicolon to those of the rows: with 15 rows on the page the
    // count is 16, the row that opens the next page.
    const int firstOfNextPage = int(printer.Pages().first().count(';'));
    // The last row may end up to 16 points above the margin of 500 points, but not below its edge
    // at 342.
    EXPECT_NEAR(printer.PlaceOf(QString("c1r%1;").arg(firstOfNextPage - 1)).bottom(), 842 - 500 - 8, 8);
}

TEST(Printing, BlackAndWhiteKeepsReversedCellsReversedAndPaleTextsDark)
{
    Sheet sheet = Numbered(2, 1);
    sheet.At(1, 1) = {.value = "■", .foreColor = kWhite, .backColor = kRed};
    sheet.At(2, 1) = {.value = "●", .foreColor = Rgb(255, 128, 255), .backColor = Rgb(255, 255, 0)};
    const PdfPrinter printer;
    const auto colours = [&](int job, const QString& text) {
        // Points become pixels here. Both signs are solid, so their centre shows the text colour,
        // and 30 pixels to the right lies the cell's ground.
        const QPoint centre = (printer.PlaceOf(text, job).center() * 96 / 72).toPoint();
        const QImage page = printer.Picture(job);
        return page.pixelColor(centre).name() + " on " + page.pixelColor(centre + QPoint(30, 0)).name();
    };

    PrintSheet(sheet, {.colour = true});
    PrintSheet(sheet, {.colour = false});

    EXPECT_EQ(colours(0, "■"), "#ffffff on #ff0000");
    EXPECT_EQ(colours(0, "●"), "#ff80ff on #ffff00");
    EXPECT_EQ(colours(1, "■"), "#ffffff on #000000");
    EXPECT_EQ(colours(1, "●"), "#000000 on #ffffff");
}

TEST(Printing, AnEmptySheetGivesItsHeaderAlone)
{
    const PdfPrinter printer;
    for (const bool smartPrint : {false, true}) {
        PrintSheet({}, {.header = {"見出し"}, .smartPrint = smartPrint});
        // The flag doubles as the job number: false is job 0, true is job 1.
        EXPECT_EQ(printer.Pages(smartPrint).join('|').trimmed(), "見出し");
    }
}

TEST(Printing, FailsWithoutAPrinterOrWithoutRoomOnThePaper)
{
    const Sheet sheet = Numbered(1, 1);
    PdfPrinter printer;
    // The sum of these margins does not even fit an int.
    EXPECT_EQ(ErrorOf([&] { PrintSheet(sheet, {.marginTop = INT_MAX, .marginBottom = INT_MAX}); }), err::kPrinter);
    // 17000 is 850 points, more than the 842 of the page's height.
    EXPECT_EQ(ErrorOf([&] { PrintSheet(sheet, {.marginTop = 17000, .smartPrint = true}); }), err::kPrinter);
    printer.usable = false;
    EXPECT_EQ(ErrorOf([&] { PrintSheet(sheet, {}); }), err::kPrinter);
    InterceptPrinter([] { return "/no/such/folder/card.pdf"; });
    EXPECT_EQ(ErrorOf([&] { PrintSheet(sheet, {}); }), err::kPrinter);
}

} // namespace
} // namespace qv::test
