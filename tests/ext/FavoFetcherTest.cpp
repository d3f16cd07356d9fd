/*
 * Builds the day's list of watched runners together with their past results. A runner is listed
 * when its horse has a non-blank check word and runs on the chosen day; its earlier runs then give
 * the counts, rates and returns. A successful fetch replaces the whole list, while a failed one
 * leaves the old list in place.
 */
#include "ext/FavoFetcher.h"

#include "support/ProgramFolder.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using testing::ElementsAre;

class Favourites : public testing::Test {
protected:
    Favourites()
    {
        folder_.Execute(
            "INSERT INTO T番組データ (レースキー, 年月日) VALUES ('06195101', '20191207'), ('06195201', '20191208')");
        // Neither NULL nor a single blank counts as a check word, so those two horses must not
        // appear.
        folder_.Execute("INSERT INTO T馬基本データ (血統登録番号, チェック) VALUES "
                        "('proven', '勝負'), ('new', '新星'), ('plain', NULL), ('blank', ' '), ('earlier', '次走')");
        folder_.Execute(
            "INSERT INTO T競走馬データ (レースキー, 馬番, 血統登録番号) VALUES ('06195201', '01', 'proven'), "
            "('06195201', '02', 'new'), ('06195201', '03', 'plain'), ('06195201', '04', 'blank'), "
            "('06195101', '05', 'earlier')");
        // The run with finishing place 0 is not counted. That leaves four runs: one win, one
        // second, one third and one unplaced, with win returns of 740 / 4 = 185 and place returns
        // of (200 + 150 + 130) / 4 = 120.
        folder_.Execute("INSERT INTO T前走データ (競走成績キー, 血統登録番号, 年月日, 着順, 単勝, 複勝) VALUES "
                        "('a', 'proven', '20190707', 1, 740, 200), ('b', 'proven', '20190804', 12, NULL, NULL), "
                        "('c', 'proven', '20190901', 3, 0, 150), ('d', 'proven', '20191006', 2, NULL, 130), "
                        "('scratched', 'proven', '20191103', 0, NULL, NULL), ('e', 'plain', '20191103', 1, 300, 120)");
        // A leftover from another race, which must be gone after a successful fetch and still
        // there after a failed one.
        folder_.Execute(
            "INSERT INTO T本日のお気に入り (レースキー, 馬番, お気に入り名称) VALUES ('05194811', '09', '先週')");
    }

    void Fetch(const QString& date, int runs) const { FavoFetcher(folder_.Path("QV.mdb")).Fetch(date, runs); }

    QStringList Listed() const
    {
        return folder_.Rows("SELECT 馬番, お気に入り名称, 度数, １着数, ２着数, ３着数, 着外数, 勝率, 連対率, 複勝率, "
                            "単勝回収率, 複勝回収率 FROM T本日のお気に入り ORDER BY 馬番");
    }

    // Without runs there is nothing to divide by, so the rates are NULL while the counts are 0.
    static constexpr const char* kNewcomer = "02|新星|0|0|0|0|0|NULL|NULL|NULL|NULL|NULL";
    ProgramFolder folder_;
};

TEST_F(Favourites, AreTodaysWatchedRunnersWithTheirRecord)
{
    Fetch("", 0);
    EXPECT_THAT(Listed(), ElementsAre("01|勝負|4|1|1|1|1|25|50|75|185|120", kNewcomer));
}

TEST_F(Favourites, MayBeOfAnotherDayOrOfTheLatestRunsOnly)
{
    Fetch("", 2);
    // The latest two counted runs are the second and third places, giving a place return of (130 +
    // 150) / 2 = 140. The later run with place 0 doesn't use up one of the two.
    EXPECT_THAT(Listed(), ElementsAre("01|勝負|2|0|1|1|0|0|50|100|0|140", kNewcomer));
    Fetch("20191207", 0);
    EXPECT_THAT(Listed(), ElementsAre(testing::Truly([](const QString& row) { return row.startsWith("05|次走|"); })));
}

TEST_F(Favourites, StayAsTheyWereAfterAFailure)
{
    const QStringList before = Listed();
    folder_.Execute("DROP TABLE T前走データ");
    EXPECT_NE(ErrorOf([&] { Fetch("", 0); }), 0);
    EXPECT_EQ(Listed(), before);
}

} // namespace
} // namespace qv::test
