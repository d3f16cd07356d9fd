/*
 * Plays race weekends from the oldest to the latest, so that each race can draw on horses that ran
 * in earlier ones. Enter fills a field through NextHorse, which takes rested horses from
 * `resting_` or makes new ones; after the race SendHome files each horse under the level and
 * surface of its next start, or retires it. Races, runners and horses point at one another, so the
 * deques may only grow at the end, and a race's runners must stay put once it has been run.
 */
#include "Season.h"

#include "Calendar.h"
#include "Running.h"

namespace qv::sample {
namespace {

// Applies to an unfinished last day only: later races get their field and odds but no result.
constexpr int kLastRaceRunToday = 5;
constexpr int kOwners = 120;

/// Days by which a rest may be cut short to fill a field. Few horses come up to the lower
/// levels, which therefore keep more in reserve.
int SpareRest(Level level)
{
    // SendHome adds this same reserve to the rest, so even a rest cut short by all of it lasts at
    // least six days.
    return level <= OneWin ? 20 : 10;
}

/// Up to eight runners have a bracket each; further ones double up from the outside.
int BracketOf(int number, int fieldSize)
{
    // With 18 runners 18 / 8 is 2 and 18 % 8 is 2, so brackets 1 to 6 hold two runners and 7 and 8
    // hold three; number 13 falls in bracket 7.
    int bracket = 0;
    for (int last = 0; last < number;) {
        ++bracket;
        last += fieldSize <= 8 ? 1 : fieldSize / 8 + (bracket > 8 - fieldSize % 8 ? 1 : 0);
    }
    return bracket;
}

/// The jockeys who ride at the race's course that day.
std::vector<const Person*> JockeysAt(const Race& race)
{
    std::vector<const Person*> present;
    // Every third jockey rides in region 3 whatever the home region, and is absent there; the
    // others stay at home.
    for (int i = 0; i < std::ssize(Jockeys()); ++i) {
        const Person& jockey = Jockeys()[i];
        if ((i % 3 == 0 ? 3 : jockey.region) == race.region)
            present.push_back(&jockey);
    }
    return present;
}

} // namespace

Season::Season(QDate lastDay, int weeks, int firstHorse, bool unfinished)
    : random_(lastDay.toString(Qt::ISODate)), nextHorse_(firstHorse), settled_(lastDay.addDays(-7 * (weeks - 5)))
{
    // The settled period begins four weeks after the first weekend. Until then rests are not cut
    // short, and more new horses come in.
    for (int weeksAgo = weeks - 1; weeksAgo >= 0; --weeksAgo) {
        for (Race& scheduled : Weekend(lastDay.addDays(-7 * weeksAgo), weeksAgo % 4 != 3)) {
            // The race moves to its final place before Enter, because the runners keep its
            // address.
            Race& race = races_.emplace_back(std::move(scheduled));
            Enter(race);
            Parade(race, random_);
            // Horses in these races are not sent home: their run has not happened and must not
            // enter their record.
            if (unfinished && race.date == lastDay && race.number > kLastRaceRunToday)
                continue;
            Run(race, random_);
            for (const Runner& runner : race.runners)
                SendHome(runner);
        }
    }
}

Horse& Season::NewHorse(const Race& race)
{
    const int number = ++nextHorse_;
    // Up to Maiden a new horse is of the youngest crop; above it, it is older, as if it had won
    // before.
    const int birthYear = race.YoungestCrop() - (race.level > Maiden ? random_.Between(1, 4) : 0);
    // Braced initializers are evaluated in the order written, which fixes the order of the random
    // draws. An `id` for birth year 2021 and number 123 is 21000123.
    return horses_.emplace_back(Horse{
        .id = QString::asprintf("%02d%06d", birthYear % 100, number),
        .name = HorseName(number),
        .born = QDate(birthYear, 1, 20).addDays(random_.Between(0, 125)),
        .sex = random_.Chance(0.05) ? 3 : random_.Between(1, 2),
        .style = random_.Chance(0.1) ? 1 : random_.Between(2, 4),
        .owner = random_.Between(0, kOwners - 1),
        .firstWeight = 2 * qRound(random_.Around(235, 12)),
        .ability = random_.Around(24 + 7 * std::max(race.level, Maiden), 3.5),
        .dirt = race.dirt,
        .trainer = &random_.Pick(Trainers()),
        .sire = &random_.Pick(Sires()),
        .damSire = &random_.Pick(DamSires()),
    });
}

Horse& Season::NextHorse(const Race& race)
{
    // SendHome files nothing below Maiden, so races under that level find no resting horses and
    // get new ones throughout.
    auto& resting = resting_[{race.level, race.dirt}];
    const QDate fitBy = race.date.addDays(race.date >= settled_ ? SpareRest(race.level) : 0);
    while (!resting.empty() && resting.begin()->first <= fitBy) {
        // Extracting the horse keeps it from being entered twice. One too old for the race is
        // dropped here for good, and the next is tried.
        Horse& horse = *resting.extract(resting.begin()).mapped();
        const int yearsOlder = race.YoungestCrop() - horse.born.year();
        if (race.level == Maiden ? yearsOlder == 0 : yearsOlder <= 6)
            return horse;
    }
    return NewHorse(race);
}

void Season::Enter(Race& race)
{
    std::vector<Horse*> field;
    while (std::ssize(field) < race.fieldSize)
        field.push_back(&NextHorse(race));
    random_.Shuffle(field);
    auto jockeys = JockeysAt(race);
    random_.Shuffle(jockeys);

    for (int number = 1; Horse * horse : field) {
        // A horse tends to keep its jockey.
        const Runner* last = horse->runs.empty() ? nullptr : horse->runs.back();
        const auto free = jockeys.begin() + number - 1;
        // Jockeys before `free` are taken, so only the rest are searched. A horse without an
        // earlier run looks for null and takes the next in the shuffled order.
        if (const auto kept = std::find(free, jockeys.end(), last ? last->rider : nullptr); kept != jockeys.end())
            std::iter_swap(free, kept);
        race.runners.push_back({
            .horse = horse,
            .race = &race,
            .number = number,
            .bracket = BracketOf(number, race.fieldSize),
            .earlierRuns = static_cast<int>(horse->runs.size()),
            .jockey = *free,
            .blinkers = random_.Chance(last && last->blinkers ? 0.85 : 0.04),
            .rider = *free,
            .scratched = number == race.scratchedNumber,
        });
        ++number;
    }
    // The swaps leave the last jockey unused as long as there are more jockeys than runners. Only
    // `rider` changes; `jockey` still names the one first booked.
    if (race.newRiderNumber > 0)
        race.runners[race.newRiderNumber - 1].rider = jockeys.back();
}

void Season::SendHome(const Runner& runner)
{
    Horse& horse = *runner.horse;
    const Race& race = *runner.race;
    if (!runner.scratched)
        horse.runs.push_back(&runner);
    // Returning before the horse is filed under a division retires it; it stays in `horses_` for
    // the races that refer to it.
    if (runner.place > 8 && random_.Chance(race.level <= Maiden ? 0.15 : 0.03))
        return;

    Level level = std::max(race.level, Maiden);
    // After a Maiden race this gives 26 to 32 days, or up to 71 for the one in ten with a long
    // break.
    QDate fit = race.date.addDays(SpareRest(level) + 6 + random_.Between(0, random_.Chance(0.1) ? 45 : 6));
    // Open is the top level, so its winners stay there.
    if (runner.place == 1 && level != Open) {
        // A young winner waits for the summer, when it may run against its elders.
        if (level == Maiden)
            fit = std::max(fit, QDate(horse.born.year() + 3, 6, 1).addDays(SpareRest(OneWin) + 1));
        level = static_cast<Level>(level + 1);
        horse.ability += 5;
    }
    // The two highest levels are each run on one surface only.
    const bool dirt = level >= ThreeWins ? level == ThreeWins : horse.dirt != random_.Chance(0.15);
    // The division alone decides the next surface; a horse tried on the other one keeps its own
    // `dirt`.
    resting_[{level, dirt}].emplace(fit, &horse);
}

} // namespace qv::sample
