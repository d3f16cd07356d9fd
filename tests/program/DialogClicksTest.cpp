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
#include <QTest>
#include <gmock/gmock.h>

namespace qv::test {
namespace {

const RaceKey kFirstRace = "06195201"; // the viewer starts on it
constexpr int kRow = 8;                // low enough for the dialog to fit above it

// A double-click of a hand. Qt counts from press to press, and takes a slow one for two clicks.
constexpr int kGapMs = 100;
constexpr int kQuickMs = 30;
constexpr int kSlowMs = 450;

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

    /// Opens the bets dialog with its OK button over that cell of the main window, and clicks OK twice.
    void ClickOkTwiceOver(const QPoint& cell, int heldMs) const
    {
        const QPoint target = desktop.Geometry(kMain).topLeft() + cell;
        desktop.Press(kMain, {"alt+t", "s"});
        const QPoint corner = target - ok;
        desktop.Move(kBetDialog, corner);
        desktop.Move(kBetDialog, corner - (desktop.Geometry(kBetDialog).topLeft() - corner)); // less its frame
        ASSERT_EQ(desktop.Geometry(kBetDialog).topLeft() + ok, target);
        desktop.DoubleClick(kBetDialog, ok, heldMs, kGapMs);
    }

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
    const QPoint oddsTab = TabPoint(kOddsTab);
    const QPoint winOdds = CellPoint("単勝オッズ", kRow, {}, kOddsTab);
    const QPoint nextWinOdds = CellPoint("単勝オッズ", kRow + 1, {}, kOddsTab);
    Child viewer = desktop.Start(folder.Path("QVView"));
    desktop.Click(kMain, oddsTab);
    ASSERT_TRUE(Settled());

    ClickOkTwiceOver(winOdds, kSlowMs);
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(desktop.ShowsOnly({kMain}));
    EXPECT_FALSE(QFile::exists(folder.Path("QVBET" + kFirstRace))) << "a bet was picked";

    // A click of its own does pick a bet. Qt would take one on the same cell for the second of a double-click.
    desktop.Click(kMain, nextWinOdds);
    EXPECT_TRUE(WaitFor([&] { return QFile::exists(folder.Path("QVBET" + kFirstRace)); }));
}

} // namespace
} // namespace qv::test
