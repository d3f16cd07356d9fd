/*
 * Tests the main window from start to close: the race it opens on, what it tells when the
 * databases cannot be read, how card and bands follow the chosen race, and how keys, tabs and size
 * behave. The tests prepare the folder, open the window through the fixture, act on its controls
 * and compare texts, colours, messages and the log. A failed start can be made good by F5 or by
 * the hand-over timer, so those tests stop or start the timer to know which of the two did the
 * work. An empty log at the end of a test shows that nothing failed quietly.
 */
#include "racecard/MainWindow.h"

#include "app/mdlQVCommon.h"
#include "platform/forms/Application.h"
#include "platform/forms/Look.h"
#include "platform/os/SettingsStore.h"
#include "support/FullDisk.h"
#include "support/Grid.h"
#include "support/Headless.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

QStringList Items(const QWidget& window, const QString& name)
{
    const auto& list = Find<QComboBox>(window, name);
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.itemText(i);
    return items;
}

bool Offers(const QWidget& window, const QString& name)
{
    return Find<QAction>(window, name).isEnabled();
}

TEST_F(MainWindowTest, OpensOnTheFirstRaceOfTheNewestDate)
{
    AddRace("09195110", 1, "20191207");
    // Runs while the table holds this one race, so the two added below keep the value '1'.
    folder.Execute("UPDATE T番組データ SET 開催区分 = '2'");
    // Races and column sets go in against the expected order, so a list that merely kept the order
    // of insertion would fail.
    AddRace(kRace2);
    AddRace(kRace1);
    AddColumnSet("乙", {{"T競走馬データ", "脚質"}});
    AddColumnSet("A&B", {{"T競走馬データ", "脚質"}});
    WriteFontSize(10);
    Open();

    EXPECT_THAT(Items(*view, "cmbDate"), ElementsAre("2019/12/08", "2019/12/07"));
    EXPECT_THAT(Items(*view, "cmbJomei"), ElementsAre("中山", "阪神"));
    // Races are ordered as numbers; as text, "10" would come before "2". The lists also hold
    // venues and races of the other date, not just those of the selected one.
    EXPECT_THAT(Items(*view, "cmbRace"), ElementsAre("1", "2", "10"));
    // The 17 built-in tabs come first, then the user's sets by name. The ampersand in "A&B" has to
    // stay in the caption as it is.
    EXPECT_EQ(
        view->tabView.Captions().join(u' '),
        "出馬表 馬主・生産者 馬成績 騎手成績 血統 前日 ＢＢ 調教 馬具・脚元（前走） WEXOコメント（前走） 走法 体型 "
        "馬別オッズ 直前 成績 馬具・脚元 WEXOコメント A&B 乙");
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->windowTitle(), "2019/12/08 中山 1R - 今週データ");
    EXPECT_EQ(view->RACE_KEY, kRace1);
    EXPECT_THAT(ColumnTexts(*view, "馬番"), ElementsAre("1", "2", "3"));
    // These commands are offered because the race is on the day of the folder's clock. With a race
    // of the day before they are off.
    EXPECT_TRUE(Offers(*view, "tlbTYRT") && Offers(*view, "mnuVorm"));
    EXPECT_TRUE(Find<QAction>(*view, "mnuFontE").isChecked());
    EXPECT_THAT(folder.Log(), IsEmpty());
}

TEST_F(MainWindowTest, ShowsAnEmptyWindowWithoutAProgramme)
{
    Open();
    // Choosing a tab builds a card as well, and doing so without a race must not log an error
    // either.
    ChooseTab(*view, "血統");

    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->windowTitle(), "WEXOデータ一覧表示 - Orvanta for WEXO");
    for (const char* command : {"tlbTYRT", "tlbVorm", "mnuDownload", "mnuVorm", "mnuTopic"})
        EXPECT_FALSE(Offers(*view, command)) << command;
    EXPECT_THAT(folder.Log(), IsEmpty());
}

