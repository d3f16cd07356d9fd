#pragma once

// The commands that edit the user's labels and comments. Without a row to edit, they do nothing.
namespace qv {

class CardWindow;

/// The watch label of the race on show.
void lblCheckRace_DblClick(CardWindow& window);

/// The watch label of the horse in the current row.
void mnuCheckUma_Click(CardWindow& window);

/// The comment on the runner UMA_NO.
void mnuInputComment_Click(CardWindow& window);

} // namespace qv
