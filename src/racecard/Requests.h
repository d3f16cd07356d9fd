#pragma once

// Work for the package's other programs: rows in the tables that they serve, or a command line.
namespace qv {

class CardWindow;

// Odds of the selected race, of today's races that start in more than two minutes, and of today's started races whose
// odds are not final yet.
void mnuGetOdds_Click(CardWindow& view);
void mnuGetOddsAll_Click(CardWindow& view);
void mnuGetKakuteiAll_Click(CardWindow& view);

/// Asks the voting screen for the race on show.
void mnuVorm_Click(CardWindow& view);

/// Starts the horse-column printer on the selected race.
void mnuBatyu_Click(CardWindow& view);

} // namespace qv
