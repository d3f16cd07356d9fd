#pragma once

#include "db/Racing.h"

namespace qv {

class Spread;

/// Raised by every card rebuild: the race's bet file must be read again before the next bet mark.
extern bool gReloadBetFile;

/// Turns the raw rows of `dat`, just bound to `spr`, into the finished card, reporting progress to gCurForm.
/// A failing cell is logged and leaves the rest of the card raw. With `HideAfter` the caller shows the grid.
void ViewSpreadData(const RaceKey& raceKey, Spread& spr, Recordset& dat, bool HideAfter);

} // namespace qv
