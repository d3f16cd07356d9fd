/*
 * Prices a field of runners before a race and settles the result after it. Parade rates the
 * runners and has Price set two sets of chances and odds: a base set that ignores scratchings and
 * a final one in which scratched runners have no chance. Run draws performances afresh from the
 * horses' ability instead of reading the odds, so favourites can lose; places, times and payouts
 * follow from those performances in that order.
 */
#include "Running.h"

#include "Market.h"
#include "Random.h"

#include <cmath>

namespace qv::sample {
namespace {

/// Scales the runners' `chance` to a sum of 1 and derives their `odds` from it.
void Price(Race& race, double Runner::*chance, Odds Runner::*odds)
{
    // A chance of zero stays zero, and if the sum is zero nothing is divided by it. A runner with
    // a quarter of the sum gets 0.96 * 0.25 + 0.002 = 0.242.
    double sum = 0;
    for (const Runner& runner : race.runners)
        sum += runner.*chance;
    // Somebody backs even the hopeless, which keeps the odds below 1000.
    for (Runner& runner : race.runners)
        if (runner.*chance > 0)
            runner.*chance = 0.96 * runner.*chance / sum + 0.002;

    const Market win(race, Win, chance);
    const Market place(race, Place, chance);
    for (Runner& runner : race.runners)
        runner.*odds = {win.OddsOf({runner.number}), place.OddsOf({runner.number})};
}

/// In tenths of a second.
int WinningTime(const Race& race, Random& random)
{
    // The time per 200 of distance grows with the distance: 1600 on turf gives 111 + 8 = 119, and
    // 8 * 119 = 952, or 95.2 seconds, before the other terms.
    const double perFurlong = (race.dirt ? 115 : 111) + race.distance / (race.dirt ? 150.0 : 200.0);
    // A going of 1 changes nothing; each step above it slows turf and speeds up dirt by half as
    // much.
    const double going = (race.going - 1) * (race.dirt ? -0.5 : 1.0);
    return qRound(race.distance / 200 * (perFurlong + going - 0.5 * int{race.level} - 0.4 * race.pace) +
                  random.Around(0, 3));
}

} // namespace

void Parade(Race& race, Random& random)
{
    for (Runner& runner : race.runners) {
        const Runner* last = runner.Earlier(1);
        runner.idm = std::round(random.Around(runner.horse->ability, 2));
        // Changes come in twos, so a weight that starts even stays even.
        runner.weight = last ? last->weight + 2 * qRound(random.Around(0, 2.5)) : runner.horse->firstWeight;
        runner.body = random.Between(1, 7);
        runner.mood = random.Chance(0.5) ? random.Between(1, 2) : random.Between(3, 7);
        // Four more points multiply the chance by e, about 2.7.
        runner.baseChance = std::exp((runner.idm + 3 * runner.jockey->skill) / 4);
        runner.chance = runner.scratched ? 0 : runner.baseChance * std::exp(random.Around(0, 0.3));
    }
    Price(race, &Runner::baseChance, &Runner::baseOdds);
    Price(race, &Runner::chance, &Runner::odds);
}

void Run(Race& race, Random& random)
{
    std::vector<Runner*> order;
    for (Runner& runner : race.runners) {
        if (!runner.scratched) {
            runner.performance = random.Around(runner.horse->ability + 2 * runner.rider->skill - 1, 4.5);
            order.push_back(&runner);
        }
    }
    std::ranges::stable_sort(order, std::greater{}, &Runner::performance);
    // With a dead heat for place 3 the fourth in order takes over the third's performance and so
    // its time, and the places run 3, 3, 5. This needs at least four starters.
    if (race.deadHeatPlace > 0)
        order[race.deadHeatPlace]->performance = order[race.deadHeatPlace - 1]->performance;

    race.pace = random.Between(-1, 1);
    // WinningTime reads the pace, which must be drawn first.
    const int winningTime = WinningTime(race, random);
    for (int position = 1; Runner * runner : order) {
        const bool tied = race.deadHeatPlace > 0 && position == race.deadHeatPlace + 1;
        runner->place = tied ? race.deadHeatPlace : position;
        runner->time = winningTime + qRound(order[0]->performance - runner->performance);
        ++position;
    }
    race.finished = true;
    for (int pool = 0; pool < PoolCount; ++pool)
        race.payouts[pool] = Payouts(race, static_cast<Pool>(pool));
}

} // namespace qv::sample
