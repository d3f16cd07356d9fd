#include "racecard/Download.h"

#include "app/mdlQVCommon.h"
#include "app/mdlQVView.h"
#include "app/mdlZeller.h"
#include "db/Deviation.h"
#include "platform/forms/Application.h"
#include "platform/os/Clock.h"
#include "platform/text/Dates.h"
#include "racecard/RaceLists.h"
#include "racecard/frmQVView.h"
#include "sys/mdlKTTopMost.h"

namespace qv {
namespace {

void Announce(CardWindow& view, const QString& step)
{
    view.SetStatus(step + "しばらくお待ちください。");
    DoEvents();
}

void FetchPreRaceData(frmQVView& view)
{
    const Working working(view, {});
    Announce(view, "最新直前情報を取得しています。");
    gDownloadMode = "TYBR";
    gDownloadDate = DateKey(Today());
    DownloadWexoData(gDownloadMode, gDownloadDate);

    Announce(view, "直前情報の偏差値を計算しています。");
    CalcHensa("TY");
    if (gQVFavoGetAfter == "True")
        view.Favo.Fetch({}, 0);

    Announce(view, "データを再表示しています。");
}

} // namespace

void mnuDownload_Click(frmQVView& view)
{
    const Hourglass untilShown;
    FetchPreRaceData(view);
    view.ViewData();
    ForceForeground(view);
}

void mnuReplace_Click(frmQVView& view)
{
    // What the start could not read is waited for once, by the look that tells why, and not again by the deviations.
    const bool readable = !view.Unread() || !RaceLists::Trouble(kLockWait);
    if (readable)
        CalcHensa("TY");
    if (view.Unread())
        view.ReadAgain(readable ? kLockWait : LockWait{}, true);
    else
        view.ViewData();
}

} // namespace qv
