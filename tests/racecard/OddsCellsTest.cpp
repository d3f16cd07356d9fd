/*
 * Checks that a click on an odds cell toggles a bet in the race's bet file and reverses the cells'
 * colours, and that the pair columns are filled around an axis horse. Each test builds a small
 * sheet from text, runs TogglePick or FillAxisOdds on it and compares the file and the shown rows.
 * The bet file is the state the two share: TogglePick writes it, and FillAxisOdds reverses the
 * pairs that are in it.
 */
#include "racecard/AxisOdds.h"
#include "racecard/BetPicks.h"

#include "platform/Error.h"
#include "platform/spread/Sheet.h"
#include "support/ProgramFolder.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using testing::ElementsAre;

const QString kRace = "06195211";
const QString kFile = "QVBET06195211";

// Row 0 takes the headers and columns count from 1, so five headers and two further strings give 5
// columns and 2 rows.
Sheet Card(const QStringList& rows)
{
    Sheet card(int(rows[0].count(u'|') + 1), int(rows.size() - 1));
    for (int row = 0; row < rows.size(); ++row) {
        for (int col = 1; const QString& text : rows[row].split(u'|'))
            card.SetText(col++, row, text);
    }
    return card;
}

/// With "*" after each reversed cell.
QString Shown(const Sheet& card, int row)
{
    QStringList cells;
    for (int col = 1; col <= card.MaxCols(); ++col)
        cells << card.GetText(col, row) + (card.At(col, row).foreColor == kWhite ? "*" : "");
    return cells.join(u'|');
}

TEST(BetPicks, AClickTogglesTheBetAndItsColours)
{
    const ProgramFolder folder;
    Sheet card = Card({"馬番|単基|単勝オッズ|複勝オッズ下|複勝オッズ上", "3|3.9|4.2|1.1|1.6", "12|50.0|||"});

    TogglePick(card, 1, OddsKind::Win, kRace);
    TogglePick(card, 1, OddsKind::Place, kRace);
    TogglePick(card, 2, OddsKind::Win, kRace);
    // A line holds the kind, the two-digit horse, the odds and the 単基 value. Place saves its lower
    // odds, 1.1, with 0 as the last field, and the blank odds of horse 12 become 0.
    EXPECT_EQ(folder.Read(kFile), "1,03,4.2,3.9\r\n2,03,1.1,0\r\n1,12,0,50\r\n");
    EXPECT_EQ(Shown(card, 1), "3|3.9*|4.2*|1.1*|1.6*");

    TogglePick(card, 1, OddsKind::Win, kRace);
    EXPECT_EQ(folder.Read(kFile), "2,03,1.1,0\r\n1,12,0,50\r\n");
    EXPECT_EQ(Shown(card, 1), "3|3.9|4.2|1.1*|1.6*");

    folder.Write(kFile, "1,03,4.2,3.9\r\n"); // behind the card's back
    // The file decides, not the colour. Win is in the file, so it is removed although its cells
    // look unpicked; Place is not, so it is added although its cells look picked.
    TogglePick(card, 1, OddsKind::Win, kRace);
    TogglePick(card, 1, OddsKind::Place, kRace);
    EXPECT_EQ(folder.Read(kFile), "2,03,1.1,0\r\n");
    EXPECT_EQ(Shown(card, 1), "3|3.9|4.2|1.1*|1.6*");
}

TEST(BetPicks, APickThatIsNotSavedDoesNotShow)
{
    const ProgramFolder folder;
    Sheet card = Card({"馬番|単勝オッズ|馬連オッズ", "03|4.2|8.0"});

    TogglePick(card, 1, OddsKind::Quinella, kRace); // no column for the combination
    TogglePick(card, 1, OddsKind::Win, {});
    EXPECT_FALSE(QFile::exists(folder.Path(kFile)) || QFile::exists(folder.Path("QVBET")));

    folder.Write(kFile, "1,05,2");
    EXPECT_EQ(ErrorOf([&] { TogglePick(card, 1, OddsKind::Win, kRace); }), err::kFileFormat);
    EXPECT_EQ(folder.Read(kFile), "1,05,2");

    folder.Write(kFile, "");
    folder.MakeReadOnly(kFile);
    EXPECT_NE(ErrorOf([&] { TogglePick(card, 1, OddsKind::Win, kRace); }), 0);
    EXPECT_EQ(Shown(card, 1), "03|4.2|8.0");
}

