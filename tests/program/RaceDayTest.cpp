#include "card/BuiltInTabs.h"
#include "platform/os/Files.h"
#include "platform/text/Cp932.h"
#include "program/Desktop.h"
#include "program/Viewer.h"
#include "support/Headless.h"
#include "support/ProgramFolder.h"
#include "support/Python.h"

#include <QFile>
#include <gmock/gmock.h>

#include <algorithm>

namespace qv::test {
namespace {

using testing::AssertionResult;
using testing::ElementsAre;
using testing::IsEmpty;

// The sample's Sunday at noon: the ninth race is still to be run.
const RaceName kRace = {"2019/12/08", "中山", "9"};
const RaceKey kRaceKey = "06195209";
const QString kEveTab = "前日";
const QString kWorkbook = "20191208.xls";

/// One column of a card that was copied to the clipboard.
QStringList ColumnOf(const QString& card, const QString& header)
{
    QStringList lines = card.split(u'\n');
    const int col = int(lines.takeFirst().split(u'\t').indexOf(header));
    if (col < 0)
        return {};
    for (QString& line : lines)
        line = line.section(u'\t', col, col).trimmed();
    return lines;
}

/// A quinella as the bet files spell it.
QString Pair(const QString& one, const QString& other)
{
    return std::min(one, other) + std::max(one, other);
}

class RaceDay : public testing::Test {
protected:
    RaceDay()
    {
        QFile::copy(BuiltProgram("QVView"), folder.Path("QVView")); // it leaves the bets beside itself
        folder.AddProgram("Pellorin.exe");
        folder.Insert("Sアドイン管理", {{"ソフトID", "Pellorin"}, {"パス", folder.Path("Pellorin.exe")}});
    }

    Child StartViewer() const { return desktop.Start(folder.Path("QVView")); }

    /// A field of the race's runners, the shortest base odds first.
    QStringList ByOdds(const QString& field) const
    {
        return folder.Rows(
            {"SELECT " + field + " FROM T競走馬データ WHERE レースキー = ? ORDER BY 基準オッズ, 馬番", {kRaceKey}});
    }

    /// Copies the card until that column is as wanted. A window that is building a card swallows input, Ctrl+C too, so
    /// a column that has changed also means that the window is ready for more.
    AssertionResult Shows(const QString& window, const QString& header,
                          const testing::Matcher<const QStringList&>& wanted) const
    {
        QStringList column;
        const bool shown = WaitFor([&] {
            desktop.Press(window, {"ctrl+c"});
            column = ColumnOf(desktop.Clipboard(), header);
            return wanted.Matches(column);
        });
        return AssertionResult(shown) << header << " shows: " << column.join(u'|');
    }

    AssertionResult ShowsRunners(const QString& window, const QString& table, const RaceKey& key) const
    {
        const QStringList horses = folder.Rows({"SELECT 血統登録番号 FROM " + table + " WHERE レースキー = ?", {key}});
        return Shows(window, "血統登録番号", testing::UnorderedElementsAreArray(horses));
    }

    /// From the first race on, with the arrow key.
    AssertionResult StepsToTheRace() const
    {
        for (int race = 1;; ++race) {
            const QString window = RaceName{kRace.date, kRace.venue, QString::number(race)}.Title() + kMain;
            const RaceKey key = kRaceKey.left(6) + QString::asprintf("%02d", race);
            if (const AssertionResult shown = ShowsRunners(window, "T競走馬データ", key); !shown || key == kRaceKey)
                return shown;
            desktop.Press(window, {"Down"});
        }
    }

    AssertionResult OpensTab(const QString& tab, const QString& itsColumn) const
    {
        desktop.Click(kMain, TabPoint(tab));
        return Shows(kMain, itsColumn, testing::Not(IsEmpty()));
    }

    /// `entry` counts from the top of the mark menu.
    AssertionResult SetsMark(int row, int entry, const QString& mark) const
    {
        desktop.Click(kMain, CellPoint("ユーザ印", row, kRace, kEveTab));
        desktop.Press(kMain, QStringList(entry, "Down") << "Return");
        return Shows(kMain, "ユーザ印", testing::Contains(mark));
    }

    /// Exports the odds tab afresh. One text for each runner with a mark or a picked win bet.
    QStringList Export() const
    {
        QFile::remove(kWorkbook);
        desktop.Press(kMain, {"ctrl+e"});
        EXPECT_TRUE(WaitFor([] { return QFile::exists(kWorkbook); }));
        return Python("header, *rows = openpyxl.load_workbook(open('" + kWorkbook + R"(', 'rb'))['中山09R']
for row in rows:
    cell = {title.value: cell for title, cell in zip(header, row)}
    mark = (cell['ユーザ印'].value or '').strip()
    pick = '' if cell['単勝オッズ'].fill.fgColor.rgb.endswith('FFFFFF') else ' picked'
    if mark or pick:
        print(f"{mark}{int(cell['馬番'].value):02}{pick}"))");
    }

