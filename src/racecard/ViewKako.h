#pragma once

namespace qv {

class CardWindow;

/// Opens a new five-run card for the runner in that row of the grid. Never raises.
void ViewKako(CardWindow& view, int row);

} // namespace qv
