#pragma once

#include "Fields.h"
#include "Random.h"
#include "Tables.h"

namespace qv::sample {

/// What the data service thinks of the runners of one race.
class Ratings {
public:
    Ratings(const Race& race, Random& random);

    Row DayBefore(const Runner& runner, Random& random) const;
    Row RaceDay(const Runner& runner) const;

private:
    Index idm_;
    Index jockey_;
    Index tips_;
    Index overall_;
    Index training_;
    Index stable_;
    Index upset_;
    Index longShot_;
    Index money_;
    Index paddock_;
};

} // namespace qv::sample
