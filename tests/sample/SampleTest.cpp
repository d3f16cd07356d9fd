/*
 * Checks the generated sample data with SQL: that it has the intended size, that it contains the
 * rare cases worth testing, and that its tables don't contradict each other. The rules are lists
 * of a description and a piece of SQL that follows FROM. For the rare cases a query must find a
 * row, and for the consistency rules it must find none.
 */
#include "support/ProgramFolder.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Query {
    const char* meaning;
    // Everything after "SELECT ... FROM", so it may be a table, a join with conditions or a whole
    // subquery. The test adds the rest and a LIMIT.
    const char* sql;
};

TEST(Sample, HoldsAWeekendWithItsRareCases)
{
    const ProgramFolder folder(Data::Sample);
    // The outer join keeps races without payouts, and count skips their NULLs. All 36 races of the
    // Saturday are paid out, but just 15 of the 36 on the Sunday, so that day is still under way.
    EXPECT_THAT(folder.Rows("SELECT 年月日, count(DISTINCT substr(レースキー, 1, 2)), count(*), count(単勝馬番１) "
                            "FROM T番組データ LEFT JOIN T払戻情報データ USING (レースキー) GROUP BY 年月日"),
                ElementsAre("20191207|3|36|36", "20191208|3|36|15"));
    EXPECT_THAT(folder.Rows("SELECT min(頭数), max(頭数) FROM T番組データ WHERE 年月日 = '20191208'"),
                ElementsAre("5|18"));

    constexpr Query kPresent[] = {
        {"a full past field", "D番組データ WHERE 頭数 = 18"},
        {"a scratch", "T直前情報データ WHERE 取消フラグ = '1' AND 単勝オッズ = -1"},
        {"a jockey change", "T競走馬データ JOIN T直前情報データ USING (レースキー, 馬番) WHERE 騎手名 <> 騎手名２"},
        {"a dead heat for first", "T払戻情報データ WHERE 単勝払戻２ > 0 AND 馬単払戻２ > 0 AND 馬連払戻２ = 0"},
        {"a dead heat for third", "T払戻情報データ WHERE 複勝払戻４ > 0 AND ワイド払戻５ > 0 AND 単勝払戻２ = 0"},
        {"a first run", "T競走馬データ WHERE 前走１競走成績キー IS NULL AND 枠確増減 = 999"},
        {"five earlier runs", "T競走馬データ JOIN 前走データ AS run ON run.競走成績キー = 前走５競走成績キー"},
        {"a favourite", "T本日のお気に入り WHERE 度数 > 0"},
        {"a watched race", "T番組データ WHERE チェック <> ''"},
        {"a set with deviation values", "表示項目設定 WHERE 項目名 = '直前偏差値'"},
    };
    // Any match gives the single row "1"; none gives an empty list and fails with the description.
    for (const auto& [meaning, sql] : kPresent)
        EXPECT_THAT(folder.Rows(QString("SELECT 1 FROM %1 LIMIT 1").arg(sql)), ElementsAre("1")) << meaning;
}

