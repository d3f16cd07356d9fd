/*
 * Checks the database schema itself: that paired tables have the same columns, that the deviation
 * queries compute and replace their values correctly, and that the view of earlier runs turns
 * codes into readable text. The deviation tests run once for each of four subjects. They enter
 * index values, run the stored queries through Compute and read the results back, so Compute must
 * follow each change of the values.
 */
#include "support/ProgramFolder.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Schema, TwinsHaveTheSameLayout)
{
    const ProgramFolder folder;
    const auto layout = [&](const QString& table) {
        // Gives one row for each column with its position, name and type, so a different column
        // order counts as a difference too.
        return folder.Rows({"SELECT * FROM pragma_table_info(?)", {table}});
    };
    std::vector<std::pair<QString, QString>> twins = {{"T成績データ", "T前走データ"},
                                                      {"T成績拡張データ", "T前走拡張データ"}};
    for (const QString subject : {"番組", "競走馬", "調教分析", "直前情報", "成績", "成績拡張", "払戻情報"})
        twins.emplace_back("T" + subject + "データ", "D" + subject + "データ");
    for (const QString subject : {"ＩＤＭ", "前日情報", "激走指数", "直前情報"})
        twins.emplace_back("偏差値（" + subject + "）", "偏差値（" + subject + "・過去分）");

    for (const auto& [table, twin] : twins) {
        // A wrong table name gives no rows, and two empty layouts would pass as equal.
        EXPECT_THAT(layout(table), testing::Not(IsEmpty())) << table;
        EXPECT_EQ(layout(table), layout(twin)) << twin;
    }
}

struct Subject {
    QString name;
    QString table;
    QString index;
    QString deviation;
};

class DeviationQueries : public testing::TestWithParam<Subject> {
protected:
    void Enter(const QString& raceKey, const std::vector<Value>& indices) const
    {
        // Horses are numbered 01, 02 and so on in list order. REPLACE lets a second call for the
        // same race overwrite its runners, and an empty Value enters NULL.
        for (int number = 1; const Value& index : indices)
            folder_.Execute({QString("REPLACE INTO %1 (レースキー, 馬番, %2) VALUES (?, ?, ?)")
                                 .arg(GetParam().table, GetParam().index),
                             {raceKey, QString::asprintf("%02d", number++), index}});
    }

    // The race's mean and deviation are stored first, then the runners' values. OR IGNORE by
    // itself would keep an old row with the same key, so the replacing that a test below expects
    // has to come from outside these statements.
    void Compute() const
    {
        folder_.Execute(
            QString("INSERT OR IGNORE INTO レース単位情報（%1） SELECT * FROM Q標準偏差（%1）").arg(GetParam().name));
        folder_.Execute(QString("INSERT OR IGNORE INTO 偏差値（%1） SELECT * FROM Q偏差値（%1）").arg(GetParam().name));
    }

    QStringList Deviations(const QString& raceKey) const
    {
        return folder_.Rows({QString("SELECT round(%1, 6) FROM 偏差値（%2） WHERE レースキー = ? ORDER BY 馬番")
                                 .arg(GetParam().deviation, GetParam().name),
                             {raceKey}});
    }

    ProgramFolder folder_;
};

TEST_P(DeviationQueries, MeasureEachRunnerAgainstItsOwnRace)
{
    Enter("06195201", {2, 4, 4, 4, 5, 5, 7, 9, Value()}); // mean 5, deviation 2
    Enter("06195202", {10, 20, 30});                      // deviation 8.1649658
    Enter("06195203", {52.3, 52.3, 52.3});
    Enter("06195204", {Value(), Value()});
    Enter("06195205", {-0.1, 0.1});
    Compute();

    // The value is 50 + 10 * (index - mean) / deviation: 2 gives 50 - 15 = 35 and 9 gives 50 + 20
    // = 70. The NULL runner counts neither in the mean nor in the deviation and stays NULL.
    EXPECT_THAT(Deviations("06195201"), ElementsAre("35", "45", "45", "45", "50", "50", "60", "70", "NULL"));
    // The deviation divides by the number of runners, not by one less: the square root of 200 / 3
    // is 8.165, so 10 gives 50 - 12.247.
    EXPECT_THAT(Deviations("06195202"), ElementsAre("37.752551", "50", "62.247449"));
    // Equal values have a deviation of 0, which must give 50 and not a division by zero.
    EXPECT_THAT(Deviations("06195203"), ElementsAre("50", "50", "50"));
    EXPECT_THAT(Deviations("06195204"), ElementsAre("NULL", "NULL"));
    // A mean of 0 is a valid mean: with a deviation of 0.1 the values lie one deviation to either
    // side.
    EXPECT_THAT(Deviations("06195205"), ElementsAre("40", "60"));
}

