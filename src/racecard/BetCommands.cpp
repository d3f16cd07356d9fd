#include "racecard/BetCommands.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "card/CardWindow.h"
#include "racecard/AxisOdds.h"
#include "racecard/BetPicks.h"
#include "tools/frmQVSirusi.h"

namespace qv {
namespace {

void Odds_Click(CardWindow& window, int row, OddsKind kind)
{
    Guard("Odds_Click", [&] { TogglePick(*Spread::Edit(window.sprData), row, kind, window.RACE_KEY); });
}

} // namespace

void AddBetColumns(CardWindow& window)
{
    for (const auto& [kind, cells] : OddsColumns()) {
        window.interaction.OnClick(cells.Headers(),
                                   [&window, kind = kind](int, int row) { Odds_Click(window, row, kind); });
    }

    window.interaction.OnClick({"軸"}, [&window](int col, int row) {
        window.SSData.MarkCell(col, row, true);
        ViewJikuOdds(window, col, row);
    });
}

void ViewJikuOdds(CardWindow& window, int axisColumn, int axisRow)
{
    FillAxisOdds(*Spread::Edit(window.sprData), axisColumn, axisRow, window.RACE_KEY);
}

void mnuViewOdds_Click(CardWindow& window, int index)
{
    static constexpr std::array kShow{
        &OddsViewer::ShowOddsWin,    &OddsViewer::ShowOddsUma,  &OddsViewer::ShowOddsWide,    &OddsViewer::ShowOddsSet,
        &OddsViewer::ShowOddsUmatan, &OddsViewer::ShowOddsTrio, &OddsViewer::ShowOddsTrifecta};
    if (!window.Selection().IsComplete() || window.RACE_KEY.isEmpty())
        return;
    gOdds.RaceKey = window.RACE_KEY;
    gOdds.AppDir = gAppDir;
    (gOdds.*kShow.at(index))();
}

void mnuSirusi_Click(CardWindow& window)
{
    frmQVSirusi(window.RACE_KEY, ReadMarks(window.sprData.Cells()), &window).exec();
}

} // namespace qv
