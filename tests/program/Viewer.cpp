/*
 * Hands races to a running viewer through a file, and finds where that viewer draws a tab or a
 * cell by opening the same main window in the test process and measuring it there. Each question
 * opens a fresh twin and deletes it on return.
 */
#include "program/Viewer.h"

#include "app/mdlQVCommon.h"
#include "app/mdlQVView.h"
#include "racecard/frmQVView.h"

#include <QFile>
#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

std::unique_ptr<frmQVView> OpenTwin()
{
    gMemoEnabled = false;
    std::unique_ptr<frmQVView> view(&frmQVView::Open());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    return view;
}

int TabIndex(const frmQVView& view, const QString& caption)
{
    return int(view.tabView.Captions().indexOf(caption));
}

} // namespace

void HandOverRace(const TempFolder& folder, const RaceKey& key)
{
    // Written under another name and then renamed, so that the viewer cannot read half a request.
    // QFile::rename() does not overwrite, so a request still waiting fails this.
    folder.Write("request", "[QVView]\r\nRACE_KEY=" + key.toLatin1() + "\r\n");
    EXPECT_TRUE(QFile::rename(folder.Path("request"), folder.Path("QVView.ini")));
}

QPoint TabPoint(const QString& caption)
{
    const auto view = OpenTwin();
    return view->tabView.mapTo(view.get(), view->tabView.TabRect(TabIndex(*view, caption)).center());
}

QPoint CellPoint(const QString& header, int row, const RaceName& race, const QString& tab)
{
    const auto view = OpenTwin();
    if (race.IsComplete())
        view->SelectRace(race);
    // Without a matching tab the index is -1.
    view->tabView.Select(TabIndex(*view, tab));
    view->ViewData();
    QCoreApplication::sendPostedEvents(); // the layout

    const Spread& grid = view->sprData;
    const QRect cell = grid.CellRect({GetColByCaption(grid.Cells(), header), row});
    EXPECT_FALSE(cell.isEmpty()) << header.toStdString() << " is not drawn in row " << row;
    // The header row is painted by a widget of its own, so its cells are mapped from there.
    const QWidget* pane = row == 0 ? grid.horizontalHeader()->viewport() : grid.viewport();
    return pane->mapTo(view.get(), cell.center());
}

} // namespace qv::test
