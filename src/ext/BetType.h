#pragma once

#include <QString>

namespace qv {

/// The values are the codes stored in the bet files and in the exchange table.
enum class BetType : char {
    ShowRace = '0', ///< No bet: a request to the voting screen.
    Win = '1',      ///< 単勝
    Place = '2',    ///< 複勝
    Bracket = '3',  ///< 枠連
    Quinella = '4', ///< 馬連
    Wide = '5',     ///< ワイド
    Exacta = '6',   ///< 馬単
    Trio = '7',     ///< ３連複
};

inline QString BetTypeCode(BetType type)
{
    return QChar(static_cast<char>(type));
}

/// Whether `horses` is a combination of that type: its number of different two-digit horse numbers, joined, or for
/// 枠連 two digits.
bool IsCombination(BetType type, const QString& horses);

/// The horse numbers joined in ascending order: the combination of every bet but the exacta.
QString SortKaime(const QString& first, const QString& second, const QString& third = {});

} // namespace qv
