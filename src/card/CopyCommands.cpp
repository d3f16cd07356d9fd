#include "card/CopyCommands.h"

#include "card/CardWindow.h"
#include "platform/spread/Clipboard.h"

#include <QAction>

namespace qv {

void mnuClipCopy_Click(CardWindow& window)
{
    const Sheet& card = window.sprData.Cells();
    CopyToClipboard(card, {{1, 0}, {card.MaxCols(), card.MaxRows()}});
}

void mnuCopy_Click(CardWindow& window)
{
    const CellPlace cell = window.sprData.Current();
    CopyToClipboard(window.sprData.Cells(), {cell, cell});
}

void mnuCopy1_Click(CardWindow& window)
{
    window.Command("mnuCopy").trigger();
}

} // namespace qv
