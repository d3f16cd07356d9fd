#pragma once

// The clipboard commands of both race-card windows.
namespace qv {

class CardWindow;

/// The whole card with its header row, the columns that are not drawn included.
void mnuClipCopy_Click(CardWindow& window);

/// The text of the cell last right-clicked, as it is.
void mnuCopy_Click(CardWindow& window);

/// The same, from the other pop-up menu.
void mnuCopy1_Click(CardWindow& window);

} // namespace qv
