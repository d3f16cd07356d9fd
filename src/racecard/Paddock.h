#pragma once

namespace qv {

class CardWindow;

/// Opens the paddock report of the day and region on show, afresh. The main window closes it when it goes.
void mnuAsimoto_Click(CardWindow& view);

} // namespace qv
