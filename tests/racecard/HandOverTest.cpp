/*
 * Hands race keys to the program while it runs or before it starts, and checks which window takes
 * them. A race of this week goes to the main window; one found only in the past tables opens a
 * second window, reused for later past races. A timer tick takes a request when no work, menu or
 * dialog is in the way, and otherwise leaves it for a later tick. The main window hosts the past
 * one, so it hides instead of unloading while that is open, and the program ends when neither is
 * left.
 */
#include "racecard/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>

namespace qv::test {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class HandOverTest : public MainWindowTest {
protected:
    HandOverTest()
    {
        AddRace(kRace1);
        AddRace(kRace2);
        AddRace(kPastRace, 2, "20191103", TableFamily::D);
    }

    /// Whether an event loop ends for lack of loaded windows.
    static bool ProgramEnds(std::chrono::milliseconds within = 1min)
    {
        constexpr int kStillRunning = 1;
        QTimer limit;
        QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(kStillRunning); });
        limit.start(within);
        return QCoreApplication::exec() != kStillRunning;
    }
};

TEST_F(HandOverTest, ARaceOfThisWeekShowsAtStartAndLater)
{
    WriteHandOver(kRace2.toLatin1());
    EXPECT_EQ(Open().RACE_KEY, kRace2);
    EXPECT_FALSE(HandOverWaits());

    AddRace("09195311", 1, "20191214"); // loaded after the lists were filled
    HandOver("09195311");
    EXPECT_EQ(view->windowTitle(), "2019/12/14 阪神 11R - 今週データ");
    EXPECT_THAT(ColumnTexts(*view, "血統登録番号"), ElementsAre("0919531101"));
    EXPECT_EQ(Past(), nullptr);
}

TEST_F(HandOverTest, ARequestForNoRaceIsDropped)
{
    Open();
    // The last key, pasted between quotes into a query, would turn the condition into one that is
    // true for every race. It has to be looked up as a plain value and match nothing.
    for (const char* key : {"", "06195212", "' OR ''='"})
        HandOver(key);
    EXPECT_EQ(view->RACE_KEY, kRace1);
    EXPECT_EQ(Past(), nullptr);
    EXPECT_THAT(folder.Log(), IsEmpty());
}

TEST_F(HandOverTest, ARequestSurvivesAFailedLookUp)
{
    Open();
    // With the table renamed the look-up raises an error instead of finding no race. A request
    // dropped at that point could not open the past window once the table is back.
    folder.Execute("ALTER TABLE D番組データ RENAME TO 退避");
    WriteHandOver(kPastRace.toLatin1());
    ASSERT_TRUE(WaitFor([&] { return Logged("GetViewRace"); }));
    folder.Execute("ALTER TABLE 退避 RENAME TO D番組データ");
    EXPECT_TRUE(WaitFor(Past));
}

TEST_F(HandOverTest, ARequestWaitsForWorkMenusAndDialogs)
{
    Open();
    // The past window is opened beforehand so that work in either window can be tried as a reason
    // to wait.
    HandOver(kPastRace);
    view->handOver.timView.stop(); // a tick between two of the cases would rightly take the request
    const auto expectWaiting = [&](QWidget&) {
        WriteHandOver(kRace2.toLatin1());
        view->handOver.timView_Timer();
        EXPECT_TRUE(HandOverWaits());
        EXPECT_EQ(view->RACE_KEY, kRace1);
    };
    WithModal(
        "mnuユーザ印", [&] { ClickCell(*view, "ユーザ印", 1); }, expectWaiting);
    WithModal(
        "dialog", [&] { Dialog("dialog", {}, view).exec(); }, expectWaiting);
    for (QWidget* window : std::initializer_list<QWidget*>{view, Past()}) {
        const Disabled working(*window);
        expectWaiting(*window);
    }
    view->handOver.timView_Timer();
    EXPECT_EQ(view->RACE_KEY, kRace2);
}

TEST_F(HandOverTest, EventsInTheMiddleOfABuildChangeNeitherWindow)
{
    folder.Insert("T払戻情報データ", {{"レースキー", kRace1}});
    Open();
    HandOver(kPastRace);
    view->handOver.timView.stop();

    // A build that ends switches the payout command on for a race with payouts, before the card is shown.
    view->Command("mnuHarai").setEnabled(false);
    int interruptions = 0;
    const QObject listener;
    // The signal is delivered synchronously, so the handler runs in the middle of ViewData. It
    // tries a request, a race change, a nested build and a tab change in the other window, and
    // none of them may take effect.
    QObject::connect(&view->Command("mnuHarai"), &QAction::enabledChanged, &listener, [&] {
        ++interruptions;
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
        WriteHandOver(kRace2.toLatin1());
        view->handOver.timView_Timer();
        Find<QAbstractButton>(*view, "UpDown1_Up").click(); // as a held button repeats
        view->ViewData();
        ChooseTab(*Past(), "血統");
    });
    view->ViewData();

    // Without this count the checks below would also pass if the handler had never run.
    EXPECT_EQ(interruptions, 1);
    EXPECT_TRUE(view->Command("mnuHarai").isEnabled());
    EXPECT_TRUE(HandOverWaits());
    EXPECT_EQ(view->Selection().Title(), kRace1Name.Title());
    EXPECT_EQ(Past()->tabView.SelectedCaption(), "出馬表");
}

