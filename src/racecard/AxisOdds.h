#pragma once

#include "db/Racing.h"

namespace qv {

/// Makes the runner of `axisRow` the axis of the odds-by-horse tab: every other row shows its pair bets with it.
void FillAxisOdds(Sheet& card, int axisColumn, int axisRow, const RaceKey& key);

} // namespace qv
