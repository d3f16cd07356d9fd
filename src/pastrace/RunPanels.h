#pragma once

#include "pastrace/EarlierRuns.h"

class QWidget;

namespace qv {

/// One panel for each run, top to bottom. A field takes the same room in every panel, as much as its longest text
/// needs; comments wrap.
QWidget* MakeRunPanels(const Runs& runs);

} // namespace qv
