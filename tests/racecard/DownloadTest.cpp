/*
 * Runs the race card's download and refresh commands in a test folder where a small script plays
 * Zeller.exe, then checks the database, the labels and the state of the window. The fixture opens
 * a race of two runners with one horse ticked, so a test only has to supply the load script, or
 * run its SQL directly, before it gives the command. To look in while a download is still running,
 * one test hooks onto the ticks of the hand-over timer.
 */
#include "app/mdlQVCommon.h"
#include "racecard/MainWindow.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Brings rain, and indices that lie one standard deviation to either side of their mean.
constexpr char kLoad[] = "INSERT INTO T直前情報データ (レースキー, 馬番, 天候, 直前総合指数) "
                         "VALUES ('06195201', '01', '4', 40), ('06195201', '02', '4', 80)";

class Download : public MainWindowTest {
protected:
    Download()
    {
        AddRace(kRace1, 2);
        AddRace(kRace2, 2);
        folder.Execute("UPDATE T馬基本データ SET チェック = '狙い' WHERE 血統登録番号 = '0619520102'");
        Open(kRace1Name);
    }

    void AddZeller(const QByteArray& first = {}) const
    {
        folder.Write("load.sql", kLoad);
        folder.AddProgram("Zeller.exe", first + "\npython3 -X utf8 -c \"import sqlite3; "
                                                "sqlite3.connect('QV.mdb').executescript(open('load.sql').read())\"");
    }

    QString Weather() const { return LabelText(*view, "lbl天候"); }
    QStringList Deviations() const
    {
        return folder.Rows("SELECT round(直前偏差値) FROM 偏差値（直前情報） ORDER BY 馬番");
    }
    QStringList Favourites() const { return folder.Rows("SELECT 血統登録番号 FROM T本日のお気に入り"); }

    void ExpectAtRest() const
    {
        EXPECT_TRUE(IsEnabled(*view));
        EXPECT_EQ(view->stbStatus.Text(), "");
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
};

TEST_F(Download, ShowsWhatZellerLoadedWithItsDeviationsAndFavourites)
{
    AddZeller();
    Click(*view, "tlbTYRT");

    EXPECT_THAT(folder.ArgumentsOf("Zeller.exe"), ElementsAre("TYBR", "0", "20191208"));
    EXPECT_EQ(Weather(), "雨");
    // The indices 40 and 80 have mean 60 and population standard deviation 20, so 50 + 10 * (40 -
    // 60) / 20 gives 40 and the other runner gets 60.
    EXPECT_THAT(Deviations(), ElementsAre("40", "60"));
    EXPECT_THAT(Favourites(), ElementsAre("0619520102"));
    EXPECT_THAT(folder.Log(), IsEmpty());
    ExpectAtRest();
}

TEST_F(Download, MeanwhileEventsRunButAHandOverWaits)
{
    AddZeller("touch started; while [ -e started ]; do sleep 0.02; done");
    int looks = 0;
    QObject scope;
    // The context object is declared after the counter and so dies first, which cuts the
    // connection before the captured reference dangles. The first look writes the request; by the
    // second, a full timer interval has passed in which the window could have taken it.
    QObject::connect(&view->handOver.timView, &QTimer::timeout, &scope, [&] {
        if (!QFile::exists("started"))
            return;
        if (++looks == 1)
            return WriteHandOver(kRace2.toLatin1());
        EXPECT_TRUE(HandOverWaits());
        EXPECT_FALSE(IsEnabled(*view));
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(view->stbStatus.Text(), "最新直前情報を取得しています。しばらくお待ちください。");
        // Ends the script's loop. Without this the program would not finish and the command would
        // keep waiting for it.
        QFile::remove("started");
    });

    Choose(*view, "mnuDownload");
    EXPECT_EQ(looks, 2);
    EXPECT_TRUE(WaitFor([this] { return view->RACE_KEY == kRace2; }));
}

TEST_F(Download, GoesOnWithoutZellerAndLeavesTheFavouritesWhenTheyAreOff)
{
    folder.Write("QV.INI", "[QVA]\r\nQVFavoGetAfter=OFF\r\n");
    GetIniFile();
    folder.Execute(kLoad);
    Choose(*view, "mnuDownload");

    EXPECT_EQ(folder.messages.size(), 1);
    EXPECT_EQ(Weather(), "雨");
    EXPECT_THAT(Favourites(), IsEmpty());
}

TEST_F(Download, AFailureIsLoggedAndFreesTheWindow)
{
    AddZeller();
    folder.Execute("DROP TABLE T本日のお気に入り");
    Choose(*view, "mnuDownload");

    EXPECT_TRUE(Logged("\tmnuDownload_Click\t"));
    ExpectAtRest();
}

TEST_F(Download, TheRefreshComputesAndShowsButFetchesNothing)
{
    folder.Execute(kLoad);
    Choose(*view, "mnuReplace");

    EXPECT_EQ(Weather(), "雨");
    EXPECT_THAT(Deviations(), ElementsAre("40", "60"));
    EXPECT_THAT(Favourites(), IsEmpty());
    // No Zeller.exe was added, so a command that tried to run it would have left a message, as in
    // the test without Zeller.
    EXPECT_THAT(folder.messages, IsEmpty());
}

} // namespace
} // namespace qv::test
