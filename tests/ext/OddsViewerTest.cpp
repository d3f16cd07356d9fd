/*
 * Shows a race's odds in separate windows and marks the cells that the user has picked. The odds
 * come from the database and the picks from the race's bet file. The fixture starts the viewer
 * with a callback that collects reported error numbers, and helpers turn a window's grid into
 * lines of text, so a test can compare a whole table at once. Windows that are already open take
 * new picks through BetChanged and a new race through the next Show call.
 */
#include "ext/OddsViewer.h"

#include "platform/forms/Form.h"
#include "platform/spread/Spread.h"
#include "support/ProgramFolder.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <gmock/gmock.h>

namespace qv::test {
namespace {

using testing::ElementsAre;

/// Four runners in three brackets.
class OddsWindows : public testing::Test {
protected:
    OddsWindows()
    {
        folder.Insert("T番組データ", {{"レースキー", "06195201"}, {"年月日", "20191208"}});
        Add("T競走馬データ (レースキー, 馬番, 枠番, 馬名)",
            {"'01', 1, 'アオ'", "'02', 2, 'クロ'", "'03', 3, 'アカ'", "'04', 3, 'ベニ'"});
        viewer.RaceKey = "06195201";
        viewer.AppDir = folder.Path();
        viewer.Start([this](const Error& error) { reported.push_back(error.Number()); });
    }

    void Add(const QString& table, const QStringList& rows) const
    {
        // The race key is put in front of every row, so a column list given with the table must
        // begin with it.
        for (const QString& row : rows)
            folder.Execute("INSERT INTO " + table + " VALUES ('06195201', " + row + ")");
    }

    static QWidget& Window(const QString& name)
    {
        if (QWidget* window = ShownWindow(name))
            return *window;
        throw std::runtime_error("no window named " + name.toStdString());
    }

    static const Sheet& Cells(const QString& window, const QString& grid = "sprOdds")
    {
        return Find<Spread>(Window(window), grid).Cells();
    }

    /// The drawn cells row by row, with "*" after reversed odds.
    static QStringList Shown(const QString& window, const QString& grid = "sprOdds")
    {
        const Sheet& sheet = Cells(window, grid);
        QStringList rows;
        for (int row = 0; row <= sheet.MaxRows(); ++row) {
            QStringList cells;
            for (int col = 1; col <= sheet.MaxCols(); ++col) {
                // A picked cell is told by its white text. Bold white text is not counted as a
                // pick.
                const Cell& cell = sheet.At(col, row);
                if (sheet.ColumnAt(col).IsDrawn())
                    cells << cell.Text() + (cell.foreColor == kWhite && !cell.bold ? "*" : "");
            }
            rows << cells.join(u'|');
        }
        return rows;
    }

