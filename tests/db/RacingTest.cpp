/*
 * Checks the lookups that turn race data into keys, regions, words and column numbers, and the
 * storing of a user's mark for a runner. Tables beginning with T hold this week's data and those
 * beginning with D the past, and the tests put rival rows in both to show which one is used. Many
 * cases also check the log, since some empty results are ordinary answers and others are errors.
 */
#include "db/Racing.h"

#include "LogEntry.h"
#include "app/mdlQVCommon.h"
#include "db/mdlKTAccess.h"
#include "platform/spread/Sheet.h"
#include "support/ProgramFolder.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Racing, ARaceKeyIsFoundByVenueDateAndNumberThisWeekFirst)
{
    const ProgramFolder folder;
    // Each of the first three rows misses the wanted key in one respect: the date, the venue or
    // the race number. The fourth, 06195201, is venue 06, race 01 on the right day.
    folder.Execute(
        "INSERT INTO T番組データ (レースキー, 年月日) VALUES ('06195101', '20191207'), ('09195201', '20191208'),"
        " ('06195211', '20191208'), ('06195201', '20191208')");
    // The first row matches the same venue, day and number as this week's race, so it would be
    // returned if the past were searched first.
    folder.Execute(
        "INSERT INTO D番組データ (レースキー, 年月日) VALUES ('06195a01', '20191208'), ('05195912', '20191124')");
    const Database database = DBOpn(gQVDB);
    EXPECT_EQ(GetRaceKey(database, {2019, 12, 8}, "中山", 1), "06195201");
    EXPECT_EQ(GetRaceKey(database, {2019, 11, 24}, "東京", 12), "05195912");
    EXPECT_EQ(GetRaceKey(database, {2019, 12, 8}, "中山", 2), "");
    EXPECT_THAT(folder.Log(), IsEmpty());

    EXPECT_EQ(GetRaceKey(database, {2019, 12, 8}, "' OR ''='", 1), "");
    // An unopened database gives an empty key as well, but leaves error 91 in the log instead of
    // throwing.
    EXPECT_EQ(GetRaceKey(Database(), {2019, 12, 8}, "中山", 1), "");
    EXPECT_THAT(folder.Log().last(), Entry("GetRaceKey\t91"));
}

TEST(Racing, TheRegionComesFromThisWeekAlone)
{
    const ProgramFolder folder;
    folder.Execute(
        "INSERT INTO T番組データ (レースキー, 開催区分) VALUES ('a', '1'), ('b', '2'), ('c', '3'), ('d', '4'), ('e', NULL)");
    folder.Execute("INSERT INTO D番組データ (レースキー, 開催区分) VALUES ('f', '1')");
    QStringList regions;
    // Code 4, a NULL code and a race found only in the past table all give an empty region, and
    // none of them is logged.
    for (const char* key : {"a", "b", "c", "d", "e", "f"})
        regions << GetEWL(key);
    EXPECT_THAT(regions, ElementsAre("E", "W", "L", "", "", ""));
    EXPECT_THAT(folder.Log(), IsEmpty());
}

class UserMark : public testing::Test {
protected:
    UserMark()
    {
        folder.Execute("INSERT INTO T競走馬データ (レースキー, 馬番) VALUES ('06195211', '01'), ('06195211', '18')");
        // Runner 18 of race 06195211 is in both tables, which shows that a mark goes to one of
        // them and not to both.
        folder.Execute("INSERT INTO D競走馬データ (レースキー, 馬番) VALUES ('05195912', '18'), ('06195211', '18')");
    }

    QStringList Marks(const QString& table) const
    {
        return folder.Rows("SELECT ユーザ印 FROM " + table + " ORDER BY レースキー, 馬番");
    }

    ProgramFolder folder;
};

TEST_F(UserMark, GoesToThisWeeksRunnerOrElseToThePastOne)
{
    EXPECT_TRUE(EditUserMark(" ◎ ", "06195211", "18"));
    EXPECT_TRUE(EditUserMark("▲", "05195912", "18"));
    // An unknown runner gives false but no log entry, unlike the malformed arguments in the next
    // test.
    EXPECT_FALSE(EditUserMark("×", "01190101", "01"));
    EXPECT_THAT(Marks("T競走馬データ"), ElementsAre("NULL", "◎"));
    EXPECT_THAT(Marks("D競走馬データ"), ElementsAre("▲", "NULL"));

    // The mark is trimmed before it is stored, so blanks alone clear it to NULL rather than
    // leaving an empty string.
    EXPECT_TRUE(EditUserMark("  ", "06195211", "18"));
    EXPECT_THAT(Marks("T競走馬データ"), ElementsAre("NULL", "NULL"));
    EXPECT_THAT(folder.Log(), IsEmpty());
}

TEST_F(UserMark, ThatIsNotStoredIsLoggedAndReported)
{
    // A horse number must be exactly two digits from 01 to 18, without padding.
    for (const char* horse : {"00", "19", "1", " 01"})
        EXPECT_FALSE(EditUserMark("◎", "06195211", horse)) << horse;
    EXPECT_FALSE(EditUserMark("◎", "0619521 ", "01"));
    // This comes after the five bad calls, so their entries show the argument check and only the
    // sixth shows the failed write.
    folder.MakeReadOnly("QV.mdb");
    EXPECT_FALSE(EditUserMark("◎", "06195211", "01"));

    const auto refused = Entry("EditUserMark\t0\tsystem\t引数に誤りがあります");
    EXPECT_THAT(folder.Log(), ElementsAre(refused, refused, refused, refused, refused, Entry("EditUserMark\t3027")));
    EXPECT_THAT(Marks("T競走馬データ"), ElementsAre("NULL", "NULL"));
}

TEST(Racing, CodesBecomeWordsOnlyOnAnExactMatch)
{
    QStringList venues;
    QStringList marks;
    // Codes 0 and 11 lie just outside the venue list and give empty words. Among the marks, 5 and
    // 6 share one sign, 7 and 9 share another, and 8 has none.
    for (int code = 0; code <= 11; ++code) {
        venues << GetJyoName(QString::asprintf("%02d195211", code));
        marks << GetMarkText(QString::number(code));
    }
    EXPECT_EQ(venues.join(u','), ",札幌,函館,福島,新潟,東京,中山,中京,京都,阪神,小倉,");
    EXPECT_EQ(marks.join(u','), ",◎,○,▲,注,△,△,☆,,☆,,");
    EXPECT_EQ(GetJyoName("  ") + GetMarkText("") + GetMarkText("1 "), "");
}

TEST(Racing, ColumnsAreLetteredAndFoundByTheirFirstExactHeader)
{
    QStringList letters;
    // Letters have no zero digit: 26 is Z, 27 is AA, and 702 = 26 * 26 + 26 is ZZ, so 703 needs a
    // third letter. Numbers below 1 give an empty text.
    for (const int column : {-1, 0, 1, 26, 27, 52, 53, 702, 703})
        letters << GetColumnLetters(column);
    EXPECT_EQ(letters.join(u','), ",,A,Z,AA,AZ,BA,ZZ,AAA");

    Sheet grid(3, 0);
    grid.SetText(1, 0, "基単");
    grid.SetText(2, 0, "基単");
    grid.SetText(3, 0, "IDM");
    EXPECT_EQ(GetColByCaption(grid, "基単"), 1);
    EXPECT_EQ(GetColByCaption(grid, "IDM"), 3);
    // Columns count from 1, so 0 means not found. Case matters here.
    EXPECT_EQ(GetColByCaption(grid, "idm"), 0);
}

} // namespace
} // namespace qv::test
