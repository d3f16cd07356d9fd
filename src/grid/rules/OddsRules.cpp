// Odds, and the bets that the user has picked on them.

#include "app/mdlQVCommon.h"
#include "ext/BetFile.h"
#include "ext/CardColours.h"
#include "grid/mdlQVData.h"
#include "grid/rules/Rule.h"
#include "platform/text/Numbers.h"

namespace qv::rules {

namespace {

constexpr double kNoOdds = -1;
constexpr double kLongestOdds = 999.9; // only those of a pair of horses go higher

BetFile gBetFile;

/// A picked bet shows with its colours exchanged, so this is a rule's last step.
Step MarkBetOdds(BetType type)
{
    return [=](CardCell& at) {
        if (gReloadBetFile) {
            gBetFile = BetFile::OfRace(gAppDir, at.card.raceKey);
            gReloadBetFile = false;
        }
        const PickedBets& picked = gBetFile.Recordset();
        if (!picked.Rows().empty() && picked.Contains(type, at.HorseNumber()))
            at.cell.SwapColours();
    };
}

void ColouredOdds(CardCell& at)
{
    const double odds = ToNumber(at.text);
    if (odds == kNoOdds)
        return Clear(at);
    if (odds == 0)
        return;
    at.text = FixedText(odds, 1);
    if (const double shown = ToNumber(at.text); shown <= kLongestOdds)
        at.cell.foreColor = OddsColour(shown);
}

} // namespace

Rules OddsRules()
{
    const Step plainOdds = If(Filled, Decimals(1), Width(4));
    const Step currentOdds = Do(FloatCell(1), Unless(Empty, Width(4), ColouredOdds));
    return {
        {{"基単", "基複", "確定単勝オッズ", "確定複勝オッズ", "10時単勝オッズ", "10時複勝オッズ"}, plainOdds},
        {{"単基"}, plainOdds, MarkBetOdds(BetType::Win)},
        {{"複基"}, plainOdds, MarkBetOdds(BetType::Place)},
        {{"単勝オッズ"}, currentOdds, MarkBetOdds(BetType::Win)},
        {{"複勝オッズ下", "複勝オッズ上"}, currentOdds, MarkBetOdds(BetType::Place)},
        {{"複勝オッズ"}, currentOdds},

        // These arrive blank; the window fills them for the axis horse.
        {{"軸"}, Width(3), Centre},
        {{"馬連組合せ", "馬単組合せ（表）", "馬単組合せ（ウラ）", "ワイド組合せ"}, Width(6), Centre},
        {{"馬連基準", "馬連オッズ", "馬単基準（表）", "馬単オッズ（表）", "馬単基準（ウラ）", "馬単オッズ（ウラ）",
          "ﾜｲﾄﾞ基準", "ﾜｲﾄﾞオッズ下", "ﾜｲﾄﾞオッズ上"},
         FloatCell(1),
         Width(5)},
    };
}

} // namespace qv::rules
