#include "racecard/BetPicks.h"

#include "app/mdlQVCommon.h"
#include "app/mdlQVView.h"
#include "ext/BetFile.h"
#include "platform/spread/Sheet.h"
#include "platform/text/Numbers.h"
#include "platform/text/Text.h"

namespace qv {
namespace {

const std::map<OddsKind, OddsCells> kCells{
    {OddsKind::Win, {BetType::Win, {}, {"単基", "単勝オッズ"}}},
    {OddsKind::Place, {BetType::Place, {}, {"複基", "複勝オッズ下", "複勝オッズ上"}}},
    {OddsKind::Quinella, {BetType::Quinella, "馬連組合せ", {"馬連基準", "馬連オッズ"}}},
    {OddsKind::Wide, {BetType::Wide, "ワイド組合せ", {"ﾜｲﾄﾞ基準", "ﾜｲﾄﾞオッズ下", "ﾜｲﾄﾞオッズ上"}}},
    {OddsKind::ExactaAxisFirst, {BetType::Exacta, "馬単組合せ（表）", {"馬単基準（表）", "馬単オッズ（表）"}}},
    {OddsKind::ExactaAxisSecond, {BetType::Exacta, "馬単組合せ（ウラ）", {"馬単基準（ウラ）", "馬単オッズ（ウラ）"}}},
};

/// Empty when the card has no such column.
QString TextUnder(const Sheet& card, const QString& header, int row)
{
    const int col = GetColByCaption(card, header);
    return col > 0 ? card.GetText(col, row) : QString();
}

PickedBet BetInRow(const Sheet& card, int row, const OddsCells& cells)
{
    const auto number = [&](const QString& header) {
        const QString text = TextUnder(card, header, row);
        return IsBlank(text) ? 0.0F : static_cast<float>(ToNumber(text));
    };
    const QString horses =
        cells.combination.isEmpty() ? GetHorseNumber(card, row) : TextUnder(card, cells.combination, row).remove(u'-');
    return {.type = cells.type, .horses = horses, .odds = number(cells.values[1]), .baseOdds = number(cells.values[0])};
}

bool ShowsPicked(const Cell& odds)
{
    return odds.foreColor == kWhite;
}

} // namespace

const std::map<OddsKind, OddsCells>& OddsColumns()
{
    return kCells;
}

void TogglePick(Sheet& card, int row, OddsKind kind, const RaceKey& key)
{
    const OddsCells& cells = kCells.at(kind);
    const PickedBet bet = BetInRow(card, row, cells);
    if (key.isEmpty() || !IsCombination(bet.type, bet.horses))
        return;

    BetFile file = BetFile::OfRace(gAppDir, key);
    file.Recordset().Toggle(bet);
    file.Save();

    // The file decides: it may have changed since the card was drawn.
    const bool picked = file.Recordset().Contains(bet.type, bet.horses);
    for (const QString& header : cells.values) {
        if (const int col = GetColByCaption(card, header); col > 0 && ShowsPicked(card.At(col, row)) != picked)
            card.At(col, row).SwapColours();
    }
    gOdds.BetChanged();
}

} // namespace qv
