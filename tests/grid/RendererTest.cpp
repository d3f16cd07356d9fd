/*
 * Renders query results or made-up rows into the card's grid and checks headers, widths, progress
 * and failure handling. Fields pass through rules chosen by header, which may rename a column, add
 * companion columns or turn a code into a name. A cell that fails is logged under its header, and
 * the cells after it keep their raw values. The second fixture runs the same path over stored
 * sample tables, where no rule may fail.
 */
#include "CardFixture.h"

#include "app/mdlQVCommon.h"
#include "platform/Error.h"
#include "platform/os/IniFile.h"
#include "support/Grid.h"

#include <QTest>

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Renderer : public CardFixture {
protected:
    /// Whether the log's last entry is the renderer's, for that column.
    bool FailedAt(const QString& header) const
    {
        const QStringList log = folder.Log();
        return !log.isEmpty() && log.last().contains("ViewSpreadData[" + header + "]");
    }
};

TEST_F(Renderer, ShortensHeadersAndInsertsCompanions)
{
    // Eight fields become twelve columns. 馬名, ＩＤＭ and 直前パドック指数 each gain a companion, and 父系統コード
    // splits into two names. 別表.騎手指数, which has a prefix, and 重適性コード keep header and count.
    const QStringList fields = {"馬名",       "ＩＤＭ",       "基準オッズ",    "直前パドック指数",
                                "性別コード", "父系統コード", "別表.騎手指数", "重適性コード"};
    const std::vector<Value> nulls(fields.size());

    Render(fields, {nulls});
    EXPECT_THAT(Headers(), ElementsAre("馬名", "５走詳細", "ＩＤＭ", "ＩＤＭ値", "基単", "パ指", "直前パドック指数値",
                                       "性別", "父小系統名", "父大系統名", "別表.騎手指数", "重適性コード"));
    EXPECT_THAT(Looks("５走詳細"), ElementsAre("見る | 4U centre"));

    // Under this form name 馬名 gets no ５走詳細 column, so ＩＤＭ follows directly.
    name = "frmQVViewKako";
    Render(fields, {nulls});
    EXPECT_THAT(Headers().first(2), ElementsAre("馬名", "ＩＤＭ"));
}

TEST_F(Renderer, FindsTheRuleBehindATableName)
{
    // Only a name with one non-empty prefix finds the rule and shows 短. An empty prefix or two
    // prefixes leave the raw 1.
    Render({"T成績データ.距離適性", ".距離適性", "甲.乙.距離適性"}, {{"1", "1", "1"}});
    EXPECT_THAT(Looks(1), ElementsAre("短 | 2U"));
    EXPECT_THAT(Looks(2), ElementsAre("1 | 4U"));
    EXPECT_THAT(Looks(3), ElementsAre("1 | 4U"));
}

TEST_F(Renderer, WidthsFollowTheFontSize)
{
    WriteFontSize(12);
    Render({"仕上指数"}, {{"55"}});
    EXPECT_EQ(grid.Cells().fontSize, 12);
    // The width is 4 units × 12 points × 13 = 624; at nine points the same column is 468 wide.
    EXPECT_EQ(grid.Cells().ColumnAt(1).width, 624);

    // Four units at this size would make 131,092, and Render throws instead of setting the width.
    WriteFontSize(2521);
    EXPECT_THROW(Render({"仕上指数"}, {{"55"}}), Error);
}

TEST_F(Renderer, ASizeThatIsNoPositiveNumberShowsTheCardAtNinePointsAndIsLoggedOnce)
{
    const auto render = [&](const QString& stored) {
        WriteIniText(QVIni(), "QVView", "FontSize", stored);
        Render({"仕上指数"}, {{"55"}});
        EXPECT_EQ(grid.Cells().fontSize, 9) << stored;
        EXPECT_EQ(grid.Cells().ColumnAt(1).width, 4 * 9 * 13) << stored;
    };
    render("abc");
    render("0");
    // Two bad sizes in a row give one entry. The valid 12 rendered below ends that silence, so the
    // later -3 is logged again.
    EXPECT_EQ(folder.Log().size(), 1);
    EXPECT_TRUE(folder.Log().last().contains("FontSize"));

    WriteFontSize(12);
    Render({"仕上指数"}, {{"55"}});
    render("-3");
    EXPECT_EQ(folder.Log().size(), 2);
}

TEST_F(Renderer, CountsEveryCellAndShowsTheGridOnlyWhenAsked)
{
    Render({"馬名", "馬番"}, {{"アオバ", "01"}, {"イブキ", "02"}});
    EXPECT_EQ(stepsToGo, 0);
    EXPECT_FALSE(SpreadState::CellsVisible(grid));

    // A counter of -1 that stays -1 shows that this form of the call reports no steps at all.
    stepsToGo = -1;
    Render("SELECT 馬名 FROM T馬基本データ", false);
    EXPECT_EQ(stepsToGo, -1);
    EXPECT_TRUE(SpreadState::CellsVisible(grid));
    // The query returns no row, and a column without a value gets width 0.
    EXPECT_EQ(grid.Cells().ColumnAt(1).width, 0);
    EXPECT_THAT(folder.Log(), IsEmpty());
}

