/*
 * Checks the rows that the odds and analysis commands write for other programs, and the arguments
 * given to the horse column printer. AddStart and AddOdds set up races and fetched odds, a menu
 * command runs, and OddsRequests or VormRequests reads the request table back. Odds requests are
 * read in the order they were written, so the tests fix the order as well as the choice of races.
 */
#include "platform/os/Clock.h"
#include "racecard/MainWindow.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Requests : public MainWindowTest {
protected:
    void AddStart(const RaceKey& key, const char* time, const char* date = "20191208") const
    {
        folder.Insert("T番組データ", {{"レースキー", key}, {"年月日", date}, {"発走時間", time}});
    }

    void AddOdds(const RaceKey& key, const std::vector<Value>& fetchTimes) const
    {
        int horse = 0;
        // Horses are numbered from 1 in list order, so one fetch time can stand in several rows of
        // a race.
        for (const Value& time : fetchTimes)
            folder.Insert("Tオッズ単複", {{"レースキー", key}, {"馬番1", ++horse}, {"取得時間", time}});
    }

    QStringList OddsRequests() const { return folder.Rows("SELECT MODE, レースキー FROM PAT通信tbl ORDER BY rowid"); }
    QStringList VormRequests() const { return folder.Rows("SELECT * FROM T分析結果テーブル"); }
};

TEST_F(Requests, NameTheSelectedRaceAndNeverLackAKey)
{
    AddRace(kRace2);
    AddRace("09195201");
    Open(kRace2Name);
    Click(*view, "tlbOddsGet");
    Click(*view, "tlbVorm");

    ChooseRace(*view, kRace1Name); // only the other venue has a first race
    Choose(*view, "mnuGetOdds");
    Choose(*view, "mnuVorm");

    EXPECT_THAT(OddsRequests(), ElementsAre("4|06195202"));
    EXPECT_THAT(VormRequests(), ElementsAre("06195202|0|NULL|NULL"));
    EXPECT_THAT(folder.Log(), IsEmpty());
}

TEST_F(Requests, AllRacesAreTodaysThatStartInMoreThanTwoMinutes)
{
    AddStart("06195201", "1202");
    AddStart("06195202", "1230");
    AddStart("09195201", "1203");
    AddStart("06195301", "1500", "20191209");
    Choose(Open(), "bmnuOddsGetAll");
    // The result fits a clock at 12:00: 1202 is exactly two minutes ahead and left out, 1203 is
    // in. Requests go by start time, so 09195201 comes before 06195202.
    EXPECT_THAT(OddsRequests(), ElementsAre("4|09195201", "4|06195202"));

    // Two minutes later it is midnight. A limit that wrapped round to 0000 would make the day's
    // races look as if they were still to come and ask for them again.
    FixClock(QDateTime({2019, 12, 8}, {23, 58}));
    Choose(*view, "mnuGetOddsAll");
    EXPECT_EQ(OddsRequests().size(), 2);
}

TEST_F(Requests, FinalOddsAreAskedForOncePerFetchTimeOfAStartedRace)
{
    AddStart("06195201", "1100");
    AddOdds("06195201", {"1050", "1050", "1055", "確定"});
    AddStart("06195202", "1130");
    AddOdds("06195202", {"確定", "確定"});
    AddStart("06195203", "1200");
    AddStart("09195201", "1000");
    AddStart("06195101", "1000", "20191207");

    Choose(Open(), "bmnuOddsGetKakutei");
    // 06195201 has the times 1050, 1050, 1055 and 確定, which makes two requests, as repeats and 確定
    // don't count. 09195201 has started without odds and gets one, and 06195202 has 確定 alone and
    // gets none.
    EXPECT_THAT(OddsRequests(), ElementsAre("4|09195201", "4|06195201", "4|06195201"));
}

TEST_F(Requests, ARefusedRowTakesItsRunWithItAndIsLogged)
{
    AddStart(kRace1, "1300");
    AddStart(kRace2, "1330");
    folder.Execute("CREATE TRIGGER refuse BEFORE INSERT ON PAT通信tbl WHEN NEW.レースキー = '06195202' "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Choose(Open(kRace2Name), "mnuGetOddsAll");
    Choose(*view, "mnuGetOdds");

    // The race at 1300 comes before the refused one at 1330, so its row was already written and
    // has to be taken back with the run.
    EXPECT_THAT(OddsRequests(), IsEmpty());
    EXPECT_TRUE(Logged("\tmnuGetOddsAll_Click\t"));
    EXPECT_TRUE(Logged("\tmnuOdds_Click\t"));
    EXPECT_THAT(folder.messages, IsEmpty());
}

TEST_F(Requests, TheHorseColumnPrinterGetsTheTextsOfTheLists)
{
    AddRace(kRace2);
    Choose(Open(), "mnuBatyu");
    EXPECT_TRUE(Logged("\tmnuBatyu_Click\t"));

    folder.AddProgram("VUZezare.exe");
    Choose(*view, "mnuBatyu");
    EXPECT_THAT(folder.ArgumentsOf("VUZezare.exe"), ElementsAre("2019/12/08", "中山", "2"));
}

} // namespace
} // namespace qv::test
