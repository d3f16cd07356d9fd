/*
 * Exports the cells on show, with the workbook named by the selection's date and the sheet by its
 * venue and two-digit race number.
 */
#include "card/ExcelCommand.h"

#include "app/mdlQVCommon.h"
#include "card/CardWindow.h"
#include "grid/mdlQVExcel.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"

namespace qv {

void mnuExcel_Click(CardWindow& window)
{
    const RaceName name = window.Selection();
    ExportSpreadToExcel(gAppDir + DateKey(ToDate(name.date)) + ".xls",
                        name.venue + FormatNumber(name.race, u"00") + 'R', window.sprData.Cells());
}

} // namespace qv
