/*
 * Checks the expansion of marked runners into bets from two sides. Seeded random cards go both
 * through ExpandMarks and through a brute-force enumeration over bit sets, and the sorted results
 * must agree. Fixed cards then pin what sorting hides, namely the order of the rows, and the
 * amounts that ProposeBets adds. Bets are compared as text throughout, so a mismatch reads like a
 * betting slip.
 */
#include "tools/MarkBets.h"

#include "support/HorseNumbers.h"
#include "support/Print.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <bit>
#include <random>

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives type code, colon, horses and, only where an amount is set, "=" and the amount: "4:0512" or
// "1:10=200".
QStringList Texts(const std::vector<Bet>& bets)
{
    QStringList texts;
    for (const Bet& bet : bets)
        texts << BetTypeCode(bet.type) + ':' + bet.horses + (bet.amount ? '=' + QString::number(*bet.amount) : "");
    return texts;
}

/// The 14 methods worked out another way: horses are bits, and a bet is a set of them.
QStringList Enumerated(const MarkedRunners& runners, Ticket ticket, int option)
{
    unsigned honmei = 0, taikou = 0, marked = 0, alive = 0;
    for (const auto& [number, mark] : runners) {
        const unsigned bit = 1U << number.toInt();
        honmei |= mark == "◎" ? bit : 0;
        taikou |= mark == "○" ? bit : 0;
        alive |= mark != "×" ? bit : 0;
        marked |= mark != "×" && mark != "" ? bit : 0;
    }
    const auto text = [](unsigned set) {
        QString numbers;
        // Clearing the lowest set bit on each turn yields the numbers in ascending order: bits 5
        // and 12 give "0512".
        for (; set; set &= set - 1)
            numbers += QString::asprintf("%02d", std::countr_zero(set));
        return numbers;
    };

    QStringList bets;
    // Visits each non-empty subset of alive once, in falling order, and stops at 0. For alive =
    // 1010 in binary these are 1010, 1000 and 0010.
    for (unsigned set = alive; set; set = (set - 1) & alive) {
        if (std::popcount(set) != (ticket == Ticket::Trio ? 3 : 2))
            continue;
        const bool box = (set & marked) == set, one = set & honmei, two = one && (set & taikou);
        if (ticket == Ticket::Quinella && std::array{box && one, box, one, true}[option])
            bets << "4:" + text(set);
        if (ticket == Ticket::Trio && std::array{box && one, box && two, box, one, two}[option])
            bets << "7:" + text(set);
        // With two bits set, the highest bit and the rest are the two horses, so each gets a turn
        // as winner: {5, 12} gives "1205", then "0512".
        for (const unsigned winner : {std::bit_floor(set), set - std::bit_floor(set)}) {
            const bool wins = winner & honmei, follows = (set - winner) & taikou;
            if (ticket == Ticket::Exacta && std::array{box && wins, box, box && follows, wins, follows}[option])
                bets << "6:" + text(winner) + text(set - winner);
        }
    }
    return bets;
}

TEST(MarkBets, EveryMethodAgreesWithAnIndependentEnumeration)
{
    const QStringList marks{"◎", "○", "▲", "注", "△", "▽", "☆", "×", "×", "", "", ""};
    std::mt19937 random(1);
    // race % 19 gives fields of 0 to 18 runners, each size four times in 76 rounds.
    for (int race = 0; race < 76; ++race) {
        MarkedRunners runners;
        for (int number = 1; number <= race % 19; ++number)
            runners.push_back({HorseText(number), marks[random() % marks.size()]});
        std::ranges::shuffle(runners, random);

        // The option counts must match the array lengths in Enumerated, which are indexed
        // unchecked.
        for (const auto& [ticket, options] : {std::pair{Ticket::Quinella, 4}, {Ticket::Exacta, 5}, {Ticket::Trio, 5}}) {
            for (int option = 0; option < options; ++option) {
                QStringList bets = Texts(ExpandMarks(runners, ticket, option));
                QStringList expected = Enumerated(runners, ticket, option);
                bets.sort();
                expected.sort();
                ASSERT_EQ(bets, expected) << "race " << race << ", ticket " << int(ticket) << ", option " << option;
            }
        }
    }
}

TEST(MarkBets, RowsComeInTheOrderOfTheCard)
{
    const MarkedRunners runners{{"12", "○"}, {"07", "×"}, {"05", "◎"}, {"01", ""}, {"03", "▲"}};
    // Pairs follow the card (12 before 03), while the numbers within a pair ascend. Exacta keeps
    // the winner in front instead.
    EXPECT_THAT(Texts(ExpandMarks(runners, Ticket::Set, 0)), ElementsAre("4:0512", "5:0512", "4:0305", "5:0305"));
    EXPECT_THAT(Texts(ExpandMarks(runners, Ticket::Wide, 2)), ElementsAre("5:0512", "5:0105", "5:0305"));
    EXPECT_THAT(Texts(ExpandMarks(runners, Ticket::Exacta, 1)),
                ElementsAre("6:1205", "6:1203", "6:0512", "6:0503", "6:0312", "6:0305"));
}

TEST(MarkBets, TheExpanderGetsTheHorsesInMarkOrder)
{
    // ◎ 10 leads, then ○ 03 and 09 in card order, then ☆ 01. The trio takes the first three; × and
    // unmarked horses get nothing.
    EXPECT_THAT(Texts(ProposeBets({{"01", "☆"}, {"02", "×"}, {"03", "○"}, {"04", ""}, {"09", "○"}, {"10", "◎"}})),
                ElementsAre("1:10=200", "4:0310=100", "4:0910=100", "4:0110=100", "7:030910=100"));
    EXPECT_THAT(Texts(ProposeBets({{"03", "△"}})), ElementsAre("1:03=200"));
    EXPECT_THAT(ProposeBets({{"01", "×"}, {"02", ""}}), IsEmpty());
}

} // namespace
} // namespace qv::test
