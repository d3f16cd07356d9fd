/*
 * Turns a grid row into a race key and horse number, reads that runner's earlier runs and shows
 * them in a new window. If there is no such runner, log entries and a message box take its place.
 */
#include "racecard/ViewKako.h"

#include "app/Guard.h"
#include "app/mdlQVCommon.h"
#include "card/CardWindow.h"
#include "db/mdlKTAccess.h"
#include "pastrace/frmQVKako.h"
#include "platform/engine/Errors.h"
#include "platform/forms/MsgBox.h"

namespace qv {
namespace {

void ReportMissingRunner(const RaceKey& key, const QString& horseNumber)
{
    const QStringList entries = {
        "★☆５走詳細表示にカレントレコードなしのエラー発生",
        gQVDB,
        QString("FROM T競走馬データ WHERE レースキー = '%1' AND 馬番 = '%2'").arg(key, horseNumber),
    };
    // Each line becomes a log entry of its own, the last one naming the record that was looked
    // for.
    for (const QString& entry : entries)
        gLog.WriteLog(Error(err::kNoCurrentRow, entry), "ViewKako", 0, true);
    MsgBox("５走詳細表示に致命的なエラーが発生しました\n"
           "お手数ですが、エラーログをサポートまでお送りください\n"
           "support@orvanta.example",
           MsgIcon::Critical);
}

} // namespace

void ViewKako(CardWindow& view, int row)
{
    Guard("ViewKako", [&] {
        const Database database = DBOpn(gQVDB);
        // This also changes the view's own key, so later readers such as mnuVorm_Click get the
        // race found here.
        view.RACE_KEY = GetRaceKey(database, view.Selection());
        const QString horseNumber = GetHorseNumber(view.sprData.Cells(), row);

        if (const auto horse = ReadEarlierRuns(database, view.RACE_KEY, horseNumber))
            (new frmQVKako(*horse))->Show();
        else
            ReportMissingRunner(view.RACE_KEY, horseNumber);
    });
}

} // namespace qv
