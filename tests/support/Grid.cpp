#include "support/Grid.h"

#include <QHeaderView>
#include <QTest>

#include <stdexcept>

namespace qv::test {
namespace {

struct Target {
    QWidget* pane;
    QPoint point;
};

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

} // namespace qv::test