TEST_P(DeviationQueries, ARepeatedRunReplacesTheValues)
{
    Enter("06195201", {10, 20, 30});
    Compute();
    Enter("06195201", {70, 50, Value()});
    Compute();
    Compute();

    // The second entry has mean 60 and deviation 10 over two runners, so 70 gives 60 and 50 gives
    // 40. The third runner's old value must go back to NULL, and running Compute again changes
    // nothing.
    EXPECT_THAT(Deviations("06195201"), ElementsAre("60", "40", "NULL"));
    EXPECT_THAT(folder_.Rows("SELECT * FROM レース単位情報（" + GetParam().name + "）"), ElementsAre("06195201|60|10"));
}

// Three subjects read different columns of the same table; the last has a table of its own.
INSTANTIATE_TEST_SUITE_P(Schema, DeviationQueries,
                         testing::Values(Subject{"ＩＤＭ", "T競走馬データ", "ＩＤＭ", "ＩＤＭ偏差値"},
                                         Subject{"前日情報", "T競走馬データ", "総合指数", "前日偏差値"},
                                         Subject{"激走指数", "T競走馬データ", "激走指数", "激走偏差値"},
                                         Subject{"直前情報", "T直前情報データ", "直前総合指数", "直前偏差値"}));

TEST(Schema, AnEarlierRunIsFormattedForReading)
{
    const ProgramFolder folder;
    folder.Execute(R"sql(
        INSERT INTO T前走データ (競走成績キー, レースキー, 馬番, 年月日, 場, 回, 日, R, レース名, 条件, 着順, 距離, 芝ダ障害コード,
            馬場状態, タイム, 前３Ｆ, 後３Ｆ, コーナー順位1, コーナー順位2, コーナー順位3, コーナー順位4, "1(2)着馬名",
            "1(2)着タイム差", 騎手名, 斤量, 馬体コード, 気配コード, ＩＤＭ, 上昇度コード)
        VALUES ('run', '05194307', '04', '20191012', '05', 4, 3, 7, '', '3', 1, 1600, '2',
            '2', '1365', 350, 361, 0, 0, 3, 2, 'ミルファベル', -3, '霞守律', 550, '3', '5', 51.6, '2'))sql");
    folder.Execute(R"sql(
        INSERT INTO T前走拡張データ (競走成績キー, 特記1, 特記3, 馬具1, 馬具8, パドックコメント, レースコメント)
        VALUES ('run', '002', '007', '001', '003', '好気配', '完勝'))sql");
    folder.Execute(
        "INSERT INTO D直前情報データ (レースキー, 馬番, 直前パドック指数, 馬場状態) VALUES ('05194307', '04', 3, '1')");
    folder.Execute("INSERT INTO T前走データ (競走成績キー) VALUES ('bare')");
    folder.Execute(
        "INSERT INTO T前走データ (競走成績キー, タイム, レース名, 条件) VALUES ('sprint', '594', '星凪野特別', '4')");

    // Times and weights are stored in tenths: '1365' becomes 1:36.5, 350 becomes 35.0 and -3
    // becomes -0.3. A corner place of 0 turns into NULL, 51.6 is rounded to 52, and an empty race
    // name is replaced by the text of its condition.
    EXPECT_THAT(
        folder.Rows("SELECT * FROM 前走データ WHERE 競走成績キー = 'run'"),
        ElementsAre(
            "run|2019/10/12|4|東京|3|7R|１勝クラス|1|1600|ダ|稍重|1:36.5|35.0|36.1|NULL|NULL|3|2|ミルファベル|-0.3|"
            "霞守律|55.0|ブ メ|良|3.0|気合良|52|Ａ|出遅れ|NULL|終い伸びる|NULL|好気配|NULL|NULL|完勝"));
    // A run with nothing but its key must still appear, with NULL in the other 35 columns, even
    // though the other tables have no row for it.
    EXPECT_THAT(folder.Rows("SELECT * FROM 前走データ WHERE 競走成績キー = 'bare'"),
                ElementsAre("bare" + QString("|NULL").repeated(35)));
    // A time under a minute keeps its minute digit, so '594' reads 0:59.4. A race name that is
    // present wins over the condition.
    EXPECT_THAT(folder.Rows("SELECT タイム, レース名 FROM 前走データ WHERE 競走成績キー = 'sprint'"),
                ElementsAre("0:59.4|星凪野特別"));
}

} // namespace
} // namespace qv::test