TEST_F(Renderer, PaintsNothingUntilTheCallersEditEnds)
{
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            // Returning false lets the event go on to the grid, so counting does not suppress the
            // painting.
            return false;
        }
    } screen;
    grid.viewport()->installEventFilter(&screen);
    grid.show();
    // The first paints must be over before the counter is reset, or they would be taken for paints
    // during the edit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.paints > 0; }));
    QCoreApplication::processEvents();

    screen.paints = 0;
    {
        // Rendering must not lift the caller's freeze; the paint may come only after this object
        // is destroyed at the end of the block.
        const Spread::Edit frozen(grid);
        Render({"馬名"}, {{"アオバ"}});
        QCoreApplication::processEvents();
        EXPECT_EQ(screen.paints, 0);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.paints > 0; }));
}

TEST_F(Renderer, AFailingCellIsLoggedAndLeavesTheRestRaw)
{
    // Cells are worked row by row, left to right. Row one is formatted whole, row two as far as
    // 重い, and everything after that cell stays raw, such as the 3 under 性別.
    Render("SELECT '1' AS 性別, '550' AS \"甲.斤量\", '1' AS 距離適性 "
           "UNION ALL SELECT '2', '重い', '2' UNION ALL SELECT '3', '560', '3'",
           false);

    EXPECT_THAT(Texts("性別"), ElementsAre("牡", "牝", "3"));
    EXPECT_THAT(Texts("甲.斤量"), ElementsAre("55.0K", "重い", "560"));
    EXPECT_THAT(Texts("距離適性"), ElementsAre("短", "2", "3"));
    EXPECT_EQ(folder.Log().size(), 1);
    EXPECT_TRUE(FailedAt("甲.斤量"));
    EXPECT_FALSE(SpreadState::CellsVisible(grid));
}

TEST_F(Renderer, FailsOnATextWhereANumberIsNeededOrAFieldIsMissing)
{
    // Some entries hold numbers and fail for want of another field: 勝率 has no counts beside it,
    // 単勝回収率 no 度数, and a 単勝 of 0 no 単勝２ to fall back on.
    const std::pair<QString, Value> cases[] = {
        {"枠番", "外"},
        {"ＩＤＭ", "高"},
        {"情報指数", "高"},
        {"単勝オッズ", " "},
        {"前３Ｆ", "速"},
        {"ハロンタイム01", "速"},
        {"１着数", "多"},
        {"単勝", "無"},
        {"単勝回収率", 740},
        {"勝率", 20},
        {"単勝", 0},
        {"父馬産駒連対平均距離", 40000},
        {"父馬産駒芝連対率", "高"},
    };
    for (const auto& [header, value] : cases) {
        // One log serves all cases, so each must add exactly one entry to the count taken here.
        const qsizetype entries = folder.Log().size();
        Render({header}, {{value}});
        EXPECT_TRUE(folder.Log().size() == entries + 1 && FailedAt(header)) << qPrintable(header);
    }
}

TEST_F(Renderer, FailsWhenACodeTableIsMissing)
{
    // 蹄コード comes first and fails for lack of its table, so 性別 behind it still shows the raw 1.
    folder.Execute("DROP TABLE C蹄");
    Render({"蹄コード", "性別コード"}, {{"01", "1"}});
    EXPECT_TRUE(FailedAt("蹄"));
    EXPECT_THAT(Looks("性別"), ElementsAre("1 |"));
}

TEST_F(Renderer, RemembersNoLookUpBeyondOneBuild)
{
    Render({"場"}, {{"05"}, {"06"}, {"05"}});
    EXPECT_THAT(Texts("場"), ElementsAre("東京", "中山", "東京"));

    // The name changes between two builds. A name kept from the first build would show 東京 again.
    folder.Execute("UPDATE C場 SET 場 = '府中' WHERE 場コード = '05'");
    Render({"場"}, {{"05"}});
    EXPECT_THAT(Texts("場"), ElementsAre("府中"));
}

class RendererOnTheSample : public CardFixture {
protected:
    RendererOnTheSample() : CardFixture(Data::Sample) {}
};

TEST_F(RendererOnTheSample, EveryStoredFieldSuitsItsRule)
{
    for (const QString table : {"T馬基本データ", "T騎手マスタ", "T調教師マスタ", "T番組データ", "T競走馬データ",
                                "T競走馬拡張データ", "T調教分析データ", "T直前情報データ", "T成績データ",
                                "T成績拡張データ", "T払戻情報データ", "T本日のお気に入り"}) {
        Render("SELECT * FROM " + table + " LIMIT 50");
        // Without rows, an empty log would prove nothing about the rules.
        EXPECT_GT(grid.Cells().MaxRows(), 0) << qPrintable(table);
        // Entries stay in the log, so going on after a failure would blame the tables that follow.
        ASSERT_THAT(folder.Log(), IsEmpty()) << qPrintable(table);
    }
}

} // namespace
} // namespace qv::test
