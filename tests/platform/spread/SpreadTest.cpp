/*
 * Drives the grid with mouse and keys and compares what it reports and paints, then checks the
 * fitting of texts into a given room. Changes to the grid's sheet go through a Spread::Edit and
 * are painted once the outermost one has ended, which is why many tests hold theirs in a block of
 * its own. Rendered cells are compared as pictures or by one pixel of their ground.
 */
#include "platform/spread/Spread.h"
#include "platform/forms/Busy.h"
#include "platform/forms/Look.h"
#include "support/Grid.h"
#include "support/Print.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

// Differs from white and from red, so a highlighted cell can be told from a plain and from a
// coloured one.
constexpr Colour kPen = Rgb(255, 255, 200);

// Holds a shown grid and a log of its mouse signals, written as "click 5,0" with the column first.
class SpreadTest : public testing::Test {
protected:
    /// Twenty columns of 40 pixels and thirty rows, of which about a third can be seen.
    SpreadTest()
    {
        Sheet sheet(20, 30);
        // 600 is 40 pixels, so the columns take 800 pixels in a window of 300.
        for (int col = 1; col <= sheet.MaxCols(); ++col)
            sheet.ColumnAt(col).width = 600;
        grid.SetSheet(sheet);
        grid.resize(300, 200);
        grid.show();
        for (const auto& [signal, name] :
             {std::pair(&Spread::Click, "click"), {&Spread::DblClick, "double"}, {&Spread::RightClick, "right"}}) {
            // The name is copied into the lambda, which outlives this turn of the loop.
            QObject::connect(&grid, signal, [this, name = name](int col, int row) {
                events << QString("%1 %2,%3").arg(name).arg(col).arg(row);
            });
        }
    }

    QImage Picture(CellPlace place)
    {
        // The header row is painted by a widget of its own, so its cells have to be cut from that
        // widget's picture.
        QWidget* pane = place.row == 0 ? grid.horizontalHeader()->viewport() : grid.viewport();
        return pane->grab().toImage().copy(grid.CellRect(place));
    }

    // Five pixels in from the corner lies past the cell's border.
    Colour Background(CellPlace place) { return ToColour(Picture(place).pixelColor(5, 5)); }

    Spread grid;
    QStringList events;
};

TEST_F(SpreadTest, ReportsTheCellUnderTheMousePastUndrawnAndFrozenColumns)
{
    {
        const Spread::Edit sheet(grid);
        sheet->ColumnAt(1).width = 0;
        sheet->ColumnAt(3).hidden = true;
    }
    grid.SetFrozenCols(4);

    DoubleClickCell(grid, 20, 30);
    RightClickCell(grid, 4, 29);
    ClickCell(grid, 5, 0);
    ClickCell(grid, 2, 1);

    // A double click reports a click first, and its second press adds no further one. Header cells
    // report row 0.
    EXPECT_EQ(events.join("; "), "click 20,30; double 20,30; right 4,29; click 5,0; click 2,1");
    // Of the three columns before it, only the second is drawn, and it takes 40 pixels.
    EXPECT_EQ(grid.CellRect({4, 1}).left(), 40);
    EXPECT_TRUE(grid.CellRect({3, 1}).isEmpty());
}

TEST_F(SpreadTest, AClickIsLostWhenTheCardChangesOrTheWindowGetsBusyUnderTheButton)
{
    const QPoint point = grid.CellRect({1, 1}).center();
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, point);
    // Setting the very same cells counts as a change: the button was pressed on the old card, so
    // its release must not act on the new one.
    grid.SetSheet(grid.Cells());
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, point);

    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, point);
    // Lasts to the end of the test, so the release meets a disabled grid.
    const Disabled busy(grid);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, point);

    EXPECT_EQ(events.join("; "), "");
}

