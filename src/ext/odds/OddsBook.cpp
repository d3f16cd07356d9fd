/*
 * Reads one race's title, runners and odds from the database into an OddsBook. kPools names the
 * table and columns of each pool, so ReadOdds serves them all with one query pattern. ReadOddsBook
 * adds only the pools asked for.
 */
#include "ext/odds/OddsBook.h"

#include "platform/engine/Workspace.h"
#include "platform/text/Dates.h"

namespace qv {
namespace {

// Joined in SQL, horse numbers 03 and 05 give 0305, the form in which picked bets name their
// horses.
const QString kPair = "馬番1 || 馬番2";
const QString kTriple = "馬番1 || 馬番2 || 馬番3";

// The odds text goes into the SELECT as it stands, so place and wide, which name two columns,
// yield a low and a high value. The trifecta has no bet type.
const std::map<Pool, PoolFacts> kPools{
    {Pool::Win, {"単勝", "Tオッズ単複", "馬番1", "単勝オッズ", BetType::Win, 750}},
    {Pool::Place, {"複勝", "Tオッズ単複", "馬番1", "複勝オッズ下, 複勝オッズ上", BetType::Place, 1050}},
    {Pool::Bracket, {"枠連", "Tオッズ枠連", "枠番1 || 枠番2", "枠連オッズ", BetType::Bracket, 660}},
    {Pool::Quinella, {"馬連", "Tオッズ馬連", kPair, "馬連オッズ", BetType::Quinella, 660}},
    {Pool::Wide, {"ワイド", "Tオッズワイド", kPair, "ワイドオッズ下, ワイドオッズ上", BetType::Wide, 975}},
    {Pool::Exacta, {"馬単", "Tオッズ馬単", kPair, "馬単オッズ", BetType::Exacta, 660, true}},
    {Pool::Trio, {"３連複", "Tオッズ３連複", kTriple, "３連複オッズ", BetType::Trio, 720}},
    {Pool::Trifecta, {"３連単", "Tオッズ３連単", kTriple, "３連単オッズ", std::nullopt, 780, true}},
};

double NumberOrZero(const Value& value)
{
    return value.IsNull() ? 0 : value.Number();
}

QString ReadRace(const Database& database, const QString& key)
{
    // The first two characters of the key select the 場; the outer join keeps a race whose code is
    // not in C場.
    const Recordset race = database.OpenRecordset(
        {"SELECT 年月日, 場 FROM T番組データ LEFT JOIN C場 ON 場コード = substr(レースキー, 1, 2) WHERE レースキー = ?",
         {key}});
    if (race.Eof())
        return key;
    // The key's last two digits are the race number, and the conversion drops a leading zero: 09
    // is shown as 9R.
    return ShownDate(race[0].Text()) + ' ' + race[1].Text() + QString::number(key.right(2).toInt()) + 'R';
}

std::vector<OddsBook::Runner> ReadRunners(const Database& database, const QString& key)
{
    std::vector<OddsBook::Runner> runners;
    const Sql query{"SELECT 馬番, 枠番, 馬名 FROM T競走馬データ WHERE レースキー = ? ORDER BY 馬番", {key}};
    for (Recordset rows = database.OpenRecordset(query); !rows.Eof(); rows.MoveNext())
        runners.push_back({rows[0].Text(), rows[1].Text().toInt(), rows[2].Text()});
    return runners;
}

QHash<QString, Odds> ReadOdds(const Database& database, const QString& key, const PoolFacts& pool)
{
    QHash<QString, Odds> odds;
    // Table and column names cannot be bound as parameters, so they are joined in from kPools; the
    // race key is bound.
    Recordset rows = database.OpenRecordset(
        {"SELECT " + pool.combination + ", " + pool.odds + " FROM " + pool.table + " WHERE レースキー = ?", {key}});
    const bool range = rows.Fields().size() > 2;
    for (; !rows.Eof(); rows.MoveNext()) {
        // NULL counts as 0 here, so it is left out together with zero and negative odds.
        if (const double low = NumberOrZero(rows[1]); low > 0) // -1 stands for none
            odds.insert(rows[0].Text(), {low, range ? NumberOrZero(rows[2]) : 0});
    }
    return odds;
}

} // namespace

const PoolFacts& FactsOf(Pool pool)
{
    // Throws for a pool without an entry, so a new Pool value needs its row in kPools.
    return kPools.at(pool);
}

OddsBook ReadOddsBook(const QString& appDir, const QString& raceKey, const std::vector<Pool>& pools)
{
    const Database database = DefaultWorkspace().OpenDatabase(appDir + "QV.mdb");
    OddsBook book{appDir, raceKey, ReadRace(database, raceKey), ReadRunners(database, raceKey)};
    for (const Pool pool : pools) {
        // A pool without odds gets no entry in the book, not an empty one.
        if (auto odds = ReadOdds(database, raceKey, FactsOf(pool)); !odds.isEmpty())
            book.odds[pool] = std::move(odds);
    }
    return book;
}

} // namespace qv
