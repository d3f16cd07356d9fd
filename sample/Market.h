#pragma once

#include "Racing.h"

namespace qv::sample {

/// The odds of one pool of a race, derived from each runner's chance of winning.
class Market {
public:
    Market(const Race& race, Pool pool, double Runner::*chance);

    /// -1 for a combination that cannot win. For 複勝 and ワイド this is the lower bound.
    double OddsOf(const Combination& combination) const;

private:
    std::vector<double> chances_;
};

/// Every combination that the pool offers, in ascending order; those with a scratched horse are among them.
std::vector<Combination> Combinations(const Race& race, Pool pool);

/// What a finished race pays: the final odds, shared between the winners of a dead heat.
std::vector<Payout> Payouts(const Race& race, Pool pool);

/// The upper bound of 複勝 and ワイド odds.
double UpperOdds(double lower);

} // namespace qv::sample
