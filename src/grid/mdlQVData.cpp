#include "grid/mdlQVData.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "db/mdlKTAccess.h"
#include "ext/SpreadHelper.h"
#include "grid/rules/Dispatch.h"
#include "grid/rules/Headers.h"
#include "platform/spread/Spread.h"
#include "sys/mdlKTTopMost.h"

#include <limits>
#include <utility>

namespace qv {

bool gReloadBetFile = false;

namespace {

using namespace rules;

constexpr int kWidthUnitPerPoint = 13; // in twips
constexpr int kHeaderLines = 4;        ///< On every tab alike, so that the runners' rows keep their places.

/// A stored size that is no positive number would make every column 0 wide: the card is shown at the default size
/// instead, and the stored value is logged once for as long as it stays.
int CardFontSize()
{
    static bool logged = false;
    const int points = ReadFontSize();
    if (points > 0) {
        logged = false;
        return points;
    }
    if (!std::exchange(logged, true)) {
        gLog.WriteLog(Error(err::kInvalidArgument, "QV.INI [QVView] FontSize が正の数ではありません。" +
                                                       QString::number(kDefaultFontSize) + " ポイントで表示します。"),
                      "ViewSpreadData", 0, true);
    }
    return kDefaultFontSize;
}

void ApplyFontSize(Sheet& sheet)
{
    const int points = CardFontSize();
    if (points > std::numeric_limits<std::int16_t>::max() / kWidthUnitPerPoint)
        throw Overflow();
    sheet.fontSize = points;
    sheet.headerLines = kHeaderLines;
    gColWidthUnit = points * kWidthUnitPerPoint;
}

/// The name under which a failure in that column is logged.
QString Procedure(const QString& header = {})
{
    return "ViewSpreadData[" + header + "]";
}

/// Row by row and from left to right, so that a rule finds what the columns before it noted.
/// False after a failing cell.
bool FormatCells(CardBuild& card, const std::vector<CardColumn>& columns, CardForm& form)
{
    struct Job {
        const CardColumn& column;
        const Step& rule;
        QString procedure;
    };
    std::vector<Job> jobs;
    for (const CardColumn& column : columns)
        jobs.push_back({column, RuleFor(column.key), Procedure(card.sheet.GetText(column.col, 0))});

    if (card.record.RecordCount() > 0) {
        card.record.MoveFirst();
        form.StartProgress(card.sheet.MaxRows() * card.sheet.MaxCols());
    }
    for (int row = 1; row <= card.sheet.MaxRows(); ++row) {
        for (const Job& job : jobs) {
            form.StepProgress();
            CardCell at(card, job.column, row);
            if (!Guard(job.procedure, [&] { job.rule(at); }))
                return false;
        }
        card.NextRunner();
    }
    return true;
}

} // namespace

void ViewSpreadData(const RaceKey& raceKey, Spread& spr, Recordset& dat, bool HideAfter)
{
    if (!gCurForm)
        throw Error(err::kNotSet, "出馬表のウィンドウがありません。");
    CardForm& form = *gCurForm; // another window may become current while events run

    const Spread::Edit sheet(spr);
    ApplyFontSize(*sheet);
    SpreadHelper helper;
    helper.Attach(spr);
    helper.Reset(); // the last card's highlight and mark

    Guard(Procedure(), [&] {
        CardBuild card(raceKey, *sheet, dat, DBOpn(gQVDB));
        const bool thisWeek = form.Name() == "frmQVView";
        if (!FormatCells(card, LayOutColumns(*sheet, thisWeek), form))
            return;
        spr.ScrollHome();
        spr.SetCellsVisible(!HideAfter);
        ForceForeground(form.Window());
    });
}

} // namespace qv
