/*
 * Checks and builds the joined horse numbers that identify a bet. The numbers stay two-digit texts
 * throughout, so they are compared and sorted without conversion.
 */
#include "ext/BetType.h"

#include "platform/text/Text.h"

#include <QStringList>

#include <algorithm>

namespace qv {

namespace {

bool AreDifferentHorses(const QString& digits, int count)
{
    if (digits.size() != 2 * count)
        return false;
    QStringList horses;
    for (int i = 0; i < count; ++i)
        horses << digits.mid(2 * i, 2);
    // removeDuplicates returns how many entries it took out: 0305 passes, 0303 and 0005 fail.
    return !horses.contains("00") && horses.removeDuplicates() == 0;
}

} // namespace

bool IsCombination(BetType type, const QString& horses)
{
    // An empty text passes this test and fails by its length below.
    if (!std::ranges::all_of(horses, IsDigit))
        return false;
    switch (type) {
    case BetType::Win:
    case BetType::Place:
        return AreDifferentHorses(horses, 1);
    case BetType::Bracket:
        return horses.size() == 2;
    case BetType::Quinella:
    case BetType::Wide:
    case BetType::Exacta:
        return AreDifferentHorses(horses, 2);
    case BetType::Trio:
        return AreDifferentHorses(horses, 3);
    default:
        return false;
    }
}

QString SortKaime(const QString& first, const QString& second, const QString& third)
{
    QStringList horses{first, second, third};
    // With two digits, text order is numeric order. An omitted third number sorts to the front as
    // an empty text and adds nothing: 12 and 05 give 0512.
    horses.sort();
    return horses.join(QString());
}

} // namespace qv
