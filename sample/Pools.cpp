/*
 * Writes the odds tables of a race and puts together its row of payouts, both steered by one table
 * that describes the columns of each pool. Win and place odds go out by runner, from the values
 * stored there; the other pools go out by combination, with odds worked out by Market from the
 * runners' chances. Each kind of odds is written twice, as base odds and as current odds.
 */
#include "Fields.h"
#include "Market.h"
#include "Tables.h"

namespace qv::sample {
namespace {

// The pool member picks the payouts, so the order of the rows in kPools need not follow the enum.
// A pool without `table` takes part in the payouts but not in WriteCombinations, which needs
// `table`, `base` and `odds` to be set.
struct PoolColumns {
    Pool pool;
    int numbers; ///< In a combination.
    int entries; ///< In a payout row.
    const char* combination;
    const char* payout;
    const char* table = nullptr; ///< 単勝 and 複勝 share a table of another shape.
    const char* base = nullptr;
    const char* odds = nullptr;
    const char* upperOdds = nullptr;

    // Brackets take one digit and horse numbers two: 3 and 5 become 35 as brackets, 3 and 12
    // become 0312 as horses.
    int Digits() const { return pool == BracketQuinella ? 1 : 2; }
};

constexpr PoolColumns kPools[] = {
    {Win, 1, 2, "単勝馬番＃", "単勝払戻＃"},
    {Place, 1, 4, "複勝馬番＃", "複勝払戻＃"},
    {BracketQuinella, 2, 2, "枠連組合せ＃", "枠連払戻＃", "枠連", "枠連基準", "枠連オッズ"},
    {Quinella, 2, 2, "馬連組合せ＃", "馬連払戻＃", "馬連", "馬連基準", "馬連オッズ"},
    {Wide, 2, 5, "ワイド組合せ＃", "ワイド払戻＃", "ワイド", "ワイド基準", "ワイドオッズ下", "ワイドオッズ上"},
    {Exacta, 2, 2, "馬単組合せ＃", "馬単払戻＃", "馬単", "馬単基準", "馬単オッズ"},
    {Trio, 3, 2, "３連複組合せ＃", "３連複払戻＃", "３連複", "３連複基準", "３連複オッズ"},
    {Trifecta, 3, 2, "３連単組合せ＃", "３連単払戻＃", "３連単", "３連単基準", "３連単オッズ"},
};

void WriteWinAndPlace(Tables& tables, const Runner& runner)
{
    const Row key{{"レースキー", runner.race->key}, {"馬番1", Code(runner.number, 2)}};
    tables.Insert("T基準オッズ単複", key + Row{{"単勝基準", runner.baseOdds.win}, {"複勝基準", runner.baseOdds.place}});
    tables.Insert("Tオッズ単複", key + Row{
                                           {"単勝オッズ", runner.odds.win},
                                           {"単勝人気", If(!runner.scratched, Rank(runner, &Runner::chance))},
                                           {"複勝オッズ下", runner.odds.place},
                                           {"複勝オッズ上", UpperOdds(runner.odds.place)},
                                           {"取得時間", runner.race->finished ? "確定" : "1225"},
                                       });
}

void WriteCombinations(Tables& tables, const Race& race, const PoolColumns& columns)
{
    // The two markets differ in the chances they start from: those of the day before and those of
    // the day itself.
    const Market base(race, columns.pool, &Runner::baseChance);
    const Market current(race, columns.pool, &Runner::chance);
    const QString baseTable = QString("T基準オッズ") + columns.table;
    const QString table = QString("Tオッズ") + columns.table;
    for (const Combination& combination : Combinations(race, columns.pool)) {
        Row row{{"レースキー", race.key}};
        for (int i = 1; i <= columns.numbers; ++i)
            row.push_back(
                {columns.pool == BracketQuinella ? "枠番#" : "馬番#", Code(combination[i - 1], columns.Digits()), i});
        // The base odds go onto a copy, since `row` still has to carry the bare key into the
        // current table.
        tables.Insert(baseTable, row + Row{{columns.base, base.OddsOf(combination)}});

        row.push_back({columns.odds, current.OddsOf(combination)});
        if (columns.upperOdds)
            row.push_back({columns.upperOdds, UpperOdds(current.OddsOf(combination))});
        tables.Insert(table, std::move(row));
    }
}

} // namespace

void WriteOdds(Tables& tables, const Race& race)
{
    for (const Runner& runner : race.runners)
        WriteWinAndPlace(tables, runner);
    for (const PoolColumns& columns : kPools)
        if (columns.table)
            WriteCombinations(tables, race, columns);
}

Row PayoutRow(const Race& race)
{
    Row row{{"レースキー", race.key}};
    for (const PoolColumns& columns : kPools) {
        // A copy, so that it can be brought to the fixed number of entries. Missing ones become
        // zeros and surplus ones are dropped, so the row has 21 pairs of columns whatever the
        // result.
        auto payouts = race.payouts[columns.pool];
        payouts.resize(columns.entries);
        // The entry number rises in the second push, so a combination and its yen share one
        // number.
        for (int entry = 1; const Payout& payout : payouts) {
            QString combination;
            for (int i = 0; i < columns.numbers; ++i)
                combination += Code(payout.combination[i], columns.Digits());
            row.push_back({columns.combination, combination, entry});
            row.push_back({columns.payout, payout.yen, entry++});
        }
    }
    return row;
}

} // namespace qv::sample
