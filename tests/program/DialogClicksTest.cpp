#include "card/BuiltInTabs.h"
#include "platform/os/SettingsStore.h"
#include "program/Desktop.h"
#include "program/Viewer.h"
#include "support/Headless.h"
#include "support/ProgramFolder.h"
#include "support/Widgets.h"
#include "tools/frmQVSirusi.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <gmock/gmock.h>

namespace qv::test {
namespace {

const RaceKey kFirstRace = "06195201"; // the viewer starts on it
constexpr int kRow = 8;                // low enough for the dialog to fit above it

// A double-click of a hand. Qt counts from press to press, and takes a slower one for two clicks.
constexpr int kGapMs = 100;
constexpr int kQuickMs = 30;

/// The desktop's, as the viewer has it from Qt too.
int Interval()
{
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

/// Where the bets dialog draws its OK button, found on a dialog of our own.
QPoint OkPoint()
{
    frmQVSirusi dialog({}, {}, nullptr);
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QCoreApplication::sendPostedEvents(); // the layout
    const QWidget& ok = Find(dialog, "cmdOK");
    return ok.mapTo(&dialog, ok.rect().center());
}

class DialogClicks : public testing::Test {
protected:
    DialogClicks()
    {
        folder.Write("QV.INI", "[QVMemo]\r\nEnabled=OFF\r\n");
        QFile::copy(BuiltProgram("QVView"), folder.Path("QVView")); // it leaves the bets beside itself
        folder.AddProgram("VADiravav.exe");
        folder.AddProgram("Pellorin.exe");
        folder.Insert("Sアドイン管理", {{"ソフトID", "Pellorin"}, {"パス", folder.Path("Pellorin.exe")}});
    }

    /// Where that cell of the main window lies on the screen.
    QPoint OnScreen(const QPoint& cell) const { return desktop.Geometry(kMain).topLeft() + cell; }

    /// Opens the bets dialog with its OK button over that cell of the main window.
    void OpenBetsOver(const QPoint& cell) const
    {
        const QPoint target = OnScreen(cell);
        desktop.Press(kMain, {"alt+t", "s"});
        const QPoint corner = target - ok;
        desktop.Move(kBetDialog, corner);
        desktop.Move(kBetDialog, corner - (desktop.Geometry(kBetDialog).topLeft() - corner)); // less its frame
        ASSERT_EQ(desktop.Geometry(kBetDialog).topLeft() + ok, target);
    }

    /// The same, and clicks OK twice.
    void ClickOkTwiceOver(const QPoint& cell, int heldMs) const
    {
        OpenBetsOver(cell);
        desktop.DoubleClick(kBetDialog, ok, heldMs, kGapMs);
    }

    /// The odds tab, where a click on an odds cell picks a bet.
    void ShowOddsTab() const
    {
        desktop.Click(kMain, TabPoint(kOddsTab));
        ASSERT_TRUE(Settled());
    }

    static QPoint WinOdds(int row) { return CellPoint("単勝オッズ", row, {}, kOddsTab); }

    qsizetype PickedBets() const { return folder.Read("QVBET" + kFirstRace).count('\n'); }

    /// Once the viewer has copied its card, it has handled all the input that came before. A window under a dialog
    /// or building a card swallows the keys.
    testing::AssertionResult Settled() const
    {
        desktop.ClearClipboard();
        const bool copied = WaitFor([&] {
            desktop.Press(kMain, {"ctrl+c"});
            return !desktop.Clipboard().isEmpty();
        });
        return testing::AssertionResult(copied)
               << "the main window copies nothing; on the desktop: " << desktop.Titles().join(" | ").toStdString();
    }

    qsizetype HandOvers() const { return QDir(folder.Path("temp")).entryList(QDir::Files).size(); }

    static QString HistoryRequest() { return GetSetting("VADiravav", "History", "Name"); }

    const ProgramFolder folder{Data::Sample};
    const QPoint ok = OkPoint();
    const Desktop desktop;
};

TEST_F(DialogClicks, AQuickDoubleClickOnOkLeavesTheCardBeneathAlone)
{
    const QPoint horseName = CellPoint("馬名", kRow);
    const QPoint fiveRuns = CellPoint("５走詳細", kRow);
    Child viewer = desktop.Start(folder.Path("QVView"));
    desktop.WaitForWindow(kMain);

    int answers = 0;
    for (const QPoint& cell : {horseName, fiveRuns}) {
        ClickOkTwiceOver(cell, kQuickMs);
        ASSERT_TRUE(Settled());
        EXPECT_TRUE(desktop.ShowsOnly({kMain})) << "no dialog and no five-run card";
        EXPECT_EQ(HistoryRequest(), "") << "no history viewer";
        EXPECT_THAT(folder.ArgumentsOf("Pellorin.exe"), testing::ElementsAre("-nml", testing::_));
        EXPECT_EQ(HandOvers(), ++answers) << "the bets go once";
    }

    // The same double-click straight on the card does start the history viewer.
    desktop.DoubleClick(kMain, horseName);
    EXPECT_TRUE(WaitFor([] { return !HistoryRequest().isEmpty(); }));
    folder.ArgumentsOf("VADiravav.exe");
}

TEST_F(DialogClicks, ASlowDoubleClickOnOkPicksNoBetBeneath)
{
    const QPoint winOdds = WinOdds(kRow);
    Child viewer = desktop.Start(folder.Path("QVView"));
    ShowOddsTab();

    // Held down for long, but its second press still soon after the first.
    ClickOkTwiceOver(winOdds, Interval() / 2);
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(desktop.ShowsOnly({kMain}));
    EXPECT_EQ(PickedBets(), 0);

    // A click of its own does pick a bet. Qt would take one on the same cell for the second of a double-click.
    desktop.Click(kMain, WinOdds(kRow + 1));
    EXPECT_TRUE(WaitFor([&] { return PickedBets() == 1; }));
}

TEST_F(DialogClicks, ClicksOnTheCardSoonAfterOkReachIt)
{
    const QPoint winOdds = WinOdds(kRow);
    const QPoint later = WinOdds(kRow + 2);
    QList<QPoint> inARow;
    for (const int row : {1, 2, 3, 4, 5, 6, 7, 9, 11, 12})
        inARow << WinOdds(row);
    Child viewer = desktop.Start(folder.Path("QVView"));
    ShowOddsTab();

    // Elsewhere on the card, as soon after OK as the second click of a double-click.
    OpenBetsOver(winOdds);
    desktop.ClickInTurn({OnScreen(winOdds), OnScreen(later)}, Interval() * 3 / 4);
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(desktop.ShowsOnly({kMain}));
    EXPECT_EQ(PickedBets(), 1);

    // Ten in a row, each as soon after the one before.
    OpenBetsOver(winOdds);
    QList<QPoint> clicks = {OnScreen(winOdds)};
    for (const QPoint& cell : inARow)
        clicks << OnScreen(cell);
    desktop.ClickInTurn(clicks, Interval() * 19 / 20);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(PickedBets(), 1 + 10);
}

TEST_F(DialogClicks, APressFartherFromOkThanADoubleClickMayStrayReachesTheCard)
{
    const QPoint winOdds = WinOdds(kRow);
    const QPoint stray(0, QGuiApplication::styleHints()->mouseDoubleClickDistance() + 2);
    Child viewer = desktop.Start(folder.Path("QVView"));
    ShowOddsTab();

    OpenBetsOver(winOdds);
    desktop.ClickInTurn({OnScreen(winOdds), OnScreen(winOdds) + stray}, kGapMs);
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(desktop.ShowsOnly({kMain}));
    EXPECT_EQ(PickedBets(), 1);
}

} // namespace
} // namespace qv::test
