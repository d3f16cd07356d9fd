#pragma once

#include "ext/BetFile.h"
#include "ext/odds/OddsBook.h"
#include "platform/spread/Sheet.h"

// Odds laid out for reading, in the card's colours and with the picked bets reversed.
namespace qv {

/// A row for each runner with its win and place odds.
Sheet WinPlaceList(const OddsBook& book, const PickedBets& picks);

/// Bracket against bracket.
Sheet BracketTable(const OddsBook& book, const PickedBets& picks);

/// The columns in front of the odds in a HorseTable: number, name and pool.
constexpr int kHorseTableHeadCols = 3;

/// Horse against horse, with one row for each horse and pool; the row's horse finishes before the column's.
/// In a pool of three horses `first` joins every pair.
Sheet HorseTable(const OddsBook& book, const PickedBets& picks, const std::vector<Pool>& pools, const QString& first);

} // namespace qv
