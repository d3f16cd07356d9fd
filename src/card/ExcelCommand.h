#pragma once

namespace qv {

class CardWindow;

/// Exports the card to the race's sheet, such as 中山03R, in the program folder's workbook of the race's date.
void mnuExcel_Click(CardWindow& window);

} // namespace qv
