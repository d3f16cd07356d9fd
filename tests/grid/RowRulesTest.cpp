// The rules that read the runner's other fields, other tables or the bet file.

#include "CardFixture.h"

#include "app/mdlQVCommon.h"
#include "ext/BetFile.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using testing::ElementsAre;

// Default-constructed, it serves as the missing field value in the rows below.
const Value kNull;

class RowRules : public CardFixture {
protected:
    void Fill(const QString& table, const QString& columns, const QString& rows)
    {
        // The three arguments are filled in by one call, so a percent sign inside the rows is not
        // taken for a placeholder. @race is replaced afterwards, in the finished statement.
        folder.Execute(
            QString("INSERT INTO %1 (%2) VALUES %3").arg(table, columns, rows).replace("@race", "'06195211'"));
    }
};

TEST_F(RowRules, AnIndexShowsItsMarkAndSortsByItsCompanion)
{
    Fill(
        "T競走馬データ", "レースキー, 馬番, ＩＤＭ印, ＩＤＭ, 騎手印, 騎手指数, 情報印, 情報指数, 激走印, 激走指数",
        "(@race, '01', '7', 48, '2', NULL, '3', -1.5, '1', 85), (@race, '02', '1', NULL, '8', 2.25, NULL, 0, '2', 85)");
    // The same code gives different signs by index: 2 is ○ for 騎手指数 but nothing for 激走指数. Where
    // the index is NULL, ＩＤＭ stays empty in spite of its mark, while 騎手指数 shows the mark alone.
    // 2.25 is rounded up to 2.3.
    Render("SELECT ＩＤＭ印, ＩＤＭ, 騎手印, 騎手指数, 情報印, 情報指数, 激走印, 激走指数 FROM T競走馬データ");

    EXPECT_THAT(Looks("ＩＤＭ印"), ElementsAre("7 | hidden", "1 | hidden"));
    EXPECT_THAT(Texts("ＩＤＭ"), ElementsAre("☆48.0", ""));
    EXPECT_THAT(Looks("ＩＤＭ値"), ElementsAre("48.0 | hidden float right", " | hidden float right"));
    EXPECT_THAT(Looks("騎手指数"), ElementsAre("○ | 4U edit right", "2.3 | 4U edit right"));
    EXPECT_THAT(Looks("情報指数"), ElementsAre("▲-1.5 | 4U edit right white on-#010101", "0.0 | 4U edit right"));
    EXPECT_THAT(Texts("情報指数値"), ElementsAre("-1.5", "0.0"));
    EXPECT_THAT(Looks("激走指数"), ElementsAre("☆85 | 5U edit right", "85 | 5U edit right"));
}

TEST_F(RowRules, AnIndexNeverTakesAnotherRunnersMark)
{
    // The mark column stands to the right of the index, so not even the first runner's own mark is
    // shown. The second runner has none, and a mark carried over from the row above would appear
    // at 40.0.
    Render({"万券指数", "万券印"}, {{52, "1"}, {40, kNull}});
    EXPECT_THAT(Texts("万券指数"), ElementsAre("52.0", "40.0"));
}

TEST_F(RowRules, ColumnsOfOneNameEachReadTheirOwnField)
{
    Fill("T競走馬データ", "レースキー, 馬番, ＩＤＭ印, ＩＤＭ", "(@race, '01', '1', 52.5)");
    Fill("T成績データ", "競走成績キー, ＩＤＭ, 馬体重, 前３Ｆ", "('1', 52.5, 480, NULL)");
    Fill("T前走データ", "競走成績キー, ＩＤＭ, 馬体重, 前３Ｆ", "('0', 53.5, NULL, 354)");
    // Each table holds one row, so the join without a condition yields a single row. The prefix
    // decides which rule applies to ＩＤＭ: A shows mark and decimal, while B and C show whole
    // numbers.
    Render(R"(SELECT ＩＤＭ印, A.ＩＤＭ AS "A.ＩＤＭ", B.ＩＤＭ AS "B.ＩＤＭ", C.ＩＤＭ AS "C.ＩＤＭ",
                     B.馬体重 AS "B.馬体重", C.馬体重 AS "C.馬体重", B.前３Ｆ AS "B.前３Ｆ", C.前３Ｆ AS "C.前３Ｆ"
              FROM T競走馬データ AS A, T成績データ AS B, T前走データ AS C)");

    EXPECT_THAT(Looks("A.ＩＤＭ"), ElementsAre("◎52.5 | 5U edit right"));
    EXPECT_THAT(Looks("B.ＩＤＭ"), ElementsAre("52 | 3U edit right bold green"));
    // Halves go to the even neighbour here: 53.5 becomes 54, while 52.5 in the column before
    // becomes 52.
    EXPECT_THAT(Texts("C.ＩＤＭ"), ElementsAre("54"));
    EXPECT_GT(grid.Cells().ColumnAt(5).width, 0);
    // Columns 5 and 6 are the two 馬体重 fields. Only C's is NULL, so only that column closes to
    // width 0, although the name is the same.
    EXPECT_EQ(grid.Cells().ColumnAt(6).width, 0);
    EXPECT_THAT(Looks("C.前３Ｆ"), ElementsAre("35.4 | 4U float right"));
}