TEST_F(SpreadTest, FrozenColumnsStayWithTheirHeadersUnlessTheyFillTheWindow)
{
    {
        const Spread::Edit sheet(grid);
        sheet->SetText(2, 0, "馬番");
        sheet->At(2, 1).backColor = kRed;
        sheet->At(20, 1).backColor = kBlue;
    }
    grid.SetFrozenCols(2);
    const QImage header = Picture({2, 0});

    QTest::keyClick(&grid, Qt::Key_End);
    EXPECT_EQ(Background({2, 1}), kRed);
    EXPECT_EQ(Background({20, 1}), kBlue);
    EXPECT_EQ(Picture({2, 0}), header);

    // Twelve columns take 480 pixels and would leave no room to scroll in, so the last column must
    // still come into view.
    grid.SetFrozenCols(12);
    EXPECT_EQ(Background({20, 1}), kBlue);
}

TEST_F(SpreadTest, OverlaysLeaveColouredCellsAsTheyAreUnderADarkPalette)
{
    grid.setPalette(QPalette(QColor(40, 40, 40)));
    // This edit is a temporary and ends with the statement, so the colour shows at once.
    Spread::Edit(grid)->At(2, 1).backColor = kRed;
    const QImage plain = Picture({1, 1});
    EXPECT_EQ(Background({1, 1}), kWhite);

    grid.SetHighlight(1, kPen);
    // The highlight replaces the white of row 1, but neither the red cell in that row nor the row
    // below.
    EXPECT_EQ(Background({1, 1}), kPen);
    EXPECT_EQ(Background({2, 1}), kRed);
    EXPECT_EQ(Background({1, 2}), kWhite);

    grid.SetHighlight(std::nullopt, kPen);
    grid.SetMark(CellPlace{1, 1});
    EXPECT_NE(Picture({1, 1}), plain);
    grid.SetMark(std::nullopt);
    EXPECT_EQ(Picture({1, 1}), plain);
}

TEST_F(SpreadTest, AnEditShowsOnlyWhenItEndsAndKeepsTheScrollPosition)
{
    QTest::keyClick(&grid, Qt::Key_Right);
    QTest::keyClick(&grid, Qt::Key_Down);
    const QRect place = grid.CellRect({3, 3});
    // Unscrolled, column 3 starts at 80. Anything less proves that the keys did scroll, without
    // which the check of the place below would say nothing.
    ASSERT_LT(place.left(), 80);
    {
        const Spread::Edit outer(grid);
        // The inner edit ends here, but the outer one is still open, so nothing may be painted
        // yet.
        Spread::Edit(grid)->At(3, 3).backColor = kRed;
        outer->SetMaxRows(25);
        EXPECT_EQ(Background({3, 3}), kWhite);
    }
    EXPECT_EQ(Background({3, 3}), kRed);
    EXPECT_EQ(grid.CellRect({3, 3}), place);
    EXPECT_EQ(grid.model()->rowCount(), 25);
    // The model counts from 0, so its index 2,2 is the cell 3,3.
    EXPECT_EQ(grid.model()->index(2, 2).data(Qt::BackgroundRole), QColor(Qt::red));
}