    AssertionResult MemoSays(const QString& text) const
    {
        desktop.Press(kMemo, {"ctrl+a", "ctrl+c"});
        return AssertionResult(WaitFor([&] { return desktop.Clipboard() == text; })) << desktop.Clipboard();
    }

    const ProgramFolder folder{Data::Sample};
    const Desktop desktop;
};

TEST_F(RaceDay, FromTheFirstCardToTheBetsAndBackAgainAfterABreak)
{
    const QStringList horses = ByOdds("馬番");
    const QString favourite = horses[0], second = horses[1], third = horses[2];

    // The viewer opens on the day's first race, and the arrow key leads to the ninth. The memo window follows.
    Child viewer = StartViewer();
    ASSERT_TRUE(StepsToTheRace());
    ASSERT_TRUE(desktop.ShowsOnly({"中山 9R" + kMain, "中山 09R" + kMemo}));

    // With the runners in the order of their base odds, the first three get a mark each.
    ASSERT_TRUE(OpensTab(kEveTab, "基単"));
    desktop.Click(kMain, CellPoint("基単", 0, kRace, kEveTab));
    ASSERT_TRUE(Shows(kMain, "血統登録番号", ByOdds("血統登録番号")));
    ASSERT_TRUE(SetsMark(1, 1, "◎"));
    ASSERT_TRUE(SetsMark(2, 2, "○"));
    ASSERT_TRUE(SetsMark(3, 3, "▲"));

    // The odds tab lists them by number again. A click picks the favourite to win.
    ASSERT_TRUE(OpensTab(kOddsTab, "単勝オッズ"));
    desktop.Click(kMain, CellPoint("単勝オッズ", favourite.toInt(), kRace, kOddsTab));
    ASSERT_TRUE(WaitFor([&] { return folder.Read("QVBET" + kRaceKey).startsWith("1," + favourite.toLatin1() + ','); }));

    // The marks become quinellas from the favourite to the other two, and the add-in gets them.
    desktop.Press(kMain, {"alt+t", "s"});
    desktop.Press(kBetDialog, {"Return"});
    const QStringList arguments = folder.ArgumentsOf("Pellorin.exe");
    ASSERT_THAT(arguments, ElementsAre("-nml", testing::_));
    EXPECT_TRUE(arguments[1].startsWith(folder.Path("temp/QV_"))) << arguments[1];
    const QByteArray bets = ReadFile(arguments[1]);
    ASSERT_EQ(bets.size(), 822);
    EXPECT_EQ(FromCp932(bets.left(70)).simplified(), kRaceKey + "中山09R 2");
    EXPECT_THAT(QString(bets.mid(70, 30)).split(u' ', Qt::SkipEmptyParts),
                testing::UnorderedElementsAre('4' + Pair(favourite, second), '4' + Pair(favourite, third)));
    ASSERT_TRUE(desktop.ShowsOnly({kMain, kMemo}));
    EXPECT_THAT(folder.Rows("SELECT * FROM T分析結果テーブル"), IsEmpty());

    // A memo, which nothing saves until the viewer ends, and the card as a workbook.
    const QString memo = "Soft going.\nWatch the inside rail.";
    desktop.Type(kMemo, memo);
    const auto theDaysCard = testing::UnorderedElementsAre("◎" + favourite + " picked", "○" + second, "▲" + third);
    EXPECT_THAT(Export(), theDaysCard);

    // Another program asks for a race of the summer, which gets a window of its own.
    const RaceKey pastRace = folder.Rows("SELECT min(レースキー) FROM D番組データ").front();
    HandOverRace(folder, pastRace);
    ASSERT_TRUE(ShowsRunners(kPast, "D競走馬データ", pastRace));
    desktop.Press(kPast, {"alt+f", "q"});
    ASSERT_TRUE(desktop.ShowsOnly({"中山 9R" + kMain, kMemo}));

    // A break.
    desktop.Move(kMain, {120, 80});
    const QRect place = desktop.Geometry(kMain);
    desktop.Press(kMain, {"alt+f", "q"});
    ASSERT_EQ(viewer.WaitForExit(), 0);
    ASSERT_TRUE(desktop.ShowsOnly({}));

    // Afterwards it is all there: the window's place, the memo, the marks and the pick.
    Child again = StartViewer();
    ASSERT_TRUE(StepsToTheRace());
    EXPECT_EQ(desktop.Geometry(kMain), place);
    EXPECT_TRUE(MemoSays(memo));
    ASSERT_TRUE(OpensTab(kOddsTab, "単勝オッズ"));
    EXPECT_THAT(Export(), theDaysCard);
    desktop.Close(kMain);
    EXPECT_EQ(again.WaitForExit(), 0);

    const auto start = testing::Truly([](const QString& entry) { return entry.endsWith("起動しました"); });
    EXPECT_THAT(folder.Log(), ElementsAre(start, start));
}

} // namespace
} // namespace qv::test