TEST_F(HandOverTest, APastRaceOpensBesideTheMainWindow)
{
    AddRace("06194902", 1, "20191208", TableFamily::D); // every list could show it
    AddColumnSet("組", {{"T競走馬データ", "脚質"}});
    Open();
    HandOver(kPastRace);
    frmQVViewKako* past = Past();
    ASSERT_NE(past, nullptr);
    EXPECT_EQ(past->windowTitle(), "2019/11/03 東京 5R - 過去データ");
    EXPECT_EQ(past->tabView.Captions().join(u' '),
              "出馬表 馬主・生産者 血統 前日 ＢＢ 調教 直前 成績 馬具・脚元 WEXOコメント 組");
    EXPECT_THAT(Headers(*past), Not(Contains("５走詳細")));

    ChooseTab(*past, "血統");
    HandOver("06194902");
    EXPECT_EQ(Past(), past);
    // The second past race replaces the first in the same window, and the chosen tab stays
    // selected.
    EXPECT_THAT(ColumnTexts(*past, "血統登録番号"), ElementsAre("0619490201"));
    EXPECT_THAT(Headers(*past), Contains("父馬名"));
    EXPECT_EQ(view->Selection().Title(), kRace1Name.Title());

    // The current form is the past window, which has no ５走詳細 column. The main window's rebuild
    // must go by its own columns and not by those of the current form.
    ASSERT_EQ(gCurForm, past);
    view->ViewData();
    EXPECT_THAT(Headers(*view), Contains("５走詳細"));

    Choose(*past, "mnuQuit");
    // Quitting the past window closes that window alone, because the main one is still visible.
    EXPECT_FALSE(ProgramEnds(100ms));
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(gCurForm, view.data());
    EXPECT_THAT(folder.Log(), IsEmpty());
}

TEST_F(HandOverTest, AMarkOnAPastRaceGoesToThePastTables)
{
    Open();
    HandOver(kPastRace);
    WithModal(
        "mnuユーザ印", [&] { ClickCell(*Past(), "ユーザ印", 2); },
        [](QWidget& menu) { Choose(menu, "mnuUserMark_2"); });
    EXPECT_THAT(folder.Rows("SELECT ユーザ印 FROM D競走馬データ ORDER BY 馬番"), ElementsAre("NULL", "○"));
    EXPECT_THAT(ColumnTexts(*Past(), "ユーザ印"), ElementsAre("", "○"));
}

TEST_F(HandOverTest, APastCardPicksNoBets)
{
    folder.Insert("D直前情報データ", {{"レースキー", kPastRace}, {"馬番", "02"}, {"単勝オッズ", 3.5}});
    Open();
    HandOver(kPastRace);
    ChooseTab(*Past(), "直前");
    // The row is highlighted as for any cell, but no bet file for the race may appear.
    ClickCell(*Past(), "単勝オッズ", 2);

    EXPECT_EQ(Past()->sprData.HighlightedRow(), 2);
    EXPECT_FALSE(QFile::exists(folder.Path("QVBET" + kPastRace)));
    EXPECT_THAT(folder.Log(), IsEmpty());
}

TEST_F(HandOverTest, StartedForAPastRaceTheProgramEndsWithItsWindow)
{
    WriteHandOver(kPastRace.toLatin1());
    EXPECT_FALSE(Open().isVisible());
    // Also runs the event loop for a moment, which shows that a hidden main window does not end
    // the program while the past race is open.
    EXPECT_FALSE(ProgramEnds(100ms));
    ASSERT_NE(Past(), nullptr);
    Past()->close();
    EXPECT_FALSE(Loaded(view));
    EXPECT_TRUE(ProgramEnds());
}

TEST_F(HandOverTest, TheMainWindowOnlyHidesWhileItHostsAPastRace)
{
    Open();
    HandOver(kPastRace);
    view->close();
    EXPECT_TRUE(Loaded(view) && !view->isVisible());
    // A rebuild must not bring the hidden window back; only a request for a race of this week
    // does.
    view->ViewData();
    EXPECT_FALSE(view->isVisible());

    HandOver(kRace2);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->RACE_KEY, kRace2);

    view->close();
    Click(*Past(), "tlbQuit");
    EXPECT_TRUE(ProgramEnds());
}

TEST_F(HandOverTest, AFailedPastCardClosesItsWindowAndAHiddenHost)
{
    // Lets the past card's build fail after its window has been asked for.
    folder.Execute("DROP TABLE D調教分析データ");
    Open();
    HandOver(kPastRace);
    EXPECT_TRUE(Logged("ViewData"));
    EXPECT_EQ(Past(), nullptr);
    EXPECT_TRUE(view->Unload()) << "it hosts nothing any more";
    EXPECT_TRUE(ProgramEnds());

    // Clears the state left by the first run, so that the next Open behaves like a fresh start
    // with the request already waiting.
    gViewState = {};
    WriteHandOver(kPastRace.toLatin1());
    EXPECT_FALSE(Open().isVisible());
    EXPECT_TRUE(ProgramEnds());
}

} // namespace
} // namespace qv::test
