/*
 * Invents the data service's opinions of a race's runners and lays them out as two partial rows,
 * one for the day before and one for race day. The constructor sets up an index for each opinion,
 * mostly a chance or skill blurred by random draws; the row methods then read values, marks and
 * ranks from these indices. The race-day row adds the betting and paddock indices to the overall
 * index of the day before.
 */
#include "Ratings.h"

namespace qv::sample {
namespace {

/// How many of `tipsters` give each of their five marks to the runner.
Row Tips(const std::array<std::string_view, 5>& columns, int tipsters, const Runner& runner, Random& random)
{
    // The count lies between half and one and a half times the expected share: 60 tipsters and a
    // chance of 0.2 give 6 to 18. The columns are drawn independently, so they need not add up to
    // `tipsters`.
    Row row;
    for (const std::string_view column : columns)
        row.push_back({column, qRound(tipsters * runner.baseChance * (0.5 + random.Unit()))});
    return row;
}

/// One of five grades, the better the higher the runner stands in the index.
QString Grade(const Runner& runner, const Index& index)
{
    // Integer division cuts the ranks into five bands. In a field of 16, ranks 1 to 4 give 1, rank
    // 5 gives 1 + 20 / 16 = 2 and rank 16 gives 1 + 75 / 16 = 5.
    return Code(1 + (Rank(runner, std::cref(index)) - 1) * 5 / runner.race->fieldSize);
}

} // namespace

// Members are initialised in the order of their declaration, and overall_ reads idm_, jockey_ and
// tips_, so these must stay declared before it. With skill 0.5 and a base chance of 0.1, the
// jockey index is 0.1 + 1.1 + 0.4 = 1.6. The betting index reaches its cap of 5 at a chance of
// about 0.42.
Ratings::Ratings(const Race& race, Random& random)
    : idm_(race, &Runner::idm),
      jockey_(race, [&](const Runner& r) { return 0.1 + 2.2 * r.jockey->skill + 4 * r.baseChance; }),
      tips_(race, [&](const Runner& r) { return std::min(6.0, random.Around(14 * r.baseChance - 0.3, 0.4)); }),
      overall_(race, [&](const Runner& r) { return idm_(r) + jockey_(r) + tips_(r); }),
      training_(race, [&](const Runner& r) { return random.Around(8 + 30 * r.baseChance, 2.6); }),
      stable_(race, [&](const Runner& r) { return random.Around(8 + 12 * r.horse->trainer->skill, 2.6); }),
      upset_(race, [&](const Runner&) { return random.Between(60, 160); }),
      longShot_(race, [&](const Runner& r) { return random.Between(20, r.baseOdds.win > 15 ? 90 : 45); }),
      money_(race, [&](const Runner& r) { return std::min(5.0, 12 * r.chance); }),
      paddock_(race, [&](const Runner& r) { return r.scratched ? 0 : 0.5 + 3 * random.Unit() + 3 * r.chance; })
{
}

Row Ratings::DayBefore(const Runner& runner, Random& random) const
{
    const int popularity = Rank(runner, &Runner::baseChance);
    // The halves pass through Tenths before they are added, so that CID素点 agrees with the two
    // columns it sums.
    const double trainingPoints = Tenths(training_(runner) / 2);
    const double stablePoints = Tenths(stable_(runner) / 2);
    // 上昇度 is 3 in about 68 of 100 cases: 60 directly, and a fifth of the other 40. The rates of
    // return run from 55 to 115 and those of firsts and seconds from 18 to 53, as skill goes from
    // 0 to 1.
    return Row{
               {"基準オッズ", runner.baseOdds.win},
               {"基準人気順位", popularity},
               {"基準複勝オッズ", runner.baseOdds.place},
               {"基準複勝人気順位", popularity},
               {"人気指数", qRound(1000 * runner.baseChance)},
               {"ＩＤＭ印", idm_.Mark(runner)},
               {"ＩＤＭ", idm_(runner)},
               {"騎手印", jockey_.Mark(runner)},
               {"騎手指数", jockey_(runner)},
               {"情報印", tips_.Mark(runner)},
               {"情報指数", tips_(runner)},
               {"総合印", overall_.Mark(runner, 6)},
               {"総合指数", overall_(runner)},
               {"調教印", training_.Mark(runner)},
               {"調教指数", training_(runner)},
               {"厩舎印", stable_.Mark(runner)},
               {"厩舎指数", stable_(runner)},
               {"激走印", upset_.Mark(runner, 1)},
               {"激走指数", upset_(runner)},
               {"万券印", longShot_.Mark(runner, 3)},
               {"万券指数", longShot_(runner)},
               {"騎手期待連対率", Tenths(std::min(80.0, 150 * runner.baseChance + 4 * runner.jockey->skill))},
               {"調教矢印コード", Grade(runner, training_)},
               {"厩舎評価コード", Grade(runner, stable_)},
               {"上昇度", random.Chance(0.6) ? Code(3) : random.Code(5)},
               {"CID調教素点", trainingPoints},
               {"CID厩舎素点", stablePoints},
               {"CID素点", Tenths(trainingPoints + stablePoints)},
               {"CID", Tenths(random.Around(trainingPoints + stablePoints, 2))},
               {"LS指数", Tenths(random.Around(runner.idm / 2, 4))},
               {"LS評価", QString(QChar('A' + random.Between(0, 3)))},
               {"EM", Tenths(random.Around(0, 5))},
               {"騎手ＢＢ印", jockey_.Mark(runner, 4)},
               {"騎手ＢＢ◎単勝回収率", qRound(55 + 60 * runner.jockey->skill)},
               {"騎手ＢＢ◎連対率", qRound(18 + 35 * runner.jockey->skill)},
               {"厩舎ＢＢ印", stable_.Mark(runner, 4)},
               {"厩舎ＢＢ◎単勝回収率", qRound(55 + 60 * runner.horse->trainer->skill)},
               {"厩舎ＢＢ◎連対率", qRound(18 + 35 * runner.horse->trainer->skill)},
           } +
           Tips({"特定情報◎", "特定情報○", "特定情報▲", "特定情報△", "特定情報×"}, 12, runner, random) +
           Tips({"総合情報◎", "総合情報○", "総合情報▲", "総合情報△", "総合情報×"}, 60, runner, random);
}

Row Ratings::RaceDay(const Runner& runner) const
{
    // A scratched horse has no race-day figures, so its three indices go through If.
    const bool runs = !runner.scratched;
    return {
        {"直前オッズ印", money_.Mark(runner)},
        {"直前オッズ指数", If(runs, money_(runner))},
        {"直前パドック印", paddock_.Mark(runner)},
        {"直前パドック指数", If(runs, paddock_(runner))},
        {"直前総合指数", If(runs, Tenths(overall_(runner) + money_(runner) + paddock_(runner)))},
    };
}

} // namespace qv::sample
