#pragma once

// The main window's commands on odds and bets.
namespace qv {

class CardWindow;

/// Makes the odds columns and "軸" answer a click.
void AddBetColumns(CardWindow& window);

void ViewJikuOdds(CardWindow& window, int axisColumn, int axisRow);

/// 0 to 6: 単複枠, 馬連, ワイド, セット, 馬単, ３連複, ３連単.
void mnuViewOdds_Click(CardWindow& window, int index);

void mnuSirusi_Click(CardWindow& window);

} // namespace qv
