/*
 * Turns a string of marked horse numbers into coded bets. Count and Bets build the whole list anew
 * through Expand, so they follow a change of Marks at once.
 */
#include "ext/BetExpander.h"

#include "ext/BetType.h"
#include "platform/Error.h"
#include "platform/text/Numbers.h"

namespace qv {
namespace {

QString BetText(BetType type, const QString& horses, int units)
{
    return BetTypeCode(type) + horses.leftJustified(6, u'0') + FormatNumber(units, u"00");
}

} // namespace

QString BetExpander::Bets(int index) const
{
    if (index < 1 || index > Count())
        throw Error(err::kOutOfRange, "買い目の番号が範囲外です");
    return Expand().at(index - 1);
}

QStringList BetExpander::Expand() const
{
    QStringList horses;
    // Only full pairs are taken; a single digit left at the end is ignored.
    for (qsizetype at = 0; at + 2 <= Marks.size(); at += 2)
        horses << Marks.mid(at, 2);
    if (horses.isEmpty())
        return {};

    // Marks of 050312 give 105000002, then 403050001 and 405120001, then 703051201.
    QStringList bets{BetText(BetType::Win, horses[0], 2)};
    for (const QString& other : horses.mid(1))
        bets << BetText(BetType::Quinella, SortKaime(horses[0], other), 1);
    if (horses.size() >= 3)
        bets << BetText(BetType::Trio, SortKaime(horses[0], horses[1], horses[2]), 1);
    return bets;
}

} // namespace qv
