#pragma once

#include <QStringList>

namespace qv {

/// Proposes bets from the marked horses: two units to win on the first, one unit on its quinella with each of the
/// others, and one unit on the trio of the first three.
class BetExpander {
public:
    /// Yen.
    static constexpr int UnitAmount = 100;

    /// Two-digit horse numbers, joined, the best first.
    QString Marks;

    int Count() const { return static_cast<int>(Expand().size()); }

    /// From 1 to Count. Nine characters: the type's code, the combination padded with "00" to six, the units.
    QString Bets(int index) const;

private:
    QStringList Expand() const;
};

} // namespace qv
