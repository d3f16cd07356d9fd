/*
 * Puts the whole card or its current cell on the clipboard as plain text.
 */
#include "card/CopyCommands.h"

#include "card/CardWindow.h"
#include "platform/spread/Clipboard.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

namespace qv {

void mnuClipCopy_Click(CardWindow& window)
{
    const Sheet& card = window.sprData.Cells();
    // Columns count from 1 and row 0 is the header, so this range starts at the first header cell.
    QGuiApplication::clipboard()->setText(TabSeparated(card, {{1, 0}, {card.MaxCols(), card.MaxRows()}}));
}

void mnuCopy_Click(CardWindow& window)
{
    const CellPlace cell = window.sprData.Current();
    QGuiApplication::clipboard()->setText(window.sprData.Cells().GetText(cell.col, cell.row));
}

void mnuCopy1_Click(CardWindow& window)
{
    window.Command("mnuCopy").trigger();
}

} // namespace qv
