/*
 * Opens the card of a runner's five earlier runs by a double click in the main window and checks
 * its contents, its lifetime and what happens when its data can't be read. The fixture gives horse
 * 05 of the first race a name and keys to earlier runs. Cards collects the open cards, and Dates
 * reads the five date labels of one.
 */
#include "app/mdlQVCommon.h"
#include "platform/engine/FileId.h"
#include "racecard/MainWindow.h"

#include <QApplication>

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FiveRuns : public MainWindowTest {
protected:
    FiveRuns()
    {
        AddRace(kRace1, 5);
        AddRace(kRace2);
        // Key 3 leads to no run and key 5 isn't set. Both must leave their place on the card blank
        // without moving the others, so 'a' stays in fourth place.
        folder.Execute(
            "UPDATE T競走馬データ SET 馬名 = 'アオバノカゼ', 前走１競走成績キー = 'c', 前走２競走成績キー = 'b', "
            "前走３競走成績キー = 'lost', 前走４競走成績キー = 'a' WHERE 馬番 = '05'");
        folder.Execute("INSERT INTO T前走データ (競走成績キー, 年月日) "
                       "VALUES ('a', '20190601'), ('b', '20191005'), ('c', '20191110')");
        Open(kRace1Name);
    }

    static QWidgetList Cards()
    {
        // The list of top-level windows includes hidden ones, so a card that was made but never
        // shown is found too.
        QWidgetList cards = QApplication::topLevelWidgets();
        cards.removeIf([](QWidget* window) { return window->objectName() != "frmQVKako"; });
        return cards;
    }

    static QStringList Dates(const QWidget& card)
    {
        QStringList dates;
        for (int run = 0; run < 5; ++run)
            dates << LabelText(card, ArrayName("lbl年月日", run));
        return dates;
    }
};

TEST_F(FiveRuns, EachDoubleClickOpensACardOfThatRowsRunnerWhichStaysAsItIs)
{
    // Two clicks on the header bring horse 5 to the first row. The card has to follow the row as
    // sorted, not the order in which the runners were read.
    ClickCell(*view, "馬名", 0);
    ClickCell(*view, "馬名", 0);
    ASSERT_EQ(ColumnTexts(*view, "馬番").front().toInt(), 5);
    DoubleClickCell(*view, "５走詳細", 1);
    DoubleClickCell(*view, "５走詳細", 1);
    ChooseRace(*view, kRace2Name);

    ASSERT_EQ(Cards().size(), 2);
    EXPECT_FALSE(IsOpenAnywhere(*IdOfFile(gQVDB))) << "a card holds no database while it shows";
    for (const QWidget* card : Cards()) {
        EXPECT_TRUE(card->isVisible());
        EXPECT_EQ(card->windowTitle(), "アオバノカゼ - 過去５走詳細データ");
        EXPECT_THAT(Dates(*card), ElementsAre("2019/11/10", "2019/10/05", "", "2019/06/01", ""));
    }
    Click(*Cards().front(), "tlbQuit");
    EXPECT_TRUE(WaitFor([] { return Cards().size() == 1; }));
    EXPECT_THAT(folder.Log(), IsEmpty());
}

TEST_F(FiveRuns, ARunnerThatIsGoneIsReported)
{
    // The window still shows the runners it read before, so the double click asks for one that is
    // no longer in the table.
    folder.Execute("DELETE FROM T競走馬データ");
    DoubleClickCell(*view, "５走詳細", 5);

    // The log separates its fields with tabs, so these filters match whole fields.
    const QStringList entries = folder.Log().filter("\tViewKako\t").filter("\town\t");
    ASSERT_EQ(entries.size(), 3);
    EXPECT_TRUE(entries[0].endsWith("★☆５走詳細表示にカレントレコードなしのエラー発生"));
    EXPECT_TRUE(entries[1].endsWith(gQVDB));
    EXPECT_TRUE(entries[2].endsWith("\tFROM T競走馬データ WHERE レースキー = '06195201' AND 馬番 = '05'"));
    ASSERT_EQ(folder.messages.size(), 1);
    EXPECT_TRUE(folder.messages[0].text.startsWith("５走詳細表示に致命的なエラーが発生しました\n"));
    EXPECT_EQ(folder.messages[0].icon, MsgIcon::Critical);
    EXPECT_THAT(Cards(), IsEmpty());
}

TEST_F(FiveRuns, AFailedQueryLeavesNoHiddenCardToKeepTheProgramAlive)
{
    // The runner is still found, but the query for the earlier runs fails. The main window must be
    // usable again afterwards.
    folder.Execute("DROP VIEW 前走データ");
    DoubleClickCell(*view, "５走詳細", 5);

    EXPECT_EQ(folder.Log().filter("\tViewKako\t").size(), 1);
    EXPECT_THAT(Cards(), IsEmpty());
    EXPECT_TRUE(IsEnabled(*view));
}

} // namespace
} // namespace qv::test