TEST_F(RowRules, RaceDayIndices)
{
    // For the odds index, a negative value hides both number and mark, while the companion keeps
    // -3.0 for sorting. For the paddock index, 0 leaves the mark alone, NULL leaves nothing, and
    // mark 8 has no sign.
    Render({"直前オッズ印", "直前オッズ指数", "直前パドック印", "直前パドック指数"},
           {{"1", 52.34, "8", 3}, {"1", -3, "2", 0}, {"1", kNull, "2", kNull}});

    EXPECT_THAT(Looks("直前オッズ印"), testing::Each("1 |"));
    EXPECT_THAT(Looks("オ指"), ElementsAre("◎52.3 | 4U edit", " | 4U edit", " | 4U edit"));
    EXPECT_THAT(Texts("直前オッズ指数値"), ElementsAre("52.3", "-3.0", ""));
    EXPECT_THAT(Texts("パ指"), ElementsAre("3.0", "○", ""));
    EXPECT_EQ(Looks("直前パドック指数値").first(), "3.0 | 4U hidden float right");
}

TEST_F(RowRules, TheOverallIndexIsMarkedByTheRunnersOwnRankAfterAGap)
{
    // Two runners share first place with 70, so 50 ranks third and gets ▲, not the sign for second
    // place. The 99 belongs to another race and must not push the ranks down, and 0 and NULL show
    // as blanks.
    Fill("T直前情報データ", "レースキー, 馬番, 直前総合指数",
         "(@race, '01', 50), (@race, '03', 70), (@race, '04', 70), (@race, '07', 0), (@race, '08', NULL), "
         "('06195212', '01', 99)");
    Render("SELECT 馬番, 直前総合指数 FROM T直前情報データ WHERE レースキー = '06195211' ORDER BY 馬番");
    EXPECT_THAT(Texts("直前総合指数"), ElementsAre("▲50.0", "◎70.0", "◎70.0", "", ""));

    // Runner 02 has no row in the table, so its value is shown without a mark.
    Render({"馬番", "直前総合指数"}, {{"02", 60}});
    EXPECT_THAT(Looks("直前総合指数"), ElementsAre("60.0 | 5U edit right"));
}

TEST_F(RowRules, BoundOddsShowOneDecimal)
{
    Fill("T競走馬データ", "レースキー, 馬番, 基準オッズ, 騎手期待連対率",
         "(@race, '01', 5, 20), (@race, '02', 12.34, NULL)");
    Render("SELECT 基準オッズ, 基準複勝オッズ, 騎手期待連対率 FROM T競走馬データ");
    EXPECT_THAT(Texts("基単"), ElementsAre("5.0", "12.3"));
    EXPECT_THAT(Texts("騎手期待連対率"), ElementsAre("20.0", ""));
    // 基準複勝オッズ was not filled in, so its column has no value to show and closes.
    EXPECT_EQ(grid.Cells().ColumnAt(2).width, 0);
}