    ProgramFolder folder;
    OddsViewer viewer;
    std::vector<int> reported;
};

TEST_F(OddsWindows, WinPlaceAndBracketOddsInTheCardsColours)
{
    // The values probe the limits: 9.94 is shown as 9.9 and is red, 10 is already blue and 120 is
    // green. Both -1 and NULL leave the cell empty.
    Add("Tオッズ単複 (レースキー, 馬番1, 単勝オッズ, 複勝オッズ下, 複勝オッズ上)",
        {"'01', 9.94, 1.1, 1.5", "'02', 10, 2, 3.5", "'03', -1, -1, -1", "'04', 120, NULL, NULL"});
    // Only bracket 3 has two runners, so a pair within one bracket occurs there alone and fills
    // the diagonal cell.
    Add("Tオッズ枠連", {"'1', '2', 5", "'2', '3', 23", "'3', '3', 330"});
    // The place pick marks only the place cell of horse 2. The bracket pick 2-3 marks both
    // mirrored cells.
    folder.Write("QVBET06195201", "2,02,2,2\r\n3,23,1,1\r\n");
    viewer.ShowOddsWin();

    EXPECT_EQ(Window("frmOddsWin").windowTitle(), "2019/12/08 中山1R 単複枠オッズ");
    EXPECT_THAT(Shown("frmOddsWin"), ElementsAre("枠番|馬番|馬名|単勝|複勝", "1|1|アオ|9.9|1.1-1.5",
                                                 "2|2|クロ|10.0|2.0-3.5*", "3|3|アカ||", "3|4|ベニ|120.0|"));
    EXPECT_THAT(Shown("frmOddsWin", "sprBracket"),
                ElementsAre("枠連|1|2|3", "1||5.0|", "2|5.0||23.0*", "3||23.0*|330.0"));
    const Sheet& list = Cells("frmOddsWin");
    EXPECT_EQ(list.At(1, 4).backColor, kRed);
    EXPECT_THAT((std::vector{list.At(4, 1).foreColor, list.At(4, 2).foreColor, list.At(4, 4).foreColor}),
                ElementsAre(kRed, kBlue, kGreen));
}

TEST_F(OddsWindows, PairTablesFollowThePicks)
{
    Add("Tオッズ馬連", {"'01', '02', 12", "'02', '04', 24"});
    Add("Tオッズワイド", {"'01', '02', 1.2, 2.1"});
    Add("Tオッズ馬単", {"'01', '02', 12", "'02', '01', 21"});
    viewer.ShowOddsUma();
    viewer.ShowOddsWide();
    viewer.ShowOddsSet();
    viewer.ShowOddsUmatan();
    // Row 0 holds the headings, so index 2 is horse 2. No bet file exists yet, so nothing is
    // marked.
    EXPECT_EQ(Shown("frmOddsUmatan")[2], "2|クロ|21.0|||");

    // Type 6 is ordered: only the cell for 2 before 1 is marked, not the one for 1 before 2. Type
    // 5 marks the wide odds and leaves the other pair odds plain.
    folder.Write("QVBET06195201", "6,0201,1,1\r\n5,0102,1,1\r\n");
    // All four windows are open by now, and this one call has to refresh them from the new file.
    viewer.BetChanged();
    EXPECT_THAT(Shown("frmOddsUma"), ElementsAre("馬番|馬名|1|2|3|4", "1|アオ||12.0||", "2|クロ|12.0|||24.0",
                                                 "3|アカ||||", "4|ベニ||24.0||"));
    EXPECT_EQ(Shown("frmOddsWide")[1], "1|アオ||1.2-2.1*||");
    EXPECT_THAT(Shown("frmOddsSet").mid(1, 2), ElementsAre("1|アオ|馬連||12.0||", "1||ワイド||1.2-2.1*||"));
    EXPECT_THAT(Shown("frmOddsUmatan").mid(1, 2), ElementsAre("1|アオ||12.0||", "2|クロ|21.0*|||"));

    folder.Write("QVBET06195201", "damaged");
    // A damaged bet file costs only the marks: the odds still appear, and the error goes to the
    // callback once instead of being thrown.
    viewer.ShowOddsUmatan();
    EXPECT_EQ(Shown("frmOddsUmatan")[2], "2|クロ|21.0|||");
    EXPECT_THAT(reported, ElementsAre(err::kFileFormat));
}

TEST_F(OddsWindows, TriplesByTheChosenFirstHorse)
{
    Add("Tオッズ３連複", {"'01', '02', '03', 123", "'01', '03', '04', 134"});
    Add("Tオッズ３連単", {"'03', '01', '04', 314", "'03', '04', '01', 341", "'01', '03', '04', 134"});
    folder.Write("QVBET06195201", "7,010304,1,1\r\n");
    viewer.ShowOddsTrio();
    viewer.ShowOddsTrifecta();
    // At first horse 1 is the chosen one and has no row or column, so index 2 is horse 3. Rows
    // give the second horse and columns the third, so 1-3-4 is at row 3, column 4.
    EXPECT_EQ(Shown("frmOddsTrifecta")[2], "3|アカ|||134.0");

    // The list counts from 0, so index 2 chooses horse 3.
    for (const char* window : {"frmOddsTrio", "frmOddsTrifecta"})
        Find<QComboBox>(Window(window), "cmbFirst").setCurrentIndex(2);
    // Order doesn't matter for a trio, so 1-3-4 still appears with horse 3 chosen, in both
    // mirrored cells. The type 7 pick marks it here but not in the trifecta table.
    EXPECT_THAT(Shown("frmOddsTrio"),
                ElementsAre("馬番|馬名|1|2|4", "1|アオ||123.0|134.0*", "2|クロ|123.0||", "4|ベニ|134.0*||"));
    EXPECT_THAT(Shown("frmOddsTrifecta"),
                ElementsAre("馬番|馬名|1|2|4", "1|アオ|||314.0", "2|クロ|||", "4|ベニ|341.0||"));
}

TEST_F(OddsWindows, ARaceWithoutOddsSaysSoInPlaceOfThePreviousRace)
{
    Add("Tオッズ馬連", {"'01', '02', 12"});
    viewer.ShowOddsUma();
    // The reference is kept across the change of race, so the checks below also show that the same
    // window is reused and not replaced.
    QWidget& window = Window("frmOddsUma");
    EXPECT_FALSE(Find(window, "lblNoOdds").isVisible());

    viewer.RaceKey = "06195202";
    viewer.ShowOddsUma();
    EXPECT_TRUE(Find(window, "lblNoOdds").isVisible());
    EXPECT_FALSE(Find(window, "sprOdds").isVisible());
}

TEST_F(OddsWindows, HoldNoFileAndLeaveNoFormBehind)
{
    viewer.ShowOddsWin();
    viewer.ShowOddsTrio();
    // Closing a window and showing it again must not leave the first form loaded.
    Window("frmOddsTrio").close();
    viewer.ShowOddsTrio();
    // With its table gone the window can't be filled. The error reaches the caller, and the checks
    // below then cover files and forms left by the failed call too.
    folder.Execute("DROP TABLE Tオッズ馬単");
    EXPECT_NE(ErrorOf([&] { viewer.ShowOddsUmatan(); }), 0);

    // On Linux this folder has one link for each file the process holds open, so a database or bet
    // file that was not closed would show up here.
    for (const QFileInfo& open : QDir("/proc/self/fd").entryInfoList(QDir::Files))
        EXPECT_FALSE(open.symLinkTarget().startsWith(folder.Path())) << open.symLinkTarget();

    viewer.CloseAll();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const auto* form = qobject_cast<Form*>(window);
        EXPECT_FALSE(form && form->IsLoaded()) << window->objectName();
    }
}

} // namespace
} // namespace qv::test
