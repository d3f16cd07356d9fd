/*
 * Checks which windows keep the viewer running, by opening and closing them on a virtual desktop
 * in different orders. Each test waits for the exact set of windows after a step, so the next
 * input meets a settled program, and finally expects the process to end by itself.
 */
#include "program/Desktop.h"
#include "program/Viewer.h"
#include "support/ProgramFolder.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

class Lifetime : public testing::Test {
protected:
    Lifetime() { folder.Write("QV.INI", "[QVMemo]\r\nEnabled=OFF\r\n"); }

    void HandOverPastRace() const
    {
        HandOverRace(folder, folder.Rows("SELECT min(レースキー) FROM D番組データ").front());
    }

    void ExpectCleanEnd(Child& viewer) const
    {
        // WaitForExit gives -1 for a viewer that was killed or still runs, so 0 also shows that no
        // hidden window kept it going.
        EXPECT_EQ(viewer.WaitForExit(), 0);
        EXPECT_THAT(folder.Log(), testing::SizeIs(1)); // the start
    }

    const ProgramFolder folder{Data::Sample};
    const Desktop desktop;
};

TEST_F(Lifetime, TheMainWindowTakesItsSideWindowsAndTheProgramWithIt)
{
    Child viewer = desktop.StartViewer();
    desktop.Press(kMain, {"alt+v", "p", "p", "Return"}); // the second entry with that access key
    ASSERT_TRUE(desktop.ShowsOnly({kMain, kPaddock}));

    desktop.Close(kMain);
    ExpectCleanEnd(viewer);
}

TEST_F(Lifetime, StartedForAPastRaceItShowsNoMainWindowAndEndsWithThatRace)
{
    HandOverPastRace();
    Child viewer = desktop.StartViewer();
    ASSERT_TRUE(desktop.ShowsOnly({kPast}));

    desktop.Press(kPast, {"alt+f", "q"});
    ExpectCleanEnd(viewer);
}

TEST_F(Lifetime, AHiddenHostGoesOnTakingRacesAndEndsWithThePastWindow)
{
    Child viewer = desktop.StartViewer();
    desktop.WaitForWindow(kMain);
    // Not before the main window shows: a race already waiting at the start would open without
    // one, as in the test above.
    HandOverPastRace();
    ASSERT_TRUE(desktop.ShowsOnly({kMain, kPast}));
    desktop.Close(kMain);
    ASSERT_TRUE(desktop.ShowsOnly({kPast}));

    HandOverRace(folder, "06195211");
    ASSERT_TRUE(desktop.ShowsOnly({"2019/12/08 中山 11R" + kMain, kPast}));
    desktop.Close(kPast);
    // Now the roles are swapped: the main window, back for race 11, must outlive the past one. The
    // next round hides it again, and there the past window's end is the program's.
    ASSERT_TRUE(desktop.ShowsOnly({kMain}));

    HandOverPastRace();
    ASSERT_TRUE(desktop.ShowsOnly({kMain, kPast}));
    desktop.Close(kMain);
    ASSERT_TRUE(desktop.ShowsOnly({kPast}));
    desktop.Close(kPast);
    ExpectCleanEnd(viewer);
}

TEST_F(Lifetime, FiveRunCardsOutliveTheMainWindowAndTheLastEndsTheProgram)
{
    const QPoint first = CellPoint("５走詳細", 1);
    const QPoint second = CellPoint("５走詳細", 2);
    Child viewer = desktop.StartViewer();
    desktop.DoubleClick(kMain, first);
    ASSERT_TRUE(desktop.ShowsOnly({kMain, kFiveRuns}));
    // This brings the main window to the front first, since the new card may cover the cell.
    desktop.DoubleClick(kMain, second);
    ASSERT_TRUE(desktop.ShowsOnly({kMain, kFiveRuns, kFiveRuns}));

    desktop.Close(kMain);
    ASSERT_TRUE(desktop.ShowsOnly({kFiveRuns, kFiveRuns}));
    // Both cards match, so this closes the older one.
    desktop.Close(kFiveRuns);
    ASSERT_TRUE(desktop.ShowsOnly({kFiveRuns}));

    constexpr QPoint kQuitButton(18, 18);
    desktop.Click(kFiveRuns, kQuitButton);
    ExpectCleanEnd(viewer);
}

} // namespace
} // namespace qv::test
