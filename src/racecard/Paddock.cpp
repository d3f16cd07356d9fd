/*
 * Gives the browse window a callback that reads race key and date from the view whenever it is
 * called.
 */
#include "racecard/Paddock.h"

#include "card/CardWindow.h"
#include "tools/frmQVBrowse.h"

namespace qv {

void mnuAsimoto_Click(CardWindow& view)
{
    frmQVBrowse::Open([&view] { return frmQVBrowse::Race{view.RACE_KEY, view.Selection().date}; });
}

} // namespace qv
