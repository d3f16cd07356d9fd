/*
 * Turns the marks on a race card into bets and stores them. ReadMarks collects the runners. From
 * there one path is ExpandMarks, which looks up the method for the ticket and option, drops the
 * horses it excludes, forms the combinations and keeps those that hold the required marks. The
 * other is ProposeBets, which passes the marked horses to BetExpander and parses its texts. Both
 * give the same Bet list, which StoreBets checks and inserts in one transaction; only the second
 * path fills in amounts.
 */
#include "tools/MarkBets.h"

#include "app/mdlQVCommon.h"
#include "db/mdlKTAccess.h"
#include "ext/BetExpander.h"
#include "platform/Error.h"
#include "platform/spread/Sheet.h"
#include "platform/text/Numbers.h"

#include <algorithm>

namespace qv {
namespace {

const QString kHonmei = "◎";
const QString kTaikou = "○";
const QString kRuledOut = "×";
// ProposeBets passes the horses on in this order. × is not listed, so a horse ruled out never
// reaches the expander.
const QStringList kMarksBestFirst{kHonmei, kTaikou, "▲", "注", "△", "▽", "☆"};

/// The horses of one bet; for the exacta in finishing order.
using Combination = MarkedRunners;

// Marked takes horses with a mark other than ×; NotRuledOut also takes those without a mark.
enum class Horses { Marked, NotRuledOut };

/// A mark that a combination must hold: anywhere, or in one finishing place.
struct Axis {
    QString mark;
    // Counts from 1; 0 means anywhere.
    int place = 0;
};

struct Method {
    MethodGroup group;
    int option;
    Horses horses;
    std::vector<Axis> axes; ///< None for a box.
};

// Option numbers start again at 0 in each group, and a pair of group and option must occur once,
// since FindMethod takes the first match. Where a row has two axes, a combination must hold both.
const Method kMethods[] = {
    {MethodGroup::Pair, 0, Horses::Marked, {{kHonmei}}},
    {MethodGroup::Pair, 1, Horses::Marked},
    {MethodGroup::Pair, 2, Horses::NotRuledOut, {{kHonmei}}},
    {MethodGroup::Pair, 3, Horses::NotRuledOut},

    {MethodGroup::Exacta, 0, Horses::Marked, {{kHonmei, 1}}},
    {MethodGroup::Exacta, 1, Horses::Marked},
    {MethodGroup::Exacta, 2, Horses::Marked, {{kTaikou, 2}}},
    {MethodGroup::Exacta, 3, Horses::NotRuledOut, {{kHonmei, 1}}},
    {MethodGroup::Exacta, 4, Horses::NotRuledOut, {{kTaikou, 2}}},

    {MethodGroup::Trio, 0, Horses::Marked, {{kHonmei}}},
    {MethodGroup::Trio, 1, Horses::Marked, {{kHonmei}, {kTaikou}}},
    {MethodGroup::Trio, 2, Horses::Marked},
    {MethodGroup::Trio, 3, Horses::NotRuledOut, {{kHonmei}}},
    {MethodGroup::Trio, 4, Horses::NotRuledOut, {{kHonmei}, {kTaikou}}},
};

const Method& FindMethod(MethodGroup group, int option)
{
    for (const Method& method : kMethods) {
        if (method.group == group && method.option == option)
            return method;
    }
    throw Error(err::kInvalidArgument, "投票方法が正しくありません");
}

bool Holds(const Combination& horses, const Axis& axis)
{
    // Only the exacta rows name a place, 1 or 2, so the index stays within a combination of two
    // horses.
    if (axis.place > 0)
        return horses[axis.place - 1].mark == axis.mark;
    return std::ranges::count(horses, axis.mark, &MarkedRunner::mark) > 0;
}

std::vector<Combination> Combinations(const MarkedRunners& horses, MethodGroup group)
{
    std::vector<Combination> all;
    for (size_t i = 0; i < horses.size(); ++i) {
        // For pairs and trios the indices only rise, so each set of horses comes once: three
        // horses give 3 pairs. The exacta starts again at 0 and skips the horse itself, which
        // gives both orders: 6 bets.
        for (size_t j = group == MethodGroup::Exacta ? 0 : i + 1; j < horses.size(); ++j) {
            if (group == MethodGroup::Trio) {
                for (size_t k = j + 1; k < horses.size(); ++k)
                    all.push_back({horses[i], horses[j], horses[k]});
            } else if (j != i) {
                all.push_back({horses[i], horses[j]});
            }
        }
    }
    return all;
}

std::vector<Bet> BetsOf(Ticket ticket, const Combination& horses)
{
    const QString pair = SortKaime(horses[0].number, horses[1].number);
    switch (ticket) {
    case Ticket::Quinella:
        return {{BetType::Quinella, pair}};
    case Ticket::Bracket: // offered in small fields only, where each horse has the bracket of its own number
        // The second digit of each two-digit number: "0307" becomes "37".
        return {{BetType::Bracket, pair.mid(1, 1) + pair.mid(3, 1)}};
    case Ticket::Wide:
        return {{BetType::Wide, pair}};
    case Ticket::Set:
        return {{BetType::Quinella, pair}, {BetType::Wide, pair}};
    case Ticket::Exacta:
        // Not sorted, because the order of the two numbers is part of the bet.
        return {{BetType::Exacta, horses[0].number + horses[1].number}};
    case Ticket::Trio:
        return {{BetType::Trio, SortKaime(horses[0].number, horses[1].number, horses[2].number)}};
    }
    return {};
}

// The text holds the bet type in its first character, three two-digit horse numbers in the next
// six and the amount, in units, in the last two. A number not used is "00" and is cut from the
// end, so "030700" becomes "0307"; the size check keeps at least one number.
Bet FromExpanderText(const QString& text)
{
    QString horses = text.mid(1, 6);
    while (horses.size() > 2 && horses.endsWith("00"))
        horses.chop(2);
    return {static_cast<BetType>(text.front().toLatin1()), horses, BetExpander::UnitAmount * ToInteger(text.mid(7, 2))};
}

} // namespace

MethodGroup GroupOf(Ticket ticket)
{
    if (ticket == Ticket::Trio)
        return MethodGroup::Trio;
    // All tickets on two horses in any order share the Pair methods, a set and a bracket included.
    return ticket == Ticket::Exacta ? MethodGroup::Exacta : MethodGroup::Pair;
}

MarkedRunners ReadMarks(const Sheet& card)
{
    const int markCol = GetFixedCol(card, "ユーザ印");
    MarkedRunners runners;
    for (int row = 1; row <= card.MaxRows(); ++row)
        runners.push_back({GetHorseNumber(card, row), card.GetText(markCol, row)});
    return runners;
}

std::vector<Bet> ExpandMarks(const MarkedRunners& runners, Ticket ticket, int option)
{
    // An option that the ticket's group does not have ends here with an Error, before any bet is
    // made.
    const Method& method = FindMethod(GroupOf(ticket), option);
    MarkedRunners horses = runners;
    std::erase_if(horses, [&](const MarkedRunner& horse) {
        return horse.mark == kRuledOut || (method.horses == Horses::Marked && horse.mark.isEmpty());
    });

    std::vector<Bet> bets;
    for (const Combination& combination : Combinations(horses, method.group)) {
        // With no axes the test is true for each combination, which makes the box. With five
        // marked horses, one ◎ and one ○ among them, Trio option 1 keeps 3 of the 10 combinations.
        if (std::ranges::all_of(method.axes, [&](const Axis& axis) { return Holds(combination, axis); }))
            std::ranges::move(BetsOf(ticket, combination), std::back_inserter(bets));
    }
    return bets;
}

std::vector<Bet> ProposeBets(const MarkedRunners& runners)
{
    BetExpander expander;
    // The outer loop runs over the marks, so the best marked horses come first; horses with the
    // same mark keep the order of the card.
    for (const QString& mark : kMarksBestFirst) {
        for (const MarkedRunner& runner : runners) {
            if (runner.mark == mark)
                expander.Marks += runner.number;
        }
    }
    std::vector<Bet> bets;
    // The expander numbers its bets from 1. It is asked for them only when Marks is complete.
    for (int index = 1, count = expander.Count(); index <= count; ++index)
        bets.push_back(FromExpanderText(expander.Bets(index)));
    return bets;
}

void StoreBets(const RaceKey& key, const std::vector<Bet>& bets)
{
    const QString plain = "INSERT INTO T分析結果テーブル (レースキー, 種類, 買い目) VALUES (?, ?, ?)";
    const QString withAmount = "INSERT INTO T分析結果テーブル (レースキー, 種類, 買い目, 金額) VALUES (?, ?, ?, ?)";
    const Database database = DBOpn(gQVDB);
    Transaction transaction(SharedWorkspace());
    for (const Bet& bet : bets) {
        // An Error here leaves before Commit, so the bets inserted ahead of the bad one are not
        // kept.
        if (!IsCombination(bet.type, bet.horses))
            throw Error(err::kInvalidArgument, "買い目の馬番が正しくありません: " + bet.horses);
        const QString type = BetTypeCode(bet.type);
        // Without an amount the 金額 column is not named at all, and the row gets that column's
        // default.
        database.Execute(bet.amount ? Sql{withAmount, {key, type, bet.horses, *bet.amount}}
                                    : Sql{plain, {key, type, bet.horses}});
    }
    transaction.Commit();
}

} // namespace qv
