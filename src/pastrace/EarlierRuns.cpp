/*
 * Finds the runner by race and horse number, then follows its five result keys into 前走データ; a key
 * without a row leaves its slot empty, so later runs do not move up.
 */
#include "pastrace/EarlierRuns.h"

#include "db/mdlKTAccess.h"

namespace qv {

std::optional<EarlierRuns> ReadEarlierRuns(const Database& database, const RaceKey& key, const QString& horseNumber)
{
    const Recordset runner = TBOpn(
        database,
        {"SELECT 馬名,前走１競走成績キー,前走２競走成績キー,前走３競走成績キー,前走４競走成績キー,前走５競走成績キー "
         "FROM T競走馬データ WHERE レースキー = ? AND 馬番 = ?",
         {key, horseNumber}});
    if (runner.Eof())
        return std::nullopt;

    EarlierRuns horse{runner["馬名"].Text()};
    for (int i = 0; i < kEarlierRuns; ++i) {
        // Column 0 is the name, so run 0 takes its key from column 1.
        const Recordset run = TBOpn(database, {"SELECT * FROM 前走データ WHERE 競走成績キー = ?", {runner[i + 1]}});
        if (!run.Eof())
            TBTak(horse.datKako[i], run);
    }
    return horse;
}

} // namespace qv
