#pragma once

namespace qv {

class CardWindow;

/// Runs the column-set editor, and keeps the window's tabs and card in step with it.
void mnuOption_Click(CardWindow& window);

} // namespace qv
