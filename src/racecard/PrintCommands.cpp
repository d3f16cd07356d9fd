#include "racecard/PrintCommands.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "db/mdlKTAccess.h"
#include "grid/frmQVPreview.h"
#include "grid/frmQVPrintOption.h"
#include "platform/Error.h"
#include "platform/forms/Application.h"
#include "platform/forms/Busy.h"
#include "platform/forms/MsgBox.h"
#include "platform/os/Modules.h"
#include "platform/spread/Printer.h"
#include "racecard/frmQVView.h"

#include <QScopeGuard>

namespace qv {
namespace {

constexpr int kRacingDayLength = 6; ///< Venue, year, meeting and day at the front of a race key.

void SetPrintSetting(frmQVView& view)
{
    view.sprData.printOptions = {.header = {view.Selection().Title() + ' ' + view.tabView.SelectedCaption(), ""},
                                 .marginTop = gPrintMarginTop,
                                 .marginBottom = gPrintMarginBottom,
                                 .smartPrint = gPrintSmartPrint,
                                 .colour = gPrintColor};
}

/// A job that went out shows nothing on screen, so one that did not says so in the status bar, in its first line, on
/// its way to the log. Without Qt PrintSupport no job goes out for the rest of the run, which a message tells once.
void ShowingFailure(frmQVView& view, const Handler& print)
{
    view.SetStatus({});
    try {
        print();
    } catch (const Error& error) {
        view.SetStatus("印刷できません：" + error.Description().section(u'\n', 0, 0));
        if (const auto* missing = dynamic_cast<const ModuleMissing*>(&error)) {
            TellMissingOnce(*missing, &view);
            throw missing->ForLog();
        }
        throw;
    }
}

/// An Error unless the card on show is then that race's.
void ShowRace(frmQVView& view, const Database& database, const RaceKey& key)
{
    if (const auto name = FindRace(database, TableFamily::T, key)) {
        view.SelectRace(*name);
        view.ViewData();
    }
    if (view.RACE_KEY != key || view.sprData.Cells().MaxCols() == 0)
        throw Error(err::kNotSet, "印刷するレースを表示できません: " + key);
}

void PrintRaces(frmQVView& view, const Database& database, const Sql& keys)
{
    // Another program's hand-over waits in its file until the last race is printed.
    QTimer& timView = view.handOver.timView;
    timView.stop();
    const auto resume = qScopeGuard([&] { timView.start(); });
    const Hourglass hourglass;

    ShowingFailure(view, [&] {
        Pacer pacer;
        for (Recordset races = TBOpn(database, keys); !races.Eof(); races.MoveNext()) {
            ShowRace(view, database, races[0].Text());
            mnuPrint_Click(view);
            if (pacer.Due()) {
                const Disabled disabled(view);
                DoEvents();
            }
        }
    });
}

} // namespace

void mnuUser_Click(frmQVView& view)
{
    frmQVPrintOption(&view).exec();
}

void mnuPreview_Click(frmQVView& view)
{
    SetPrintSetting(view);
    // Without Qt PrintSupport the preview still shows the printout, on A4, once the user has been told why.
    Guard("mnuPreview_Click", [&] { ShowingFailure(view, RequirePrintSupport); });
    ShowingFailure(view, [&] { frmQVPreview(view.sprData.Cells(), view.sprData.printOptions, &view).exec(); });
}

void mnuPrint_Click(frmQVView& view)
{
    SetPrintSetting(view);
    ShowingFailure(view, [&] { PrintSheet(view.sprData.Cells(), view.sprData.printOptions); });
}

void mnuPrintJo_Click(frmQVView& view)
{
    const RaceName name = view.Selection();
    if (!name.IsComplete())
        return;
    const Database database = DBOpn(gQVDB);
    const RaceKey key = GetRaceKey(database, name);
    if (key.isEmpty())
        return;
    PrintRaces(view, database,
               {"SELECT レースキー FROM T番組データ WHERE substr(レースキー, 1, ?) = ? ORDER BY レースキー",
                {kRacingDayLength, key.left(kRacingDayLength)}});
}

void mnuPrintToday_Click(frmQVView& view)
{
    const QString date = view.Selection().date.remove('/');
    PrintRaces(view, DBOpn(gQVDB), {"SELECT レースキー FROM T番組データ WHERE 年月日 = ? ORDER BY レースキー", {date}});
}

} // namespace qv
