// Exporting the last race of a day at three venues into the workbook that holds the others.
#include "Harness.h"

#include "app/mdlQVCommon.h"
#include "db/mdlKTAccess.h"
#include "racecard/frmQVView.h"

#include <QAction>

namespace qv::bench {
namespace {

constexpr int kRaces = 36;
constexpr char kWorkbook[] = "20191208.xls";

void LastSheet(Timing& timing)
{
    const test::ProgramFolder folder(test::Data::Sample);
    // Ordered by field size, so that the race exported last, the one that is timed, has the
    // largest field of the day.
    const QStringList races = folder.Rows("SELECT レースキー FROM T番組データ WHERE 年月日 = '20191208' ORDER BY 頭数");
    Require(races.size() == kRaces, "a day of 36 races");

    frmQVView& view = frmQVView::Open();
    const auto exportCard = [&] { view.Command("mnuExcel").trigger(); };
    QByteArray withoutLast;
    for (const RaceKey& key : races) {
        view.SelectRace(FindRace(DBOpn(gQVDB), TableFamily::T, key).value());
        view.ViewData();
        // Read before each export: after the loop it holds the 35 sheets made before the last, and
        // the view still shows the 36th race.
        withoutLast = folder.Read(kWorkbook);
        exportCard();
    }

    // Without the old workbook put back, each repetition would export a race whose sheet is
    // already there.
    timing.Measure(exportCard, [&] { folder.Write(kWorkbook, withoutLast); });
    Require(folder.Read(kWorkbook).size() > withoutLast.size(), "one more sheet");
    Require(folder.messages.empty() && folder.Log().isEmpty(), "an export without complaint");
}

const Figures excelFigures([] { Figure("excel/36th sheet", Within(100), LastSheet); });

} // namespace
} // namespace qv::bench
