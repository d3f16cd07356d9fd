/*
 * Fills the race and deviation tables by calling CalcHensa with different kinds and checks row
 * counts, values and log entries. The fixture loads one race with two runners, whose scores are
 * chosen to give round deviations. CalcHensa reads its sources through views in the database, so
 * the tests provoke odd rows and failures by replacing or dropping a view.
 */
#include "db/Deviation.h"

#include "LogEntry.h"
#include "support/OtherProgram.h"
#include "support/ProgramFolder.h"

namespace qv::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class Deviation : public testing::Test {
protected:
    Deviation()
    {
        // Scores 30 and 70 have mean 50 and standard deviation 20, so the deviations are 50 + 10 *
        // (30 - 50) / 20 = 40 and, likewise, 60.
        folder.Execute("INSERT INTO T競走馬データ (レースキー, 馬番, ＩＤＭ, 総合指数, 激走指数)"
                       " VALUES ('06195211', '01', 30, 30, 30), ('06195211', '02', 70, 70, 70)");
        folder.Execute("INSERT INTO T直前情報データ (レースキー, 馬番, 直前総合指数)"
                       " VALUES ('06195211', '01', 30), ('06195211', '02', 70)");
    }

    /// For each subject, the number of rows in its two tables.
    QString Filled() const
    {
        QStringList counts;
        for (const QString subject : {"ＩＤＭ", "前日情報", "激走指数", "直前情報"}) {
            counts += folder.Rows("SELECT (SELECT count(*) FROM レース単位情報（" + subject +
                                  "）), count(*) FROM 偏差値（" + subject + "）");
        }
        return counts.join(u' ');
    }

    QStringList Values() const { return folder.Rows("SELECT 馬番, 直前偏差値 FROM 偏差値（直前情報） ORDER BY 馬番"); }

    ProgramFolder folder;
};

TEST_F(Deviation, TheKindChoosesTheSubjects)
{
    // The steps share one database, so tables filled by an earlier kind stay filled in later
    // lines. "1|2" means one race row and two runner rows. Lower-case "ty" fills nothing.
    const std::pair<const char*, const char*> steps[] = {{"ty", "0|0 0|0 0|0 0|0"},
                                                         {"GE", "0|0 0|0 1|2 0|0"},
                                                         {"IDM", "1|2 0|0 1|2 0|0"},
                                                         {"ZE", "1|2 1|2 1|2 0|0"},
                                                         {"ALL", "1|2 1|2 1|2 1|2"}};
    for (const auto& [kind, filled] : steps) {
        CalcHensa(kind);
        EXPECT_EQ(Filled(), filled) << kind;
    }
    EXPECT_THAT(folder.Log(), IsEmpty());
}

TEST_F(Deviation, ARepeatedRunGivesTheNewValuesOnce)
{
    CalcHensa("TY");
    EXPECT_THAT(Values(), ElementsAre("01|40", "02|60"));
    // With 90 and 70 the mean is 80 and the standard deviation 10, so the two results swap to 60
    // and 40. Rows left from the first run would show up as extra lines.
    folder.Execute("UPDATE T直前情報データ SET 直前総合指数 = 90 WHERE 馬番 = '01'");
    CalcHensa("TY");
    EXPECT_THAT(Values(), ElementsAre("01|60", "02|40"));
}

TEST_F(Deviation, ColumnsGoByNameAndARefusedRowIsLeftOut)
{
    folder.Execute("DROP VIEW Q偏差値（直前情報）");
    // The columns stand in another order than usual, so copying by position would mix them up. The
    // row without a horse number is dropped without a log entry, and the other is still stored.
    folder.Execute("CREATE VIEW Q偏差値（直前情報） (直前偏差値, 馬番, レースキー)"
                   " AS VALUES (1, NULL, '06195211'), (55, '03', '06195211')");
    CalcHensa("TY");
    EXPECT_THAT(Values(), ElementsAre("03|55"));
    EXPECT_THAT(folder.Log(), IsEmpty());
}

TEST_F(Deviation, AFailureEndsTheCallAndKeepsWhatWasDone)
{
    folder.Execute("DROP VIEW Q偏差値（前日情報）");
    CalcHensa("ALL");
    // The race rows of all four subjects are in before the second subject's deviations fail. The
    // work done up to then is not rolled back.
    EXPECT_EQ(Filled(), "1|2 1|0 1|0 1|0");
    EXPECT_THAT(folder.Log(), ElementsAre(Entry("CalcHensa(ALL)\t3078")));
}

TEST_F(Deviation, ALockIsTriedAgainButNotForEver)
{
    // BEGIN IMMEDIATE holds SQLite's write lock. The first call gives up and logs 3050; the second
    // outlasts the 500 ms until the commit, so the log keeps a single entry.
    OtherProgram loader("QV.mdb", "BEGIN IMMEDIATE");
    CalcHensa("TY");
    EXPECT_THAT(Values(), IsEmpty());

    loader.CommitAfter(500ms);
    CalcHensa("TY");
    EXPECT_THAT(Values(), ElementsAre("01|40", "02|60"));
    EXPECT_THAT(folder.Log(), ElementsAre(Entry("CalcHensa(TY)\t3050")));
}

} // namespace
} // namespace qv::test
