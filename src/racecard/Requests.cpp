/*
 * Passes work to other programs, either as rows in a request table or as a program start with
 * arguments. The odds commands and mnuVorm_Click share Enqueue, which differs only by the Queue it
 * is given. The two commands for many races go through RequestOdds, which wraps their rows in one
 * transaction.
 */
#include "racecard/Requests.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "card/CardWindow.h"
#include "db/mdlKTAccess.h"
#include "platform/os/Clock.h"
#include "platform/os/Process.h"
#include "platform/text/Dates.h"

namespace qv {
namespace {

/// A table of requests, and the code that tells its server what is wanted for a race.
struct Queue {
    const char* table;
    const char* codeField;
    const char* code;
};

constexpr Queue kOddsQueue = {"PAT通信tbl", "MODE", "4"};
constexpr Queue kShowRaceQueue = {"T分析結果テーブル", "種類", "0"};

constexpr int kLeadSeconds = 2 * 60;

void Enqueue(const Database& database, const Queue& queue, const QStringList& keys)
{
    Recordset table = TBOpn(database, queue.table);
    FieldRecord request;
    // The code is set once and stays in the record, while each turn of the loop overwrites the
    // race key. An empty key, as from a race that was not found, adds no row.
    request.SetItem(queue.codeField, queue.code);
    for (const RaceKey& key : keys) {
        request.SetItem("レースキー", key);
        if (!key.isEmpty())
            AppendRow(table, request);
    }
}

/// One request for each race key in the first column of the query: all of them or none.
void RequestOdds(const Sql& query)
{
    // Begun before the database is opened and committed last, so an exception on the way skips the
    // Commit.
    Transaction transaction(SharedWorkspace());
    const Database database = DBOpn(gQVDB);
    Enqueue(database, kOddsQueue, FirstColumn(TBOpr(database, query)));
    transaction.Commit();
}

} // namespace

void mnuGetOdds_Click(CardWindow& view)
{
    if (!view.Selection().IsComplete())
        return;
    Guard("mnuOdds_Click", [&] {
        const Database database = DBOpn(gQVDB);
        Enqueue(database, kOddsQueue, {GetRaceKey(database, view.Selection())});
    });
}

void mnuGetOddsAll_Click(CardWindow&)
{
    const QDateTime now = Now();
    const QDateTime soon = now.addSecs(kLeadSeconds);
    // At 23:59 the lead gives 00:01 of the next day. Compared with today's start times, that would
    // pick nearly every race already run, so nothing is requested.
    if (soon.date() != now.date())
        return;
    RequestOdds({"SELECT レースキー FROM T番組データ WHERE 年月日 = ? AND 発走時間 > ? ORDER BY 発走時間",
                 {DateKey(now.date()), TimeKey(soon.time())}});
}

void mnuGetKakuteiAll_Click(CardWindow&)
{
    const QDateTime now = Now();
    // A race without an odds row has a null 取得時間, for which the <> test is not true; the IS NULL
    // test keeps it in.
    RequestOdds({"SELECT DISTINCT B.レースキー, B.年月日, B.発走時間, O.取得時間 "
                 "FROM T番組データ AS B LEFT JOIN Tオッズ単複 AS O ON B.レースキー = O.レースキー "
                 "WHERE B.年月日 = ? AND B.発走時間 < ? AND (O.取得時間 <> '確定' OR O.取得時間 IS NULL) "
                 "ORDER BY B.発走時間",
                 {DateKey(now.date()), TimeKey(now.time())}});
}

void mnuVorm_Click(CardWindow& view)
{
    // Uses the key of the card on show, not the lists' selection, and writes nothing while that
    // key is empty.
    Enqueue(DBOpn(gQVDB), kShowRaceQueue, {view.RACE_KEY});
}

void mnuBatyu_Click(CardWindow& view)
{
    if (const RaceName name = view.Selection(); name.IsComplete())
        StartProgram("VUZezare.exe", {name.date, name.venue, name.race}, WindowStyle::NormalFocus);
}

} // namespace qv