TEST_F(MainWindowTest, StaysUsableWhenTheProgrammeIsBad)
{
    // The key begins with the venue, and 99 is none that the program knows.
    AddRace("99195201", 1);
    AddRace(kRace1);
    EXPECT_EQ(Open().RACE_KEY, kRace1) << "an unknown venue costs only its own item";
    EXPECT_TRUE(Logged("SetCombo"));
    view->Unload();

    folder.Execute("DROP TABLE T番組データ");
    EXPECT_TRUE(Open().isVisible());
    // The timer has to survive a failed start, because it is what shows the races once they can be
    // read.
    EXPECT_TRUE(IsEnabled(*view) && view->handOver.timView.isActive());
    EXPECT_TRUE(Logged("Form_Load"));
}

/// What the start tells when it cannot read the races: the file and the cause. The engine's words go to the log.
void ExpectTold(const ProgramFolder& folder, const Message& message, const QString& cause, const QString& words)
{
    EXPECT_EQ(message.text, "データベースを読み込めませんでした。(" + folder.Path("QV.mdb") + ")\r\n" + cause +
                                "\r\n読み込めるようになり次第、レースを表示します。");
    EXPECT_EQ(message.icon, MsgIcon::Exclamation);
    EXPECT_EQ(message.title, kAppTitle);
    // Empty words skip the log check, for the case where the log could not be written. Otherwise
    // one single entry must hold both "SetCombo" and the words.
    if (!words.isEmpty()) {
        EXPECT_THAT(folder.Log().filter("SetCombo").filter(words), testing::Not(IsEmpty()));
    }
}

TEST_F(MainWindowTest, AnEmptyDatabaseIsToldAgainByF5UntilItHoldsTheRaces)
{
    AddRace(kRace1, 3, "20191207"); // none today
    // Keeps the filled database as bytes, so that it can be put back later exactly as it was.
    const QByteArray loaded = folder.Read("QV.mdb");
    folder.Write("QV.mdb", {});
    Open().handOver.timView.stop(); // F5 alone
    ASSERT_EQ(folder.messages.size(), 1);
    ExpectTold(folder, folder.messages[0], "ファイルが壊れているか、このプログラムのファイルではありません。",
               "no such table: T番組データ");
    EXPECT_TRUE(view->isVisible() && IsEnabled(*view));

    // F5 reads everything again and, unlike the timer, tells a failure each time: one message from
    // the start and one from here make two.
    Choose(*view, "mnuReplace");
    ASSERT_EQ(folder.messages.size(), 2);
    EXPECT_EQ(folder.messages[1].text, folder.messages[0].text);
    EXPECT_EQ(folder.Log().filter("SetCombo").filter("no such table: T番組データ").size(), 2)
        << "and the log each time";
    EXPECT_THAT(Items(*view, "cmbDate"), IsEmpty());

    // With the database back, the same command loads the races. The count stays at 2 since success
    // is not told.
    folder.Write("QV.mdb", loaded);
    Choose(*view, "mnuReplace");
    EXPECT_EQ(folder.messages.size(), 2);
    EXPECT_THAT(Items(*view, "cmbDate"), ElementsAre("2019/12/07"));
    EXPECT_EQ(view->windowTitle(), "2019/12/07 中山 1R - 今週データ");
    EXPECT_THAT(ColumnTexts(*view, "馬番"), ElementsAre("1", "2", "3"));
    // The rest of the load is done too.
    EXPECT_FALSE(Offers(*view, "tlbTYRT") || Offers(*view, "mnuVorm"));
    EXPECT_TRUE(Find<QAction>(*view, "mnuFontS").isChecked());
}

class EmptyFolder : public MainWindowTest {
protected:
    // Starts without any database, while the fixture's default folder has the tables but no races.
    EmptyFolder() : MainWindowTest(Data::None) {}
};

