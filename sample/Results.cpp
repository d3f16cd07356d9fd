/*
 * Writes the results of one finished race: a main row and an extended row for each finisher, then
 * one row of payouts. Times, places, odds and performances are taken from the race, while furlong
 * times, corner positions, allowances and notes are made up to agree with them. The draws come
 * from one Random seeded by the race key and are taken in finishing order, so an added draw
 * changes what follows it in that race.
 */
#include "Fields.h"
#include "Random.h"
#include "Tables.h"

#include <numeric>

namespace qv::sample {
namespace {

constexpr int kFurlong = 200;
// 18 furlongs of 200 metres make 3600 metres; this fixes how many furlong columns each runner
// gets.
constexpr int kMostFurlongs = 18;

constexpr const char* kPaddockComments[] = {
    "踏み込み深く、毛づやも良い", "落ち着いて周回できていた", "やや太め、腹回りに余裕", "発汗が目立ち、気負い気味",
    "張りが戻り、好仕上がり",     "歩様に硬さが見られた",     "外めをきびきびと歩く",
};
constexpr const char* kTackComments[] = {"前走と同じ装備", "メンコはゲート裏で外す", "ハミを替えて操縦性が向上",
                                         "返し馬から舌を縛る"};
constexpr const char* kLegComments[] = {"四肢ともすっきり", "前脚を保護して出走", "蹄の状態は前走並み",
                                        "球節に軽いむくみ"};
constexpr const char* kWinnersComments[] = {"直線で抜け出し完勝", "手応え十分に押し切った", "ゴール前で競り勝つ"};
constexpr const char* kPlacedComments[] = {"しぶとく脚を使った", "あと一歩届かず", "内で待たされた分の差",
                                           "力は出し切った"};
constexpr const char* kBeatenComments[] = {"勝負どころで手応え一杯", "終始外を回らされた", "流れに乗れないまま",
                                           "直線で伸びを欠く"};

/// The runner's time split into furlongs: a standing start, then as fast as its style and the pace allow.
std::vector<int> FurlongTimes(const Runner& runner)
{
    const Race& race = *runner.race;
    const int count = race.distance / kFurlong;
    // The lower this is, the faster the start and the slower the finish. On turf at an even pace,
    // a leader has 1 - 3 = -2 and a horse from behind 4 - 3 = 1; a fast pace takes off 2 more,
    // dirt 3 more.
    const int early = runner.horse->style - 3 - 2 * race.pace - (race.dirt ? 3 : 0);
    std::vector<int> times(count);
    // At first the entries hold only deviations from an even speed, in tenths of a second. The
    // race must have at least three furlongs for the indices to be valid.
    times[0] = 8;
    times[1] = early - 8;
    times[2] = early - 2;
    times[count - 3] = -early;
    times[count - 2] = -early - 3;
    // Dividing what is left by the furlongs still to come puts the rounding into the later ones
    // and makes the sum exactly the runner's time. A leader's 950 over 1600 metres on turf at an
    // even pace becomes 127, 109, 115, 119, 119, 122, 119, 120.
    int left = runner.time - std::reduce(times.begin(), times.end());
    for (int i = 0; i < count; ++i) {
        const int share = left / (count - i);
        times[i] += share;
        left -= share;
    }
    return times;
}

int FirstThree(const Runner& runner)
{
    const auto times = FurlongTimes(runner);
    return std::reduce(times.begin(), times.begin() + 3);
}

int LastThree(const Runner& runner)
{
    const auto times = FurlongTimes(runner);
    return std::reduce(times.end() - 3, times.end());
}

QString PaceLetter(int pace)
{
    return pace < 0 ? "S" : pace > 0 ? "H" : "M";
}

// Compares the first number of the combination alone, so it suits Win and Place but no pool with
// several horses. The value stays empty if the runner pays nothing.
Value PaidOn(const Runner& runner, Pool pool)
{
    for (const Payout& payout : runner.race->payouts[pool])
        if (payout.combination[0] == runner.number)
            return payout.yen;
    return {};
}

Row RaceRow(const Race& race)
{
    // AgeClass must return 1 to 4 to stay inside this list.
    static constexpr const char* kAgeClasses[] = {"２歳", "３歳", "３歳以上", "４歳以上"};
    return {
        {"レースキー", race.key},
        {"年月日", DateKey(race.date)},
        {"場", Code(race.course, 2)},
        {"回", race.meeting},
        {"日", race.day},
        {"R", race.number},
        {"レース名", race.name},
        {"頭数", race.fieldSize},
        {"距離", race.distance},
        {"芝ダ障害コード", SurfaceCode(race)},
        {"馬場状態", Code(race.going)},
        {"条件", Code(race.level)},
        {"競走種別", kAgeClasses[AgeClass(race) - 1]},
        {"競走記号", race.grade > 0 ? "(国際)" : "(混合)"},
        {"重量", Code(WeightRule(race))},
        {"クラスコード", ClassCode(race)},
        {"レースペース", PaceLetter(race.pace)},
        {"レースＰ指数", 6.5 * race.pace - 4},
    };
}

/// `rival` is the winner, or for the winner the runner-up.
Row FinishRow(const Runner& runner, const Runner& rival)
{
    // The time is written as minutes, seconds and tenths in a row: 950 tenths give 1 * 1000 + 350
    // = 1350, that is 1:35.0. The winner's gap is zero or negative because it is measured against
    // the runner-up.
    return {
        {"競走成績キー", ResultKey(runner)},
        {"馬番", Code(runner.number, 2)},
        {"血統登録番号", runner.horse->id},
        {"馬名", runner.horse->name},
        {"着順", runner.place},
        {"タイム", Code(runner.time / 600 * 1000 + runner.time % 600, 4)},
        {"騎手名", runner.rider->name},
        {"斤量", Carried(runner, *runner.rider)},
        {"調教師名", runner.horse->trainer->name},
        {"馬体重", runner.weight},
        {"増減", WeightChange(runner)},
        {"確定単勝オッズ", runner.odds.win},
        {"確定単勝人気順位", Rank(runner, &Runner::chance)},
        {"確定複勝オッズ", runner.odds.place},
        {"10時単勝オッズ", Tenths((runner.odds.win + runner.baseOdds.win) / 2)},
        {"10時複勝オッズ", Tenths((runner.odds.place + runner.baseOdds.place) / 2)},
        {"単勝", PaidOn(runner, Win)},
        {"複勝", PaidOn(runner, Place)},
        {"馬体コード", Code(runner.body)},
        {"気配コード", Code(runner.mood)},
        {"1(2)着馬名", rival.horse->name},
        {"1(2)着タイム差", runner.time - rival.time},
    };
}

/// ＩＤＭ is the bare points plus the allowances.
Row FiguresRow(const Runner& runner, Random& random)
{
    // Zero in most cases, otherwise 1 or 2. The local `pace` below is such an allowance and not
    // the pace of the race.
    const auto seldom = [&](double chance) { return random.Chance(chance) ? random.Between(1, 2) : 0; };
    const int slowStart = seldom(0.15);
    const int position = seldom(0.15);
    const int pace = seldom(0.2);
    const int raceLevel = seldom(0.1);
    const int hampered[] = {seldom(0.06), seldom(0.06), seldom(0.1)};
    const int allHampered = hampered[0] + hampered[1] + hampered[2];
    // 素点 is reckoned back from this rounded figure, so the columns add up exactly: 52 with a slow
    // start of 2 and a pace allowance of 1 leaves 49.
    const int idm = qRound(runner.performance);
    // From 2 for a leader to -1 for a horse from behind. Halved as an integer it is 1 for the
    // leader and 0 for the others, so 馬ペース departs from the race's pace for leaders alone.
    const int forward = 3 - runner.horse->style;
    // 上昇度コード is 3 when the horse runs to its ＩＤＭ of the day before; 12 points better gives 3 - 2 =
    // 1, and the clamp holds it within 1 to 5.
    return {
        {"ＩＤＭ", idm},
        {"素点", idm - slowStart - position - pace - raceLevel - allHampered},
        {"馬場差", (runner.race->going - 1) * (runner.race->dirt ? -4 : 8) - 10},
        {"ペース", If(pace > 0, pace)},
        {"出遅", If(slowStart > 0, slowStart)},
        {"位置取", If(position > 0, position)},
        {"不利", If(allHampered > 0, allHampered)},
        {"前不利", If(hampered[0] > 0, hampered[0])},
        {"中不利", If(hampered[1] > 0, hampered[1])},
        {"後不利", If(hampered[2] > 0, hampered[2])},
        {"レース", If(raceLevel > 0, raceLevel)},
        {"コース取り", random.Between(1, 5)},
        {"上昇度コード", Code(std::clamp(3 - qRound((runner.performance - runner.idm) / 6), 1, 5))},
        {"馬ペース", PaceLetter(runner.race->pace + forward / 2)},
        {"テン指数", Tenths(random.Around(5 * (runner.race->pace + forward) - 8, 2))},
        {"上がり指数", Tenths(random.Around(-4 * (runner.race->pace + forward) - runner.place, 2))},
        {"ペース指数", Tenths(random.Around(6 * runner.race->pace + 3 * forward - 10, 2))},
    };
}

/// From the order that the running styles give towards the finishing order.
Row ProgressRow(const Runner& runner, const Index& firstThree, const Index& lastThree)
{
    // The time at which the runner had three furlongs left to go.
    const int toLastThree = runner.time - qRound(lastThree(runner));
    int firstGap = 0;
    int lastGap = 0;
    for (const Runner& other : runner.race->runners) {
        if (!other.scratched) {
            // The greatest lead that another runner has over this one is its gap to the front. The
            // runner meets itself in the loop too, so the front-runner gets 0.
            firstGap = std::max(firstGap, qRound(firstThree(runner) - firstThree(other)));
            lastGap = std::max(lastGap, toLastThree - (other.time - qRound(lastThree(other))));
        }
    }
    Row row{{"前３Ｆ", firstThree(runner)},
            {"後３Ｆ", lastThree(runner)},
            {"前３Ｆ先頭差", firstGap},
            {"後３Ｆ先頭差", lastGap}};
    for (int corner = 1; corner <= 4; ++corner) {
        // Style outweighs the final place at first and yields to it corner by corner. A leader who
        // finishes fifth has -17 at corner 1 against -25 for a style 2 winner, but -32 against -28
        // at corner 4. The value -999 lies far below those of actual starters.
        const auto lead = [&](const Runner& r) { return r.scratched ? -999 : -12 * r.horse->style - corner * r.place; };
        // Races under 1600 metres get 0 for the first two corners.
        row.push_back({"コーナー順位#", corner <= 2 && runner.race->distance < 1600 ? 0 : Rank(runner, lead), corner});
    }
    return row;
}

/// `columns` numbered codes, of which the first `filled` hold different codes from 1 to `codes`.
void AddCodes(Row& row, std::string_view column, int columns, int filled, int codes, Random& random)
{
    // Steps of 5 repeat no code as long as `codes` shares no factor with 5 and `filled` does not
    // exceed it; both hold for the 16 and 6 used below. With 6 codes and a `first` of 3 the
    // sequence is 3, 2, 1, 6.
    const int first = random.Between(0, codes - 1);
    for (int i = 1; i <= columns; ++i)
        row.push_back({column, i <= filled ? Value(Code(1 + (first + 5 * i) % codes, 3)) : Value(), i});
}

Row NotesRow(const Runner& runner, Random& random)
{
    Row row{
        {"競走成績キー", ResultKey(runner)},
        {"ハミ", random.Chance(0.7) ? "007" : "008"},
        {"バンテージ", random.Chance(0.3) ? "009" : "000"},
        {"蹄鉄", random.Chance(0.9) ? "010" : "011"},
        {"蹄状態", random.Chance(0.9) ? "012" : "013"},
        {"ソエ", random.Chance(0.1) ? "014" : "000"},
        {"骨瘤", random.Chance(0.1) ? "015" : "000"},
        {"パドックコメント", random.Pick(kPaddockComments)},
        {"馬具コメント", random.Pick(kTackComments)},
        {"脚元コメント", random.Pick(kLegComments)},
        {"レースコメント", runner.place == 1   ? random.Pick(kWinnersComments)
                           : runner.place <= 5 ? random.Pick(kPlacedComments)
                                               : random.Pick(kBeatenComments)},
    };
    AddCodes(row, "特記#", 6, random.Between(1, random.Chance(0.2) ? 6 : 3), 16, random);
    // Usually up to three pieces of tack, in one case out of five up to eight.
    const int tack = random.Between(1, random.Chance(0.2) ? 8 : 3);
    // Code 1 goes with blinkers, so other runners start at 2 to 4. The codes rise steadily and
    // cannot repeat; more than five pieces go up in single steps to fit below the limit of 10,
    // beyond which a column stays empty.
    for (int i = 1, code = runner.blinkers ? 1 : random.Between(2, 4); i <= 8;
         ++i, code += tack > 5 ? 1 : random.Between(1, 2))
        row.push_back({"馬具#", If(i <= tack && code <= 10, Code(code, 3)), i});
    for (const char* leg : {"脚元総合#", "脚元左前#", "脚元右前#", "脚元左後#", "脚元右後#"})
        AddCodes(row, leg, 4, random.Between(0, random.Chance(0.3) ? 4 : 1), 6, random);
    for (int corner = 1; corner <= 4; ++corner)
        row.push_back({"コーナー位置＃", random.Between(1, 5), corner});
    const auto times = FurlongTimes(runner);
    // A race of 1600 metres fills 8 columns and leaves 10 empty, so the rows have the same width
    // at any distance.
    for (int i = 1; i <= kMostFurlongs; ++i)
        row.push_back({"ハロンタイム##", i <= std::ssize(times) ? Value(times[i - 1]) : Value(), i});
    return row;
}

} // namespace

void WriteResult(Tables& tables, const QString& family, const Race& race)
{
    Random random("result" + race.key);
    const Row common = RaceRow(race);
    const Index firstThree(race, FirstThree);
    const Index lastThree(race, LastThree);
    // The winner is compared with order[1] and everyone else with order[0], so a race with a
    // finisher needs at least two.
    const auto order = Finishers(race);
    for (const Runner* runner : order) {
        tables.Insert(family + "成績データ", common + FinishRow(*runner, *order[runner == order[0] ? 1 : 0]) +
                                                 FiguresRow(*runner, random) +
                                                 ProgressRow(*runner, firstThree, lastThree));
        tables.Insert(family + "成績拡張データ", NotesRow(*runner, random));
    }
    tables.Insert(family + "払戻情報データ", PayoutRow(race));
}

} // namespace qv::sample
