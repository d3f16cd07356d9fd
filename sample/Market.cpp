/*
 * Works out odds and payouts for each betting pool from the runners' chances. The chance of a
 * combination is the sum over all orders of the first three in which it wins. ForEachWinner alone
 * decides what wins, for odds, lists of combinations and payouts alike, so all three write a
 * combination in the same form.
 */
#include "Market.h"

#include <cmath>
#include <set>

namespace qv::sample {
namespace {

// One more than the highest horse number, 18, since 0 marks an unused position.
constexpr int kBase = 19;
constexpr double kReturnToBettors = 0.78;
constexpr double kBlindMoney = 8e-6; ///< The share staked on any combination; it keeps odds below 100,000.
constexpr int kFewestForThreePlaces = 8;

int IndexOf(const Combination& combination)
{
    // 3-7-12 gives 3 + 19 * 7 + 361 * 12 = 4468. Without a third number the index stays below 361.
    return combination[0] + kBase * (combination[1] + kBase * combination[2]);
}

Combination Pair(int a, int b)
{
    // Sorted, so 7-3 and 3-7 are one bet. Two runners of one bracket give a pair such as 4-4.
    return {std::min(a, b), std::max(a, b)};
}

Combination Triple(int a, int b, int c)
{
    const int low = std::min({a, b, c});
    const int high = std::max({a, b, c});
    return {low, a + b + c - low - high, high};
}

/// Calls `wins` with each combination of the pool that wins when a, b and c finish in that order.
template <typename Function>
void ForEachWinner(Pool pool, const Runner& a, const Runner& b, const Runner& c, Function wins)
{
    // Many finishing orders yield the same combination, so `wins` must cope with repeats.
    switch (pool) {
    case Win:
        return wins({a.number});
    case Place:
        wins({a.number});
        wins({b.number});
        if (a.race->fieldSize >= kFewestForThreePlaces)
            wins({c.number});
        return;
    case BracketQuinella:
        return wins(Pair(a.bracket, b.bracket));
    case Quinella:
        return wins(Pair(a.number, b.number));
    case Wide:
        wins(Pair(a.number, b.number));
        wins(Pair(a.number, c.number));
        return wins(Pair(b.number, c.number));
    case Exacta:
        return wins({a.number, b.number});
    case Trio:
        return wins(Triple(a.number, b.number, c.number));
    default:
        return wins({a.number, b.number, c.number});
    }
}

template <typename Function>
void ForEachPodium(const Race& race, Function visit)
{
    // Eighteen runners make 18 * 17 * 16 = 4896 visits; fewer than three make none.
    for (const Runner& a : race.runners)
        for (const Runner& b : race.runners)
            for (const Runner& c : race.runners)
                if (&a != &b && &a != &c && &b != &c)
                    visit(a, b, c);
}

} // namespace

// The size relies on the order of the pools: those with three numbers must come from Trio onwards.
Market::Market(const Race& race, Pool pool, double Runner::*chance)
    : chances_(pool >= Trio ? kBase * kBase * kBase : kBase * kBase)
{
    // Each place is won among the horses that are left, in proportion to their chances.
    ForEachPodium(race, [&](const Runner& a, const Runner& b, const Runner& c) {
        // Chances of 0.5, 0.3 and 0.2 give 0.5 * (0.3 / 0.5) * (0.2 / 0.2) = 0.3. They should add
        // up to 1 over the race.
        const double order = a.*chance * b.*chance * c.*chance / ((1 - a.*chance) * (1 - a.*chance - b.*chance));
        ForEachWinner(pool, a, b, c, [&](const Combination& winner) { chances_[IndexOf(winner)] += order; });
    });
}

double Market::OddsOf(const Combination& combination) const
{
    const double chance = chances_[IndexOf(combination)];
    // A chance of 0.25 gives 3.1, rounded down to a tenth. A combination that cannot win gets -1.
    return chance > 0 ? std::max(1.1, std::floor(10 * kReturnToBettors / (chance + kBlindMoney)) / 10) : -1;
}

std::vector<Combination> Combinations(const Race& race, Pool pool)
{
    std::set<Combination> all;
    ForEachPodium(race, [&](const Runner& a, const Runner& b, const Runner& c) {
        ForEachWinner(pool, a, b, c, [&](const Combination& winner) { all.insert(winner); });
    });
    return {all.begin(), all.end()};
}

std::vector<Payout> Payouts(const Race& race, Pool pool)
{
    std::vector<Payout> payouts;
    const auto add = [&](const Combination& winner) {
        if (std::ranges::count(payouts, winner, &Payout::combination) == 0)
            payouts.push_back({winner});
    };
    auto order = Finishers(race);
    ForEachWinner(pool, *order[0], *order[1], *order[2], add);
    if (race.deadHeatPlace > 0) {
        // After a dead heat for first, Win and Exacta gain a second winner, while Quinella keeps
        // its single pair.
        std::swap(order[race.deadHeatPlace - 1], order[race.deadHeatPlace]);
        ForEachWinner(pool, *order[0], *order[1], *order[2], add);
    }

    const Market market(race, pool, &Runner::chance);
    // Place and Wide have several winners in any race, so only the other pools are split after a
    // dead heat.
    const int shares = pool == Place || pool == Wide ? 1 : static_cast<int>(payouts.size());
    // Odds of 3.1 pay 310 yen, or 150 when two combinations share: 31 / 2 is cut to 15. The least
    // is 100.
    for (Payout& payout : payouts)
        payout.yen = 10 * std::max(10, qRound(10 * market.OddsOf(payout.combination)) / shares);
    return payouts;
}

double UpperOdds(double lower)
{
    // 2.0 becomes 2.6, rounded up to a tenth; the -1 of an impossible bet passes through.
    return lower < 0 ? lower : std::ceil(lower * 12.7) / 10;
}

} // namespace qv::sample
