#pragma once

#include "db/Racing.h"
#include "ext/BetType.h"

#include <optional>
#include <vector>

// From the user's marks to rows of the exchange table.
namespace qv {

struct MarkedRunner {
    QString number; ///< Two digits.
    QString mark;   ///< Empty when it has none.
};
using MarkedRunners = std::vector<MarkedRunner>;

struct Bet {
    BetType type;
    QString horses;
    std::optional<int> amount; ///< Yen.
};

/// What the user asks for. A set is the quinella and the quinella place of the same pair.
enum class Ticket { Quinella, Bracket, Wide, Set, Exacta, Trio };

/// The tickets of one group are built by the same methods.
enum class MethodGroup { Pair, Exacta, Trio };
MethodGroup GroupOf(Ticket ticket);

/// The runners of a race card, in the order of its rows.
MarkedRunners ReadMarks(const Sheet& card);

/// Every combination that the method of that option allows, in the order of the runners.
std::vector<Bet> ExpandMarks(const MarkedRunners& runners, Ticket ticket, int option);

/// What the bet expander makes of the marks, with amounts.
std::vector<Bet> ProposeBets(const MarkedRunners& runners);

/// Appends all of the bets to T分析結果テーブル or, with an Error, none.
void StoreBets(const RaceKey& key, const std::vector<Bet>& bets);

} // namespace qv