/// The databases anywhere below the folder, with their journals and logs.
QStringList Databases(const ProgramFolder& folder)
{
    QStringList found;
    for (QDirIterator files(folder.Path(), {"*.mdb*"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        found << files.next();
    return found;
}

TEST_F(EmptyFolder, NamesTheMissingDatabasesMakesNoneAndShowsTheRacesOnceTheFolderIsMade)
{
    Open().handOver.timView.stop(); // F5 alone
    ASSERT_EQ(folder.messages.size(), 1);
    EXPECT_EQ(folder.messages[0].text, "データベースが見つかりません。\r\n" + folder.Path("QV.mdb") + "\r\n" +
                                           folder.Path("QVViewD.mdb") +
                                           "\r\nプログラムのフォルダで起動してください。\r\n"
                                           "空のプログラムのフォルダは次のコマンドで作れます。\r\n"
                                           "qv-sample フォルダ --empty\r\nファイルができ次第、レースを表示します。");
    EXPECT_EQ(folder.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(folder.messages[0].title, kAppTitle);
    EXPECT_TRUE(view->isVisible() && IsEnabled(*view));
    Choose(*view, "mnuReplace");
    ASSERT_EQ(folder.messages.size(), 2);
    EXPECT_EQ(folder.messages[1].text, folder.messages[0].text);
    // SQLite by default creates a file that it is asked to open and does not find. Neither the
    // start nor F5 may leave such an empty database behind.
    EXPECT_THAT(Databases(folder), IsEmpty());

    // The child process inherits the working directory, so "." is right only while the test runs
    // inside its program folder.
    ASSERT_EQ(QProcess::execute(BuiltProgram("qv-sample"), {".", "--empty"}), 0);
    AddRace(kRace1);
    AddColumnSet("組", {{"T競走馬データ", "脚質"}});
    // Started only now that the race and the set are in, so the timer's first successful look
    // finds both.
    view->handOver.timView.start();
    ASSERT_TRUE(WaitFor([&] { return view->RACE_KEY == kRace1; }));
    EXPECT_EQ(view->windowTitle(), "2019/12/08 中山 1R - 今週データ");
    EXPECT_EQ(view->tabView.Captions().last(), "組");
    EXPECT_TRUE(Offers(*view, "tlbTYRT"));
    // Still the two from the start and F5: the timer adds none.
    EXPECT_EQ(folder.messages.size(), 2);
}

TEST_F(MainWindowTest, AFullDiskIsToldOnceAndTheTimerShowsTheRacesWhenThereIsRoom)
{
    AddRace(kRace1);
    // A log-mode database cannot be opened without room for its index.
    ASSERT_THAT(folder.Rows("PRAGMA main.journal_mode = wal"), ElementsAre("wal"));
    {
        // The disk is full until the end of this block; leaving it gives the room back.
        const FullDisk full(0);
        Open();
        ASSERT_EQ(folder.messages.size(), 1);
        ExpectTold(folder, folder.messages[0], "ディスクがいっぱいです。", {}); // nor has the log any room

        int ticks = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&view->handOver.timView, &QTimer::timeout, view, [&] { ++ticks; });
        // Declared after ticks and so destroyed before it: the handler, which holds a reference to
        // ticks, is gone by then, even when an assertion leaves the block early.
        const auto stopCounting = qScopeGuard([&] { QObject::disconnect(counting); });
        // Five ticks give the timer several chances to repeat the message, which it must not do.
        ASSERT_TRUE(WaitFor([&] { return ticks >= 5; }));
        EXPECT_EQ(folder.messages.size(), 1) << "the timer looks quietly";
        EXPECT_THAT(Items(*view, "cmbRace"), IsEmpty());
    }
    ASSERT_TRUE(WaitFor([&] { return view->RACE_KEY == kRace1; }));
    EXPECT_THAT(Items(*view, "cmbRace"), ElementsAre("1"));
    EXPECT_THAT(ColumnTexts(*view, "馬番"), ElementsAre("1", "2", "3"));
    EXPECT_EQ(folder.messages.size(), 1);
}

TEST_F(MainWindowTest, TheBandsFollowTheRaceAndEmptyForNone)
{
    AddRace(kRace1);
    // Puts race 2 into the list although 2019/12/08 has none, so kRace2Name can be chosen below
    // and yet names no row.
    AddRace("06195102", 1, "20191207");
    folder.Execute("UPDATE T番組データ SET 距離 = 1200, チェック = '勝負', ユーザメモ = '%BC{65280}メモ'");
    folder.Insert("T直前情報データ", {{"レースキー", kRace1}, {"馬番", "01"}, {"天候", "w"}, {"馬場状態", "g"}});
    folder.Insert("C天候", {{"天候コード", "w"}, {"天候", "霧"}});
    folder.Insert("C馬場状態", {{"馬場状態コード", "g"}, {"馬場状態", "泥"}});
    folder.Insert("T払戻情報データ", {{"レースキー", kRace1}});
    Open();
    const auto boxColour = [&] { return ToColour(Find(*view, "Shape2").palette().window().color()); };

    // Built from the programme row: the time "1010" becomes 10:10, followed by the distance and
    // the number of runners. Weather and going below are codes in the race's row, shown by their
    // names from the C tables.
    EXPECT_EQ(LabelText(*view, "lblProgram"), "10:10発走 ・ 1200m 3頭立");
    EXPECT_EQ(LabelText(*view, "lbl天候") + LabelText(*view, "lbl馬場状態"), "霧泥");
    EXPECT_EQ(LabelText(*view, "lblCheckRace"), "勝負");
    // The box takes its colour from the number in the race's memo: 65280 is 255 × 256, which is
    // full green without red or blue.
    EXPECT_EQ(boxColour(), Rgb(0, 255, 0));
    EXPECT_TRUE(Offers(*view, "mnuHarai") && Offers(*view, "tlbHarai"));

    ChooseRace(*view, kRace2Name); // run only the day before
    EXPECT_EQ(view->windowTitle(), "2019/12/08 中山 2R - 今週データ");
    // A choice without a row clears the key, the card, the labels and the colour of the race
    // before. It is no error, so the log stays empty.
    EXPECT_EQ(view->RACE_KEY, "");
    EXPECT_EQ(view->sprData.Cells().MaxRows(), 0);
    for (const char* label : {"lblProgram", "lbl天候", "lbl馬場状態", "lblCheckRace"})
        EXPECT_EQ(LabelText(*view, label), "") << label;
    EXPECT_EQ(boxColour(), kWhite);
    EXPECT_FALSE(Offers(*view, "mnuHarai") || Offers(*view, "tlbHarai"));
    EXPECT_THAT(folder.Log(), IsEmpty());
}

TEST_F(MainWindowTest, AFailedRebuildLeavesNoRunnersAndAUsableWindow)
{
    AddRace(kRace1);
    AddRace(kRace2, 2);
    AddColumnSet("組", {{"T競走馬データ", "脚質"}});
    Open(kRace1Name, "組");
    // Breaks only the build of this tab's card. The race lists do not use the column set, so the
    // race can still be chosen.
    folder.Execute("UPDATE 表示項目設定 SET テーブル名 = 'ない表'");
    ChooseRace(*view, kRace2Name);

    // The three runners of race 1 must not stay under the title of race 2. The status text and the
    // wait cursor have to be reset on the failing path too.
    EXPECT_EQ(view->sprData.Cells().MaxRows(), 0);
    EXPECT_EQ(LabelText(*view, "lblProgram"), "");
    EXPECT_TRUE(Logged("ViewData"));
    EXPECT_EQ(view->stbStatus.Text(), "");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // A built-in tab does not use the broken set, so the next build succeeds.
    ChooseTab(*view, "出馬表");
    EXPECT_THAT(ColumnTexts(*view, "血統登録番号"), ElementsAre(kRace2 + "01", kRace2 + "02"));
}

/// Notes the number of runners in each picture that the grid paints.
class PaintLog : public QObject {
public:
    // The viewport is watched because a scroll area's paint events go there and not to the grid
    // itself.
    explicit PaintLog(Spread& grid) : grid_(grid) { grid.viewport()->installEventFilter(this); }

    /// Those painted since the last call, once there are any.
    QList<int> Take()
    {
        EXPECT_TRUE(WaitFor([this] { return !runners_.isEmpty(); }));
        // Lets paints that are already queued join the first one before the list is handed out and
        // emptied.
        DoEvents();
        return std::exchange(runners_, {});
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Noted before the grid paints. 0 stands for a blank picture, with the cells hidden or no
        // runner in the model.
        if (event->type() == QEvent::Paint)
            runners_ << (SpreadState::CellsVisible(grid_) ? grid_.model()->rowCount() : 0);
        // False passes the event on, so the grid still paints.
        return false;
    }

    const Spread& grid_;
    QList<int> runners_;
};

TEST_F(MainWindowTest, ANewCardIsPaintedOnceAndNeverBlank)
{
    AddRace(kRace1);
    AddRace(kRace2, 2);
    // Only race 1 has a payout row, so going to race 2 turns the payout command off and fires the
    // handler below.
    folder.Insert("T払戻情報データ", {{"レースキー", kRace1}});
    PaintLog paints(Open().sprData);
    ASSERT_TRUE(QTest::qWaitForWindowActive(view));
    // Drops the pictures of the opening, so that the list below holds only those of the change.
    paints.Take();

    // The payout command goes off just after the old card was dropped: let events run there, as in a slow build.
    QObject::connect(&view->Command("mnuHarai"), &QAction::enabledChanged, &paints, [&] {
        // Asks for a paint and delivers it at once, in the middle of the rebuild.
        view->sprData.viewport()->update();
        DoEvents();
    });
    ChooseRace(*view, kRace2Name);
    DoEvents();
    const QList<int> pictures = paints.Take();
    // Each picture but the last must show the 3 old runners and the last the 2 new ones. So 3, 3,
    // 2 passes, while 3, 0, 2 has a blank and 3, 2, 2 paints the new card twice.
    EXPECT_THAT(pictures.first(pictures.size() - 1), testing::Each(3)) << "the old card stays until then";
    EXPECT_EQ(pictures.last(), 2);
}

TEST_F(MainWindowTest, NeitherTheCardNorAListChangesWhileTheWindowIsDisabled)
{
    AddRace(kRace1);
    AddRace(kRace2);
    // Opens on the second race so that the first item of the list would be a real change.
    Open(kRace2Name);
    auto& races = Find<QComboBox>(*view, "cmbRace");
    races.showPopup();
    // The press only marks the item; the release would choose it. The window is disabled between
    // the two.
    QTest::mousePress(races.view()->viewport(), Qt::LeftButton, {}, {5, 5});
    ASSERT_EQ(races.view()->currentIndex().row(), 0);

    const Disabled disabled(*view);
    QTest::mouseRelease(races.view()->viewport(), Qt::LeftButton, {}, {5, 5});
    ASSERT_FALSE(races.view()->isVisible()) << "the open drop-down took the release";
    EXPECT_EQ(view->Selection().Title(), kRace2Name.Title());

    // Direct calls must be refused as well, not just input from the mouse.
    view->SelectRace(kRace1Name);
    view->ViewData();
    EXPECT_EQ(view->windowTitle(), "2019/12/08 中山 2R - 今週データ");
    EXPECT_EQ(view->RACE_KEY, kRace2);
}

TEST_F(MainWindowTest, ArrowKeysAndTheUpDownStepThroughTheRaces)
{
    for (const char* key : {"06195201", "06195202", "06195203"})
        AddRace(key, 1);
    // Keys sent to the window handle reach the focused control only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Open()));
    ChooseTab(*view, "血統");

    for (const char* key : {"06195202", "06195203"}) {
        QTest::keyClick(view->windowHandle(), Qt::Key_Down);
        EXPECT_EQ(view->RACE_KEY, key);
    }
    // The up button steps forward, like the down key. On the last race it stays there and does not
    // wrap round to the first.
    Click(*view, "UpDown1_Up");
    EXPECT_EQ(view->RACE_KEY, "06195203");
    Click(*view, "UpDown1_Down");
    EXPECT_EQ(view->RACE_KEY, "06195202");
}

TEST_F(MainWindowTest, TheRecordTabFreezesTwelveColumnsForGood)
{
    AddRace(kRace1);
    EXPECT_EQ(SpreadState::FrozenCols(Open().sprData), 0);
    ChooseTab(*view, "馬成績");
    // Leaving the record tab must not undo the freeze: the next tab keeps the 12 columns.
    ChooseTab(*view, "血統");
    EXPECT_EQ(SpreadState::FrozenCols(view->sprData), 12);
}

TEST_F(MainWindowTest, EveryTabAndButtonIsWithinTheSmallestWindow)
{
    AddRace(kRace1);
    // A name of 200 characters is the hard case for fitting the tabs.
    AddColumnSet(QString(200, u'長'), {{"T競走馬データ", "脚質"}});
    Open().resize(100, 100);
    DoEvents();

    EXPECT_EQ(view->size(), QSize(640, 480));
    // 17 built-in tabs and the one added above make 18.
    for (int tab = 0; tab < 18; ++tab)
        EXPECT_TRUE(view->tabView.rect().contains(view->tabView.TabRect(tab))) << tab;
    EXPECT_GE(Find(*view, "tlbSub").width(), Find(*view, "tlbSub").sizeHint().width());
    EXPECT_GT(view->sprData.height(), 200);
}

TEST_F(MainWindowTest, KeepsItsPlaceBetweenRuns)
{
    Open().resize(800, 600);
    view->move(30, 40);
    Click(*view, "tlbQuit");
    EXPECT_FALSE(Loaded(view));
    EXPECT_EQ(gCurForm, nullptr);
    // The width is stored in units of 15 to the pixel: 800 × 15 = 12000.
    EXPECT_EQ(GetSetting(kAppTitle, "frmQVView_Settings", "MainWidth"), "12000");

    EXPECT_EQ(QRect(Open().pos(), view->size()), QRect(30, 40, 800, 600));
    Choose(*view, "mnuDefault");
    EXPECT_EQ(QRect(view->pos(), view->size()), QRect(0, 0, 640, 480));
}

TEST_F(SampleWindowTest, EveryTabOfBothWindowsShowsEveryRunner)
{
    // Takes either window; its family decides which runner table the card is compared with.
    const auto expectAllTabs = [&](CardWindow& window) {
        const QString table = FamilyTable(window.family, "競走馬データ");
        const auto runners =
            folder.Rows({"SELECT 血統登録番号 FROM " + table + " WHERE レースキー = ?", {window.RACE_KEY}});
        // Without this, a wrong key would compare an empty card with an empty list and pass.
        ASSERT_THAT(runners, testing::Not(IsEmpty()));
        for (const QString& tab : window.tabView.Captions()) {
            ChooseTab(window, tab);
            // Tabs may sort the runners differently, so only the set of horses is compared.
            EXPECT_THAT(ColumnTexts(window, "血統登録番号"), testing::UnorderedElementsAreArray(runners)) << tab;
        }
    };
    expectAllTabs(Open({"2019/12/07", "中山", "11"}));
    ChooseRace(*view, {"2019/12/08", "阪神", "12"});
    expectAllTabs(*view);
    // Handing over a race from the D tables opens the past-race window, which Past then finds.
    HandOver(folder.Rows("SELECT max(レースキー) FROM D番組データ").front());
    expectAllTabs(*Past());
    EXPECT_THAT(folder.Log(), IsEmpty());
}

} // namespace
} // namespace qv::test
