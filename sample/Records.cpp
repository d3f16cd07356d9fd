/*
 * Writes, for each runner from `firstDay` on, how its horse, jockey, trainer and sires have fared
 * before. A single pass over the races collects the runs before that day under the address of each
 * subject, then counts them for the later races. The races must therefore be in order of date.
 * Runs from `firstDay` on are not collected, so all rows rest on the same history.
 */
#include "Fields.h"
#include "Tables.h"

#include <map>

namespace qv::sample {
namespace {

using Runs = std::vector<const Runner*>;
using Now = const Runner&;
using Then = const Runner&;

// The values index `subjects` in WriteRecords, so both must keep the same order.
enum Whose { OfHorse, OfJockey, OfTrainer };

bool SameSurface(Now now, Then then)
{
    return now.race->dirt == then.race->dirt;
}

bool SameTrip(Now now, Then then)
{
    return SameSurface(now, then) && now.race->distance == then.race->distance;
}

bool SameCourseAndTrip(Now now, Then then)
{
    return SameTrip(now, then) && now.race->course == then.race->course;
}

bool SameOwner(Now now, Then then)
{
    return now.horse->owner == then.horse->owner;
}

// A first run counts as fresh, as does one more than 30 days after the last; exactly 30 days does
// not.
bool Fresh(const Runner& runner)
{
    return !runner.Earlier(1) || runner.Earlier(1)->race->date.daysTo(runner.race->date) > 30;
}

// Each record counts those earlier runs of the horse, its jockey or its trainer that resemble today's in one way.
constexpr struct {
    const char* column;
    Whose whose;
    // A plain function pointer, so the lambdas in the table cannot capture anything. The three
    // records by going split the horse's runs without overlap, as do the three by pace, so either
    // set adds up to JRA成績. A condition that returns false yields a record of zeros.
    bool (*counts)(Now, Then);
} kRecords[] = {
    {"JRA成績", OfHorse, [](Now, Then) { return true; }},
    {"交流成績", OfHorse, [](Now, Then) { return false; }},
    {"他成績", OfHorse, [](Now, Then) { return false; }},
    {"芝ダ障害別成績", OfHorse, SameSurface},
    {"芝ダ障害別距離成績", OfHorse, SameTrip},
    {"トラック距離成績", OfHorse, SameCourseAndTrip},
    {"ローテ成績", OfHorse, [](Now now, Then then) { return Fresh(now) == Fresh(then); }},
    {"回り成績", OfHorse, [](Now now, Then then) { return now.race->LeftHanded() == then.race->LeftHanded(); }},
    {"騎手成績", OfHorse, [](Now now, Then then) { return now.jockey == then.rider; }},
    {"良成績", OfHorse, [](Now, Then then) { return then.race->going == 1; }},
    {"稍成績", OfHorse, [](Now, Then then) { return then.race->going == 2; }},
    {"重成績", OfHorse, [](Now, Then then) { return then.race->going > 2; }},
    {"Ｓペース成績", OfHorse, [](Now, Then then) { return then.race->pace < 0; }},
    {"Ｍペース成績", OfHorse, [](Now, Then then) { return then.race->pace == 0; }},
    {"Ｈペース成績", OfHorse, [](Now, Then then) { return then.race->pace > 0; }},
    {"季節成績", OfHorse, [](Now now, Then then) { return then.race->date.daysTo(now.race->date) < 60; }},
    {"枠成績", OfHorse, [](Now now, Then then) { return now.bracket == then.bracket; }},
    {"騎手距離成績", OfJockey, SameTrip},
    {"騎手トラック距離成績", OfJockey, SameCourseAndTrip},
    {"騎手調教師別成績", OfJockey, [](Now now, Then then) { return now.horse->trainer == then.horse->trainer; }},
    {"騎手馬主別成績", OfJockey, SameOwner},
    {"騎手ブリンカ成績", OfJockey, [](Now, Then then) { return then.blinkers; }},
    {"調教師馬主別成績", OfTrainer, SameOwner},
};

QString Record(const Runner& now, const Runs& runs, bool (*counts)(Now, Then))
{
    // Firsts, seconds, thirds and the rest. The place must be at least 1, which holds because
    // scratched runners are not collected. One win, two thirds and twelve others give "  1  0  2
    // 12".
    int places[4] = {};
    for (const Runner* then : runs)
        if (counts(now, *then))
            ++places[std::min(then->place, 4) - 1];
    return QString::asprintf("%3d%3d%3d%3d", places[0], places[1], places[2], places[3]);
}

/// The offspring's rates of firsts and seconds on turf and on dirt, and the mean distance of those races.
Row Offspring(const Runs& runs, const std::array<std::string_view, 3>& columns)
{
    // Indexed by the race's `dirt` flag: 0 is turf, 1 is dirt.
    int starts[2] = {};
    int topTwo[2] = {};
    int metres = 0;
    for (const Runner* run : runs) {
        ++starts[run->race->dirt];
        if (run->place <= 2) {
            ++topTwo[run->race->dirt];
            // Distances are summed over both surfaces, for firsts and seconds alone; top-two runs
            // over 1600, 1800 and 2000 metres give a mean of 1800.
            metres += run->race->distance;
        }
    }
    // Without any runs to divide by, the value stays empty, which keeps it apart from a true rate
    // of 0.
    const auto ratio = [](double sum, int count) { return count > 0 ? Value(qRound(sum / count)) : Value(); };
    return {
        {columns[0], ratio(100 * topTwo[0], starts[0])},
        {columns[1], ratio(100 * topTwo[1], starts[1])},
        {columns[2], ratio(metres, topTwo[0] + topTwo[1])},
    };
}

} // namespace

void WriteRecords(Tables& tables, const std::deque<Race>& races, QDate firstDay)
{
    // Horses, people and stallions can share one map because different living objects have
    // different addresses. A subject without history gets an empty list from the lookup, hence a
    // record of zeros.
    std::map<const void*, Runs> runsOf;
    for (const Race& race : races) {
        for (const Runner& runner : race.runners) {
            const Horse& horse = *runner.horse;
            if (race.date >= firstDay) {
                // The jockey announced the day before is looked up here, whereas past runs are
                // filed under the rider who actually rode.
                const void* subjects[] = {&horse, runner.jockey, horse.trainer};
                Row row{{"レースキー", race.key}, {"馬番", Code(runner.number, 2)}};
                for (const auto& record : kRecords)
                    row.push_back({record.column, Record(runner, runsOf[subjects[record.whose]], record.counts)});
                tables.Insert("T競走馬拡張データ",
                              row +
                                  Offspring(runsOf[horse.sire],
                                            {"父馬産駒芝連対率", "父馬産駒ダ連対率", "父馬産駒連対平均距離"}) +
                                  Offspring(runsOf[horse.damSire],
                                            {"母父馬産駒芝連対率", "母父馬産駒ダ連対率", "母父馬産駒連対平均距離"}));
            } else if (!runner.scratched) {
                const void* subjects[] = {&horse, runner.rider, horse.trainer, horse.sire, horse.damSire};
                for (const void* subject : subjects)
                    runsOf[subject].push_back(&runner);
            }
        }
    }
}

} // namespace qv::sample
