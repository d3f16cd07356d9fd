#pragma once

#include "db/Racing.h"
#include "ext/BetType.h"

#include <QStringList>

#include <map>

// Picking bets by clicking their odds on the card.
namespace qv {

enum class OddsKind { Win = 1, Place, Quinella, Wide, ExactaAxisFirst, ExactaAxisSecond };

/// The cells of one bet in a runner's row, by their headers.
struct OddsCells {
    BetType type;
    QString combination; ///< Empty for a bet on the row's runner alone.
    QStringList values;  ///< The base odds, the odds and, for a range, its upper end.

    QStringList Headers() const { return combination.isEmpty() ? values : QStringList{combination} + values; }
};

const std::map<OddsKind, OddsCells>& OddsColumns();

/// Picks the row's bet or drops it: first in the race's bet file, then in the cells' colours, and tells the odds
/// windows. A row that names no such bet changes nothing, and neither does an Error.
void TogglePick(Sheet& card, int row, OddsKind kind, const RaceKey& key);

} // namespace qv