TEST_F(SpreadTest, HeadersWrapButAHugeMemoStaysInItsCell)
{
    // Columns 2 and 3 start out blank and equally wide, so this picture also serves as that of an
    // empty cell 2,1.
    const QImage neighbour = Picture({3, 1});
    const QImage below = Picture({2, 2});
    const int oneLine = grid.horizontalHeader()->height();
    {
        const Spread::Edit sheet(grid);
        sheet->SetText(2, 0, "基準複勝人気順位");
        // A million characters.
        sheet->SetText(2, 1, QString("出遅れ\r\n").repeated(200'000));
    }
    EXPECT_GT(grid.horizontalHeader()->height(), oneLine);
    EXPECT_NE(Picture({2, 1}), neighbour);
    EXPECT_EQ(Picture({3, 1}), neighbour);
    EXPECT_EQ(Picture({2, 2}), below);
}

TEST_F(SpreadTest, ACutTextShowsWholeAndPlainAsItsToolTip)
{
    const QString texts[] = {"<b>出遅れ</b>後方のまま", "出遅れ\r\n後方のまま"};
    {
        const Spread::Edit sheet(grid);
        sheet->SetText(2, 1, texts[0]);
        sheet->SetText(2, 2, texts[1]);
        sheet->SetText(2, 3, "出遅");
    }
    for (const int row : {1, 2}) {
        QString shown = ToolTipOf(grid, 2, row);
        // Qt shows a tool tip that looks like HTML as HTML, so it is read here as the user would
        // see it: the tags of the first text must survive as letters.
        if (Qt::mightBeRichText(shown)) {
            QTextDocument document;
            document.setHtml(shown);
            shown = document.toPlainText();
        }
        EXPECT_EQ(shown, texts[row - 1]);
    }
    EXPECT_EQ(ToolTipOf(grid, 2, 3), "");
}

TEST_F(SpreadTest, LeavesCtrlCToTheWindow)
{
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    ClickCell(grid, 1, 1);
    QCoreApplication::sendEvent(&grid, &copy);
    // A key event starts out accepted; ignored by the grid, it can go on to the window.
    EXPECT_FALSE(copy.isAccepted());
}

TEST(TextFitter, CondensesNoTextPastReadingButCutsNoFigure)
{
    // Condensed texts keep at least 2/3 of their width, figures may go below that to stay whole,
    // cut texts lose their end, and wrapped ones may take several lines.
    enum Kind { Condensed, Figure, Cut, Wrapped };
    // The room is that of a column of so many width units.
    const struct {
        QString text;
        int units;
        Kind kind;
    } cases[] = {
        {"▲-1.5", 4, Condensed},
        {"黒鹿毛", 4, Condensed},
        {"\\12,345,670", 2, Figure},
        {"2019/12/08", 2, Figure},
        {"気合不足", 2, Cut},
        {"併用 (坂路､コース併用)", 8, Cut},
        {"T成績データ.着順", 2, Wrapped},
        {"厩舎ＢＢ◎単勝回収率", 3, Wrapped},
    };
    TextFitter fitter(Medium::Screen);
    for (const int points : {9, 12, 15}) {
        const QFontMetricsF metrics(Font({}, points, true));
        for (const auto& [text, units, kind] : cases) {
            // In whole numbers: 4 units at 9 points give 468 / 15 = 31, less 2 is 29.
            const int room = units * points * 13 / 15 - 2;
            const FittedText& fitted = fitter.Fit({text, {}, double(points), true, room, kind == Wrapped});
            QString shown;
            qsizetype glyphs = 0;
            for (const auto& line : fitted) {
                EXPECT_LE(line.width, room + 0.01) << text;
                // A lone character is exempt, as it cannot be broken further when the room is too
                // narrow for it.
                if (kind != Figure && line.text.size() > 1) {
                    EXPECT_GE(line.width / metrics.horizontalAdvance(line.text), 2 / 3.0 - 0.01) << line.text;
                }
                for (const QGlyphRun& run : line.glyphs)
                    glyphs += run.glyphIndexes().size();
                shown += line.text;
            }
            // One glyph for each character: what the line claims to show is also what gets drawn.
            EXPECT_EQ(glyphs, shown.size()) << text;
            if (kind == Cut) {
                EXPECT_TRUE(!shown.isEmpty() && shown.size() < text.size() && text.startsWith(shown)) << text;
            } else {
                EXPECT_EQ(shown, text);
            }
            EXPECT_TRUE(kind == Wrapped || fitted.size() == 1) << text;
        }
    }
}

TEST(TextFitter, CutsBetweenWholeCharacters)
{
    // A voiced mark and the letter it follows are one character; so are the halves of a surrogate pair.
    const QString text = QString("か\u3099").repeated(6) + QString("𠮷").repeated(6);
    TextFitter fitter(Medium::Screen);
    for (int room = 1; room < 100; ++room) {
        const QString shown = fitter.Fit({text, {}, 9, false, room}).front().text;
        ASSERT_TRUE(text.startsWith(shown) && !shown.isEmpty()) << room;
        if (shown.size() < text.size()) {
            // The first character left out must not belong to the last one shown. A cut after one
            // code unit, for instance, would leave the voiced mark behind.
            EXPECT_FALSE(text[shown.size()].isLowSurrogate() || text[shown.size()].isMark()) << room;
        }
    }
}

} // namespace
} // namespace qv::test