TEST_F(RowRules, NamesFromTheCodeTables)
{
    // The code X is added to both tables before rendering; the code ? is in neither and takes the
    // path for unknown codes.
    folder.Execute("INSERT INTO C馬記号 VALUES ('X', '(外)')");
    folder.Execute("INSERT INTO C系統 VALUES ('X', 'アオバ系', 'イブキ系')");
    Render({"馬名", "馬名用馬記号", "父系統コード", "母父系統コード"},
           {{"ウミネコ", "X", "X", "?"}, {"エニシ", kNull, "?", kNull}});

    EXPECT_THAT(Looks("馬名"), ElementsAre("(外)ウミネコ | 17U", "エニシ | 17U"));
    // An unknown code is shown itself in the first name column and leaves the second one blank.
    EXPECT_THAT(Looks("父小系統名"), ElementsAre("アオバ系 | 17U", "? | 17U"));
    EXPECT_THAT(Looks("父大系統名"), ElementsAre("イブキ系 | 17U", " | 17U"));
    EXPECT_THAT(Looks("母父小系統名"), ElementsAre("? |", " |"));
}

TEST_F(RowRules, TheRiderOfTheDayShowsOnlyWhereItChanged)
{
    // In the first row the trailing blank does not make a different rider, so name, weight and
    // apprentice sign are all blank. A missing second name, as in the third row, counts as a
    // change: the cell is red though empty, and weight and sign appear.
    Render({"騎手名", "騎手名２", "負担重量２", "見習区分２"},
           {{"青木", "青木 ", 550, "1"}, {"井上", "上田", 540, "2"}, {"江藤", kNull, 530, "3"}});
    EXPECT_THAT(Looks("騎手名２"), ElementsAre(" | 8U", "上田 | 8U on-red", " | 8U on-red"));
    EXPECT_THAT(Texts("負担重量２"), ElementsAre("", "54.0K", "53.0K"));
    EXPECT_THAT(Texts("見習区分２"), ElementsAre("", "△", "▲"));

    // Each runner is compared with its own booked jockey, whichever column comes first.
    Render({"騎手名２", "騎手名"}, {{"青木", "青木"}, {"青木", "井上"}});
    EXPECT_THAT(Looks("騎手名２"), ElementsAre(" | 8U", "青木 | 8U on-red"));
}

TEST_F(RowRules, TheBookedJockeyIsLookedUpWhenTheCardLacksIt)
{
    Fill("T競走馬データ", "レースキー, 馬番, 騎手名", "(@race, '01', '青木'), (@race, '02', '井上')");
    // 騎手名 is left out of the rows, so the booked name must come from T競走馬データ by race and runner.
    // An unchanged rider is then shown by name instead of blank.
    const auto render = [&] { Render({"馬番", "騎手名２", "性別"}, {{"01", "青木", "1"}, {"02", "上田", "2"}}); };
    render();
    EXPECT_THAT(Looks("騎手名２"), ElementsAre("青木 | 8U", "上田 | 8U on-red"));

    // With the column renamed the look-up cannot work. 性別, which comes after it, must still be
    // translated, so this failure does not stop the card.
    folder.Execute("ALTER TABLE T競走馬データ RENAME COLUMN 騎手名 TO 旧名");
    render();
    EXPECT_THAT(Texts("性別"), ElementsAre("牡", "牝"));
}

TEST_F(RowRules, AffiliationGoesByTheMasterAndThisRunnersCode)
{
    Fill("T騎手マスタ", "騎手コード, 所属コード, 所属地域名",
         "('1', '1', ''), ('2', '2', ''), ('3', '3', '笠松'), ('4', '3', '園田')");
    Fill("T調教師マスタ", "調教師コード, 所属コード, 所属地域名", "('1', '1', ''), ('2', '2', ''), ('3', '3', '大井')");

    // Codes 1 and 2 have fixed names and colours. Code 3 takes the region stored for this very
    // person, hence 笠松 and 園田 for the same code.
    Render("SELECT 騎手コード, 所属コード FROM T騎手マスタ ORDER BY 1");
    EXPECT_THAT(Looks("所属"),
                ElementsAre("関東 | 4U blue", "関西 | 4U green", "笠松 | 4U magenta", "園田 | 4U magenta"));
    Render("SELECT 調教師コード, 所属コード FROM T調教師マスタ ORDER BY 1");
    EXPECT_THAT(Texts("所属"), ElementsAre("美浦", "栗東", "大井"));
    // With the person's code to the right of 所属コード, code 3 finds no region and stays 3, while 1
    // and 2 still translate.
    Render("SELECT 所属コード, 騎手コード FROM T騎手マスタ ORDER BY 2");
    EXPECT_THAT(Texts("所属"), ElementsAre("関東", "関西", "3", "3"));
    // Without a 騎手コード or 調教師コード column even code 1 stays raw and uncoloured.
    Render({"所属コード"}, {{"1"}});
    EXPECT_THAT(Looks("所属"), ElementsAre("1 | 4U"));
}

