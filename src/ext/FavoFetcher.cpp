#include "ext/FavoFetcher.h"

#include "platform/engine/Workspace.h"
#include "platform/os/Clock.h"
#include "platform/text/Dates.h"

namespace qv {
namespace {

// A run without a finishing place is no run. Payouts are yen for a stake of 100, so their mean is the return in
// percent. The rates of a horse that has never run stay NULL.
constexpr const char* kRefill = R"(
    INSERT INTO T本日のお気に入り (
        レースキー, 馬番, 血統登録番号, お気に入り名称, グループ名, 名称, コメント, 年月,
        度数, １着数, ２着数, ３着数, 着外数, 勝率, 連対率, 複勝率, 単勝回収率, 複勝回収率, 単回収率, 複回収率)
    SELECT runner.レースキー, runner.馬番, runner.血統登録番号, horse.チェック, '注目馬', horse.馬名, horse.ユーザ短評,
        substr(max(run.年月日), 1, 4) || '/' || substr(max(run.年月日), 5, 2),
        count(着順), total(着順 = 1), total(着順 = 2), total(着順 = 3), total(着順 > 3),
        100 * avg(着順 = 1), 100 * avg(着順 <= 2), 100 * avg(着順 <= 3),
        total(単勝) / count(着順), total(複勝) / count(着順), total(単勝) / count(着順), total(複勝) / count(着順)
    FROM T番組データ AS race
        JOIN T競走馬データ AS runner ON runner.レースキー = race.レースキー
        JOIN T馬基本データ AS horse ON horse.血統登録番号 = runner.血統登録番号
        LEFT JOIN T前走データ AS run ON run.競走成績キー IN (
            SELECT 競走成績キー FROM T前走データ
            WHERE 血統登録番号 = runner.血統登録番号 AND 年月日 < race.年月日 AND 着順 > 0
            ORDER BY 年月日 DESC LIMIT ?)
    WHERE race.年月日 = ? AND trim(horse.チェック) <> ''
    GROUP BY runner.レースキー, runner.馬番)";

constexpr int kNoLimit = -1;

} // namespace

void FavoFetcher::Fetch(const QString& date, int runs) const
{
    const Database database = DefaultWorkspace().OpenDatabase(databasePath_);
    Transaction transaction(DefaultWorkspace());
    database.Execute("DELETE FROM T本日のお気に入り");
    database.Execute({kRefill, {runs > 0 ? runs : kNoLimit, date.isEmpty() ? DateKey(Today()) : date}});
    transaction.Commit();
}

} // namespace qv