// Some rules hang on NULL. IS NOT counts NULL against a value as a difference, where <> would let
// it pass, and a first run agrees because both sides are NULL. In the rules with lag the first row
// has nothing ahead of it and drops out, and equal values are allowed for ties. Numbers for three
// rules: a winner at 4.2 pays 420, a field of 7 pays two places but one of 8 pays three, and 18
// runners give 18 * 17 * 16 / 6 = 816 trios.
TEST(Sample, ItsTablesAgreeWithEachOther)
{
    // Each finds the rows that break a rule; "@" is the family.
    constexpr Query kBroken[] = {
        {"a field has as many runners as the programme says, in at most eight brackets",
         "@番組データ JOIN @競走馬データ USING (レースキー) GROUP BY レースキー "
         "HAVING count(*) <> 頭数 OR max(枠番) <> min(頭数, 8) OR count(DISTINCT 騎手名) <> 頭数"},
        {"a name is one horse", "T馬基本データ GROUP BY 馬名 HAVING count(*) > 1"},
        {"a horse runs once a weekend", "T競走馬データ GROUP BY 血統登録番号 HAVING count(*) > 1"},
        {"the last run is the latest earlier one",
         "T競走馬データ AS r WHERE 前走１競走成績キー IS NOT (SELECT max(競走成績キー) FROM T前走データ WHERE 血統登録番号 = r.血統登録番号)"},
        {"the weight changes from the last run",
         "@競走馬データ AS r JOIN @直前情報データ AS now USING (レースキー, 馬番) "
         "JOIN D成績データ AS last ON last.競走成績キー = 前走１競走成績キー WHERE now.増減 <> now.馬体重 - last.馬体重"},
        {"the record counts the earlier runs",
         "T競走馬データ AS r JOIN T競走馬拡張データ USING (レースキー, 馬番) WHERE JRA成績 <> (SELECT printf('%3d%3d%3d%3d', "
         "total(着順 = 1), total(着順 = 2), total(着順 = 3), total(着順 > 3)) FROM T前走データ WHERE 血統登録番号 = r.血統登録番号)"},
        {"a better place is no slower",
         "(SELECT タイム, lag(タイム) OVER (PARTITION BY レースキー ORDER BY 着順) AS ahead FROM @成績データ) WHERE タイム < ahead"},
        {"popularity follows the odds",
         "(SELECT 単勝オッズ, lag(単勝オッズ) OVER (PARTITION BY レースキー ORDER BY 人気) AS ahead FROM @直前情報データ "
         "WHERE 取消フラグ = '0') WHERE 単勝オッズ < ahead"},
        {"a sole winner pays its odds",
         "@成績データ JOIN @払戻情報データ USING (レースキー) WHERE 着順 = 1 AND 単勝馬番２ = '00' "
         "AND (単勝馬番１ <> 馬番 OR 単勝払戻１ <> round(100 * 確定単勝オッズ) OR 単勝 IS NOT 単勝払戻１)"},
        {"three places pay, or two in a small field",
         "@成績データ WHERE (複勝 IS NOT NULL) <> (着順 <= iif(頭数 < 8, 2, 3))"},
        {"the trifecta is the first three and pays its odds",
         "T払戻情報データ AS p WHERE ３連単払戻２ = 0 AND NOT EXISTS (SELECT 1 FROM Tオッズ３連単 AS o "
         "JOIN T成績データ AS a ON a.レースキー = p.レースキー AND a.着順 = 1 AND a.馬番 = 馬番1 "
         "JOIN T成績データ AS b ON b.レースキー = p.レースキー AND b.着順 = 2 AND b.馬番 = 馬番2 "
         "JOIN T成績データ AS c ON c.レースキー = p.レースキー AND c.着順 = 3 AND c.馬番 = 馬番3 WHERE o.レースキー = p.レースキー "
         "AND 馬番1 || 馬番2 || 馬番3 = ３連単組合せ１ AND round(100 * ３連単オッズ) = ３連単払戻１)"},
        {"every trio is on offer once",
         "T番組データ JOIN Tオッズ３連複 USING (レースキー) GROUP BY レースキー "
         "HAVING count(*) <> 頭数 * (頭数 - 1) * (頭数 - 2) / 6 OR NOT min(馬番1 < 馬番2 AND 馬番2 < 馬番3)"},
        {"past deviation values centre on 50",
         "偏差値（直前情報・過去分） GROUP BY レースキー HAVING round(avg(直前偏差値), 6) IS NOT 50"},
    };
    const ProgramFolder folder(Data::Sample);
    for (const auto& [meaning, sql] : kBroken) {
        const QString query = QString("SELECT * FROM %1 LIMIT 1").arg(sql);
        // A rule with "@" runs once on the T tables and once on the D tables. One without it runs
        // a single time, since the replacement would change nothing.
        for (const char family : query.contains('@') ? std::string("TD") : std::string("T"))
            EXPECT_THAT(folder.Rows(QString(query).replace('@', family)), IsEmpty()) << meaning;
    }
}

} // namespace
} // namespace qv::test
