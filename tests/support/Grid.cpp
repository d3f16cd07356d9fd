/*
 * Turns a column and row into a widget and a point in it, and sends mouse or tooltip events there.
 * Functions that send events go through Aim first, which scrolls and then measures. ShownText and
 * Condensing send none and read the fitted lines from the grid instead.
 */
#include "support/Grid.h"

#include "platform/forms/Look.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QTest>
#include <QToolTip>

#include <stdexcept>

namespace qv::test {
namespace {

struct Target {
    QWidget* pane;
    QPoint point;
};

// Columns count from 1 here and from 0 in the model; row 0 is the header, so row 1 is the model's
// row 0. For the header the first model row is scrolled to, which still brings the column into
// view. The rectangle is asked for after scrolling, because scrolling moves it.
Target Aim(Spread& grid, int col, int row)
{
    grid.scrollTo(grid.model()->index(std::max(row - 1, 0), col - 1));
    QWidget* pane = row == 0 ? grid.horizontalHeader()->viewport() : grid.viewport();
    const QRect rect = grid.CellRect({col, row});
    if (rect.isEmpty())
        throw std::runtime_error(QString("cell %1, %2 is not drawn").arg(col).arg(row).toStdString());
    return {pane, rect.center()};
}

} // namespace

void ClickCell(Spread& grid, int col, int row)
{
    const auto [pane, point] = Aim(grid, col, row);
    QTest::mouseClick(pane, Qt::LeftButton, {}, point);
}

void DoubleClickCell(Spread& grid, int col, int row)
{
    // Aimed once for the whole sequence of press, release, double click and release, so all of it
    // lands on the same pixel.
    const auto [pane, point] = Aim(grid, col, row);
    QTest::mouseClick(pane, Qt::LeftButton, {}, point);
    QTest::mouseDClick(pane, Qt::LeftButton, {}, point);
    QTest::mouseRelease(pane, Qt::LeftButton, {}, point);
}

void RightClickCell(Spread& grid, int col, int row)
{
    const auto [pane, point] = Aim(grid, col, row);
    QTest::mouseClick(pane, Qt::RightButton, {}, point);
}

QString ShownText(Spread& grid, int col, int row)
{
    QString shown;
    for (const FittedLine& line : grid.Fitted({col, row}))
        shown += line.text;
    return shown;
}

double Condensing(Spread& grid, int col, int row)
{
    const Cell& cell = grid.Cells().At(col, row);
    const QFontMetricsF metrics(Font(cell.fontName, grid.Cells().fontSize, cell.bold));
    // Starting at 1 means that a cell without lines, or with lines wider than natural, gives 1. A
    // line drawn 45 wide that needs 60 gives 0.75.
    double narrowest = 1;
    for (const FittedLine& line : grid.Fitted({col, row})) {
        // An empty line has no natural width to divide by.
        if (const double natural = metrics.horizontalAdvance(line.text); natural > 0)
            narrowest = std::min(narrowest, line.width / natural);
    }
    return narrowest;
}

QString ToolTipOf(Spread& grid, int col, int row)
{
    // A tooltip left from an earlier cell would otherwise be read as this cell's.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        throw std::runtime_error("a tooltip stays");
    const auto [pane, point] = Aim(grid, col, row);
    QHelpEvent event(QEvent::ToolTip, point, pane->mapToGlobal(point));
    // sendEvent returns once the event is handled, so the tooltip can be read straight after.
    QCoreApplication::sendEvent(pane, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace qv::test