/// A sorted card of the horses 11, 3 and 7, in which 3 and 11 have odds in every pool.
class AxisOdds : public testing::Test {
protected:
    AxisOdds()
    {
        // The values sit on edges: 9.94 and 9.96 round to 9.9 and 10.0, -1 shows as a blank but 0
        // as "0", and the 37 of 03-07 stays hidden because that pair has no 基準 row.
        for (const char* row :
             {"T基準オッズ馬連 VALUES (?, '03', '11', 5)", "Tオッズ馬連 VALUES (?, '03', '11', 9.94)",
              "T基準オッズ馬連 VALUES (?, '07', '11', 0)", "Tオッズ馬連 VALUES (?, '03', '07', 37)",
              "T基準オッズ馬単 VALUES (?, '03', '11', 31)", "Tオッズ馬単 VALUES (?, '03', '11', 9.96)",
              "T基準オッズ馬単 VALUES (?, '11', '03', -1)", "Tオッズ馬単 VALUES (?, '11', '03', 1234.56)",
              "T基準オッズワイド VALUES (?, '03', '11', 2)", "Tオッズワイド VALUES (?, '03', '11', 1.5, 2.5)"})
            folder.Execute({QString("INSERT INTO ") + row, {kRace}});
    }

    ProgramFolder folder;
    Sheet card =
        Card({"馬番|軸|馬連組合せ|馬連基準|馬連オッズ|馬単組合せ（表）|馬単基準（表）|馬単オッズ（表）|"
              "馬単組合せ（ウラ）|馬単基準（ウラ）|馬単オッズ（ウラ）|ワイド組合せ|ﾜｲﾄﾞ基準|ﾜｲﾄﾞオッズ下|ﾜｲﾄﾞオッズ上",
              "11", "3", "7"});
};

TEST_F(AxisOdds, EachRowShowsItsPairsWithTheAxisAndNothingOfThePreviousOne)
{
    FillAxisOdds(card, 2, 1, kRace);
    EXPECT_EQ(Shown(card, 1), "11|★|||||||||||||");
    EXPECT_EQ(Shown(card, 2), "3||03-11|5.0|9.9|11-03||1234.6|03-11|31.0|10.0|03-11|2.0|1.5|2.5");
    EXPECT_EQ(Shown(card, 3), "7||07-11|0||11-07|||07-11|||07-11|||");
    const auto colour = [&](int col) { return card.At(col, 2).foreColor; };
    EXPECT_THAT((std::vector{colour(4), colour(5), colour(8), colour(11)}), ElementsAre(kBlack, kRed, kGreen, kBlue));

    FillAxisOdds(card, 2, 3, kRace);
    EXPECT_EQ(Shown(card, 1), "11||07-11|0||07-11|||11-07|||07-11|||");
    EXPECT_EQ(Shown(card, 2), "3||03-07|||07-03|||03-07|||03-07|||");
}

TEST_F(AxisOdds, PicksShowUnderEitherAxis)
{
    FillAxisOdds(card, 2, 2, kRace);
    for (const OddsKind kind : {OddsKind::Quinella, OddsKind::ExactaAxisFirst, OddsKind::Wide}) {
        TogglePick(card, 1, kind, kRace);
        TogglePick(card, 2, kind, kRace); // the axis row names no bet
    }
    TogglePick(card, 3, OddsKind::ExactaAxisSecond, kRace);
    // Bets take the odds as the card shows them, so 9.94 is saved as 9.9 and 9.96 as 10.
    EXPECT_EQ(folder.Read(kFile), "4,0311,9.9,5\r\n6,0311,10,31\r\n5,0311,1.5,2\r\n6,0703,0,0\r\n");
    EXPECT_EQ(Shown(card, 2), "3|★|||||||||||||");

    FillAxisOdds(card, 2, 1, kRace);
    EXPECT_EQ(Shown(card, 2), "3||03-11|5.0*|9.9*|11-03||1234.6|03-11|31.0*|10.0*|03-11|2.0*|1.5*|2.5*");
    FillAxisOdds(card, 2, 3, kRace);
    // The bet 07-03 was made on the row of horse 7 with axis 3. With axis 7 it turns up on the row
    // of horse 3, in the axis-first columns, and its blank cells are reversed too.
    EXPECT_EQ(Shown(card, 2), "3||03-07|||07-03|*|*|03-07|||03-07|||");
}

} // namespace
} // namespace qv::test
