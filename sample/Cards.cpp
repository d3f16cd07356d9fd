/*
 * Turns one race with its runners into database rows: one for the race, and for each runner an
 * entry, a training and a race-day row. The rows of a runner find each other by race key and horse
 * number. One generator, seeded from the race key, passes through the ratings and the row
 * functions in a fixed order, so an added or moved draw changes the values after it. A horse's
 * lasting traits have a generator of their own.
 */
#include "Ratings.h"

#include <span>

namespace qv::sample {
namespace {

// In units of 10,000 yen, by Level.
constexpr int kFirstPrize[] = {0, 700, 500, 750, 1500, 1800, 3800};
constexpr int kClassMoney[] = {0, 0, 0, 400, 900, 1500, 2400};
// For places 1 to 5; later places earn nothing.
constexpr int kPrizePercent[] = {100, 40, 25, 15, 10};

constexpr const char* kStables[] = {"美浦", "栗東", "地方"};
constexpr const char* kTrainingComments[] = {
    "終い重点に鋭く伸びた", "併せて先着、動き軽快", "馬なりで好時計",     "一杯に追われて平凡",
    "乗り込み量は十分",     "ひと追いごとに良化",   "まだ少し重さが残る", "折り合いに進境",
};

Row ProgrammeRow(const Race& race, Random& random)
{
    // The elements of a braced list are evaluated from left to right, so the order of the rows is
    // also the order of the draws. The column 内外 is 2 for turf distances that divide by 400, such
    // as 1600, and 1 for 1800.
    return {
        {"レースキー", race.key},
        {"年月日", DateKey(race.date)},
        {"発走時間", TimeKey(race.start)},
        {"開催区分", Code(race.region)},
        {"レース名", race.name},
        {"回数", race.grade > 0 ? QString("第%1回").arg(random.Between(10, 70)) : ""},
        {"グレード", race.grade > 0 ? Code(race.grade) : ""},
        {"種別", Code(AgeClass(race))},
        {"条件", Code(race.level)},
        {"記号A", Code(race.grade > 0 ? 2 : 1)},
        {"記号B", "0"},
        {"記号C", Code(race.level == Debut ? 0 : random.Between(0, 2))},
        {"重量", Code(WeightRule(race))},
        {"芝ダ障害コード", SurfaceCode(race)},
        {"右左", Code(race.LeftHanded() ? 2 : 1)},
        {"内外", Code(!race.dirt && race.distance % 400 == 0 ? 2 : 1)},
        {"距離", race.distance},
        {"頭数", race.fieldSize},
    };
}

std::span<const Runner* const> EarlierRuns(const Runner& runner)
{
    // Cuts off this run and what follows it, so that the card of an old race knows nothing of
    // later ones. `earlierRuns` must not exceed the number of runs.
    return std::span(runner.horse->runs).first(runner.earlierRuns);
}

// In units of 10,000 yen. A horse whose first run was in a class worth 400 starts with 800; a
// second place where the first prize is 750 adds 300 and makes it 1,100. Fractions are dropped: a
// third place there adds 187.
int Earnings(const Runner& runner)
{
    // A horse that joins above the maiden level has earned its place there.
    int sum = 2 * kClassMoney[(runner.earlierRuns > 0 ? runner.horse->runs[0] : &runner)->race->level];
    for (const Runner* run : EarlierRuns(runner))
        if (run->place <= std::ssize(kPrizePercent))
            sum += kFirstPrize[run->race->level] * kPrizePercent[run->place - 1] / 100;
    return sum;
}

/// 1 for the first time, 2 again after a run without, 3 as last time.
Value BlinkersCode(const Runner& runner)
{
    const bool before = std::ranges::any_of(EarlierRuns(runner), &Runner::blinkers);
    // The code is worked out even when If then returns NULL, so `before` must be tested first: it
    // keeps a horse without earlier runs away from Earlier(1).
    return If(runner.blinkers, Code(!before ? 1 : runner.Earlier(1)->blinkers ? 3 : 2));
}

// Shows what is known before race day, hence the booked `jockey`; RaceDayRow uses `rider`, who may
// be another.
Row EntryRow(const Runner& runner)
{
    const Horse& horse = *runner.horse;
    const Race& race = *runner.race;
    const Runner* last = runner.Earlier(1);
    // The rotation counts the free weeks between two runs. The added day makes Sunday to Saturday
    // a full week: 6 days give 7 / 7 - 1 = 0, and 14 days give 15 / 7 - 1 = 1. For a first run,
    // `last` is null and these cells are NULL.
    Row row{
        {"レースキー", race.key},
        {"馬番", Code(runner.number, 2)},
        {"枠番", runner.bracket},
        {"血統登録番号", horse.id},
        {"競走成績キー", ResultKey(runner)},
        {"馬名", horse.name},
        {"騎手コード", runner.jockey->code},
        {"騎手名", runner.jockey->name},
        {"負担重量", Carried(runner, *runner.jockey)},
        {"見習い区分", Code(Allowance(runner, *runner.jockey))},
        {"ブリンカー", BlinkersCode(runner)},
        {"調教師コード", horse.trainer->code},
        {"調教師名", horse.trainer->name},
        {"調教師所属", kStables[horse.trainer->region - 1]},
        {"馬主名", OwnerName(horse.owner)},
        {"馬主会コード", Code(horse.owner % 11, 2)},
        {"輸送区分", Code(race.course <= 2                       ? 1
                          : horse.trainer->region == race.region ? 2
                                                                 : 3)},
        {"獲得賞金", Earnings(runner)},
        {"収得賞金", kClassMoney[race.level]},
        {"クラスコード", ClassCode(race)},
        {"枠確馬体重", runner.weight},
        {"枠確増減", WeightChange(runner)},
        {"脚質", Code(horse.style)},
        {"ローテーション", last ? Value((last->race->date.daysTo(race.date) + 1) / 7 - 1) : Value()},
        {"前走馬体コード", last ? Value(Code(last->body)) : Value()},
        {"前走気配コード", last ? Value(Code(last->mood)) : Value()},
    };
    // Five cells in any case; those beyond the horse's first run are NULL.
    for (int back = 1; back <= 5; ++back)
        row.push_back(
            {"前走＃競走成績キー", runner.Earlier(back) ? Value(ResultKey(*runner.Earlier(back))) : Value(), back});
    return row;
}

/// What stays the same from race to race.
Row TraitsRow(const Horse& horse)
{
    // Seeded by the horse alone, so each of its cards shows the same traits and the draws of the
    // race are not disturbed.
    Random random("traits" + horse.id);
    // Draws one digit for each character, from 1 up to that character: "22333" may give 12313.
    const auto digits = [&](std::string_view highest) {
        QString text;
        for (const char digit : highest)
            text += QChar(random.Between('1', digit));
        return text;
    };
    Row row{
        {"距離適性", random.Code(5)},
        {"重適性コード", random.Code(3)},
        {"芝適性コード", Code(horse.dirt ? 3 : random.Between(1, 2))},
        {"ダ適性コード", Code(horse.dirt ? random.Between(1, 2) : 3)},
        {"蹄コード", random.Code(6, 2)},
        {"走法", digits("22333")},
        {"体型", digits("333333333333333323")},
    };
    const int build = random.Between(0, 3);
    const int habit = random.Between(0, 15);
    // Fills one to three build codes and none to three remarks, without repeats in either group.
    // With build 2 and habit 7 the build codes are 020, 017 and NULL, the remarks 013, 002 and
    // NULL.
    for (int i = 1; i <= 3; ++i) {
        row.push_back({"体型総合＃", If(i <= 1 + habit % 3, Code(17 + (build + i) % 4, 3)), i});
        row.push_back({"馬特記＃", If(i <= build, Code(1 + (habit + 5 * i) % 16, 3)), i});
    }
    return row;
}

// The course flags follow from `courses`: 1 sets only 坂 of the first two, 2 only Ｗ, 3 both. ダ and
// 芝 are drawn only when the flat was used, so the number of draws differs between runners.
Row TrainingRow(const Runner& runner, Random& random)
{
    const int courses = random.Between(1, 3); // the slope, the flat, or both
    const auto used = [](bool yes) { return yes ? "01" : "00"; };
    return {
        {"競走成績キー", ResultKey(runner)},
        {"レースキー", runner.race->key},
        {"馬番", Code(runner.number, 2)},
        {"調教タイプ", Code(random.Chance(0.5) ? courses : random.Between(5, 8), 2)},
        {"調教コース種別", Code(courses)},
        {"坂", used(courses != 2)},
        {"Ｗ", used(courses != 1)},
        {"ダ", used(courses != 1 && random.Chance(0.3))},
        {"芝", used(courses != 1 && random.Chance(0.2))},
        {"プ", used(random.Chance(0.15))},
        {"障", used(random.Chance(0.03))},
        {"調教距離", random.Code(4)},
        {"調教重点", random.Code(4)},
        {"追切指数", qRound(random.Around(runner.idm + 5, 7))},
        {"仕上指数", qRound(random.Around(runner.idm + 5, 6))},
        {"調教量評価", QString(QChar('A' + random.Between(0, 3)))},
        {"仕上指数変化", random.Code(4)},
        {"調教コメント", random.Pick(kTrainingComments)},
        {"コメント年月日", DateKey(runner.race->date.addDays(-3))},
        {"調教評価", random.Code(3)},
    };
}

// A scratched runner keeps its row, with flag 1 and with NULL for rank, weight and weight change.
Row RaceDayRow(const Runner& runner, Random& random)
{
    const bool runs = !runner.scratched;
    // A first run in blinkers counts as a change too.
    const bool newBlinkers = runner.blinkers && !(runner.Earlier(1) && runner.Earlier(1)->blinkers);
    return {
        {"レースキー", runner.race->key},
        {"馬番", Code(runner.number, 2)},
        {"取消フラグ", Code(runs ? 0 : 1)},
        {"天候", Code(runner.race->weather)},
        {"馬場状態", Code(runner.race->going)},
        {"単勝オッズ", runner.odds.win},
        {"複勝オッズ", runner.odds.place},
        {"人気", If(runs, Rank(runner, &Runner::chance))},
        {"直前馬具変更情報", Code(newBlinkers           ? 2
                                  : random.Chance(0.12) ? 1
                                                        : 0)},
        {"脚元情報", Code(random.Chance(0.18) ? random.Between(1, 3) : 0)},
        {"馬体重", If(runs, runner.weight)},
        {"増減", If(runs, WeightChange(runner))},
        {"騎手コード２", runner.rider->code},
        {"騎手名２", runner.rider->name},
        {"負担重量２", Carried(runner, *runner.rider)},
        {"見習区分２", Code(Allowance(runner, *runner.rider))},
    };
}

} // namespace

void WriteCard(Tables& tables, const QString& family, const Race& race)
{
    // The prefix sets these draws apart from those that Scheduled makes with the bare key.
    Random random("card" + race.key);
    const Ratings ratings(race, random);
    tables.Insert(family + "番組データ", ProgrammeRow(race, random));
    for (const Runner& runner : race.runners) {
        // C++ may evaluate the operands of + in any order. That does no harm while only one of
        // them draws from `random`.
        tables.Insert(family + "競走馬データ",
                      EntryRow(runner) + TraitsRow(*runner.horse) + ratings.DayBefore(runner, random));
        tables.Insert(family + "調教分析データ", TrainingRow(runner, random));
        tables.Insert(family + "直前情報データ", RaceDayRow(runner, random) + ratings.RaceDay(runner));
    }
}

} // namespace qv::sample