TEST_F(RowRules, AWatchLabelTakesItsColoursFromItsMemo)
{
    // FC gives the text colour and BC the background, with red in the lowest byte: 65535 is FFFF00
    // in red-green-blue order, 255 is red and 16711680 is blue. A label without a memo gets white
    // on red, and a memo without a label colours nothing.
    Fill("T馬基本データ", "血統登録番号, チェック, ユーザメモ",
         "('1', '注目', '%FC{0}%BC{65535}次走'), ('2', '消し', NULL), ('3', NULL, '%BC{255}')");
    Fill("D番組データ", "レースキー, チェック, ユーザメモ", "(@race, '勝負', '%BC{16711680}')");

    // The key in column B is 0 and matches no horse, so the yellow background shows that A's key,
    // left of the label, was used.
    Render(R"(SELECT 血統登録番号 AS "A.血統登録番号", チェック, 0 AS "B.血統登録番号" FROM T馬基本データ ORDER BY 1)");
    EXPECT_THAT(Looks("チェック"), ElementsAre("注目 | 7U bold on-#FFFF00", "消し | 7U bold white on-red", " | 7U"));
    Render("SELECT レースキー, チェック FROM D番組データ");
    EXPECT_THAT(Looks("チェック"), ElementsAre("勝負 | 7U bold white on-blue"));
    // With no key column there is no memo to look up, and the label is only bold.
    Render({"チェック"}, {{"別表"}});
    EXPECT_THAT(Looks("チェック"), ElementsAre("別表 | 7U bold"));
}

TEST_F(RowRules, RatesAreWorkedOutFromTheCounts)
{
    // Row one has 2 + 1 + 1 + 6 = 10 starts, giving 20, 30 and 40 percent. In row two the NULL
    // counts as 0, so one third place in 3 starts gives 33.3 and replaces the stored 9. Row three
    // has no counts, so the stored 9 stays, in grey.
    Render({"１着数", "２着数", "３着数", "着外数", "勝率", "連対率", "複勝率"},
           {{2, 1, 1, 6, kNull, kNull, kNull}, {0, kNull, 1, 2, 9, 9, 9}, {kNull, kNull, kNull, kNull, 9, 9, 9}});
    EXPECT_THAT(Looks("勝率"),
                ElementsAre("20.0 | 5U float right", "0.0 | 5U float right grey", "9.0 | 5U float right grey"));
    EXPECT_THAT(Texts("連対率"), ElementsAre("30.0", "0.0", "9.0"));
    EXPECT_THAT(Texts("複勝率"), ElementsAre("40.0", "33.3", "9.0"));

    // The stored sum is divided by the runs: 740 / 5 = 148.0, red, and 999 / 10 = 99.9, not red. A
    // NULL sum and a zero or NULL run count give a grey 0.0 rather than a division error.
    Render({"度数", "単勝回収率"}, {{5, 740}, {10, 999}, {5, kNull}, {0, 740}, {kNull, 740}});
    const char* nothing = "0.0 | 6U float right grey";
    EXPECT_THAT(Looks("単勝回収率"),
                ElementsAre("148.0 | 6U float right red", "99.9 | 6U float right", nothing, nothing, nothing));

    // A 単勝 of 0 is replaced by 単勝２, while 250 stands on its own.
    Render({"単勝", "単勝２"}, {{0, 1230}, {250, 1230}});
    EXPECT_THAT(Texts("単勝"), ElementsAre("\\1,230", "\\250"));
}

