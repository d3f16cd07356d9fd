#pragma once

#include "Racing.h"

namespace qv::sample {

class Random;

/// Rates, weighs and prices the runners.
void Parade(Race& race, Random& random);

/// Gives the race its places, times and payouts.
void Run(Race& race, Random& random);

} // namespace qv::sample