TEST_F(RowRules, TheFavouritesRatesAreShownAsStored)
{
    // One win in five would work out at 20.0 and 100 over five runs at 20.0 as well, so 12.5 and
    // 100.0 can only be the stored values. A return of exactly 100 is already red.
    Fill("T本日のお気に入り", "レースキー, 馬番, 度数, １着数, 勝率, 複勝回収率", "(@race, '01', 5, 1, 12.5, 100)");
    Render("SELECT 度数, １着数, 勝率, 複勝回収率 FROM T本日のお気に入り");
    EXPECT_THAT(Texts("勝率"), ElementsAre("12.5"));
    EXPECT_THAT(Looks("複勝回収率"), ElementsAre("100.0 | 6U float right red"));
}

TEST_F(RowRules, PastFinishesMarkEveryBreakOfMoreThanThirtyDays)
{
    Fill("T番組データ", "レースキー, 年月日", "(@race, '20191208')");
    // Horse 1's runs are stored out of date order and must be shown oldest first.
    Fill("T前走データ", "競走成績キー, 血統登録番号, 年月日, 着順",
         "('a', '1', '20191020', 1), ('b', '1', '20190804', 3), ('c', '1', '20190825', 12), ('d', '2', '20191107', 2), "
         "('e', '3', '20191108', 9), ('f', '4', '20190901', 10), ('g', '4', '20191201', NULL)");
    Render({"血統登録番号", "過去着順"}, {{"1", " "}, {"2", " "}, {"3", " "}, {"4", " "}, {"5", " "}});
    // Horse 1 shows 3, then 0 for 12th, a star for the 56 days to the next run, 1, and a star for
    // the 49 days to this race. Horse 2 last ran 31 days before and gets a star, horse 3 at
    // exactly 30 days does not. A run without a finish adds no digit, and a horse without runs
    // stays blank.
    EXPECT_THAT(Texts("過去着順"), ElementsAre("30*1*", "2*", "9", "0*", ""));
    EXPECT_EQ(Looks("過去着順").last(), " | 7U right");
}

TEST_F(RowRules, PickedBetsShowWithTheirColoursExchanged)
{
    const auto render = [&] {
        Render({"馬番", "単基", "単勝オッズ", "複基", "複勝オッズ下", "複勝オッズ"},
               {{"03", kNull, "2.5", kNull, "1.2", "1.2"}, {"12", kNull, "25", kNull, "12", "12"}});
    };
    // No bet file has been written yet. That is a normal state, and the empty log checked at the
    // end covers this call too.
    render();
    EXPECT_EQ(Looks("単勝オッズ").first(), "2.5 | 4U float right red");

    BetFile file = BetFile::OfRace(gAppDir, kRace);
    // Toggling a bet that is not in the list adds it, so the file holds one win bet and one place
    // bet.
    file.Recordset().Toggle({BetType::Win, "03"});
    file.Recordset().Toggle({BetType::Place, "12"});
    file.Save();
    render();
    EXPECT_THAT(Looks("単基"), ElementsAre(" | white on-black", " |"));
    EXPECT_THAT(Looks("単勝オッズ"), ElementsAre("2.5 | 4U float right white on-red", "25.0 | 4U float right blue"));
    EXPECT_THAT(Looks("複基"), ElementsAre(" |", " | white on-black"));
    // Of the two place columns only 複勝オッズ下 exchanges its colours for runner 12; 複勝オッズ keeps plain
    // blue.
    EXPECT_THAT(Looks("複勝オッズ下"), ElementsAre("1.2 | 4U float right red", "12.0 | 4U float right white on-blue"));
    EXPECT_EQ(Looks("複勝オッズ").last(), "12.0 | 4U float right blue");
    EXPECT_THAT(folder.Log(), testing::IsEmpty());
}

TEST_F(RowRules, ADamagedBetFileIsLogged)
{
    folder.Write(QString("QVBET") + kRace, "not a bet file");

    Render({"馬番", "単勝オッズ"}, {{"03", 2.5}});
    // Exactly one entry, under the odds column, where the bets are needed; 馬番 before it does not
    // touch the file.
    ASSERT_EQ(folder.Log().size(), 1);
    EXPECT_TRUE(folder.Log().first().contains("ViewSpreadData[単勝オッズ]"));
}

} // namespace
} // namespace qv::test
