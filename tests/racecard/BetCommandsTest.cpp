/*
 * Clicks through the betting commands of the main window and checks where each bet ends up: in the
 * QVBET file of its race, in T分析結果テーブル or in the file handed to an add-in. The fixture provides
 * two current races of eight runners and a past one in the D tables, and the few odds that the
 * picks rely on. Several tests open the past race beside the main window, to show that a command
 * keeps to the race of the window it was given in.
 */
#include "racecard/MainWindow.h"
#include "support/HandOverTurn.h"
#include "support/OtherProgram.h"

namespace qv::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class BetCommands : public MainWindowTest {
protected:
    BetCommands()
    {
        for (const RaceKey& key : {kRace1, kRace2})
            AddRace(key, 8);
        AddRace(kPastRace, 3, "20191124", TableFamily::D);
        folder.Execute({"INSERT INTO T基準オッズ単複 VALUES (?, '02', 2.5, 1.2)", {kRace1}});
        folder.Execute({"INSERT INTO T基準オッズ馬連 VALUES (?, '01', '03', 13)", {kRace2}});
        folder.Execute({"INSERT INTO Tオッズ馬連 VALUES (?, '01', '03', 14.5)", {kRace2}});
        folder.Execute({"INSERT INTO T基準オッズ馬連 VALUES (?, '01', '02', 0)", {kRace2}});
    }

    // A picked cell is known by its white text. Rows count from 1, as 0 is the header.
    bool Reversed(const QString& header, int row) const
    {
        const Sheet& card = view->sprData.Cells();
        return card.At(GetColByCaption(card, header), row).foreColor == kWhite;
    }
};

TEST_F(BetCommands, APickOnASortedCardReachesItsRacesFileTheOddsWindowAndTheNextBuild)
{
    Open(kRace2Name, "馬別オッズ");
    // ColumnTexts starts at row 1, so index 2 is runner 03: the price of 01-03, with 01 as the
    // axis.
    EXPECT_EQ(ColumnTexts(*view, "馬連オッズ")[2], "14.5");
    EXPECT_THAT(ColumnTexts(*view, "馬連基準").mid(1, 2), ElementsAre("0", "13.0"));
    Choose(*view, "mnuViewOdds_1");

    // Two clicks on the header sort the eight runners downwards: 03 moves to row 6 and 01 to row
    // 8. The axis 03 with 01 is still written as 0103, the lower number first.
    ClickCell(*view, "馬番", 0);
    ClickCell(*view, "馬番", 0);
    ClickCell(*view, "軸", 6);
    ClickCell(*view, "馬連組合せ", 8);
    EXPECT_EQ(folder.Read("QVBET" + kRace2), "4,0103,14.5,13\r\n");
    EXPECT_TRUE(Reversed("馬連オッズ", 8));
    EXPECT_EQ(Find<Spread>(*ShownWindow("frmOddsUma"), "sprOdds").Cells().At(6, 1).backColor, kBlue);

    // The rebuilt card is in the order of the numbers again, so the same pick now shows in row 3.
    view->ViewData();
    EXPECT_TRUE(Reversed("馬連オッズ", 3));
    EXPECT_THAT(folder.Log(), IsEmpty());
}

TEST_F(BetCommands, ADamagedBetFileIsLoggedAndKept)
{
    Open(kRace1Name, "馬別オッズ");
    // Runner 02 has a 基準 price alone, so the third field, the current price, is 0.
    ClickCell(*view, "単基", 2);
    EXPECT_EQ(folder.Read("QVBET" + kRace1), "1,02,0,2.5\r\n");

    // The line is cut short. The next pick must neither add to it nor replace it, and its cell
    // stays unmarked.
    folder.Write("QVBET" + kRace1, "1,02,0,2");
    ClickCell(*view, "単基", 3);
    EXPECT_TRUE(Logged("Odds_Click"));
    EXPECT_FALSE(Reversed("単基", 3));
    EXPECT_EQ(folder.Read("QVBET" + kRace1), "1,02,0,2");
}

TEST_F(BetCommands, BetsFromMarksAreThoseOfTheMainWindowsRace)
{
    folder.Execute({"UPDATE T競走馬データ SET ユーザ印 = iif(馬番 = '07', '◎', '○') WHERE レースキー = ? AND 馬番 IN "
                    "('02', '07')",
                    {kRace2}});
    // Every past runner gets ◎, so bets taken from the wrong race would differ from the one pair
    // expected.
    folder.Execute("UPDATE D競走馬データ SET ユーザ印 = '◎'");
    // On this tab 馬番 comes from another table than the marks do.
    AddColumnSet("重複", {{"T直前情報データ", "馬番"}});
    Open(kRace2Name, "重複");
    HandOver(kPastRace);

    WithModal(
        "frmQVSirusi", [&] { Click(*view, "tlbSirusi"); }, [](QWidget& dialog) { Click(dialog, "cmdOK"); });
    EXPECT_THAT(folder.Rows("SELECT * FROM T分析結果テーブル"), ElementsAre(kRace2 + "|4|0207|NULL"));
    EXPECT_THAT(folder.Log(), IsEmpty());
}

/// Another program's writes to the exchange file hold up OK, as they hold up any other write, and fail none.
TEST_F(BetCommands, OkWaitsForAnotherProgramsWritesToTheExchangeFile)
{
    folder.Execute({"UPDATE T競走馬データ SET ユーザ印 = iif(馬番 = '07', '◎', '○') WHERE レースキー = ? AND 馬番 IN "
                    "('02', '07')",
                    {kRace2}});
    // Appends each exchange file to "received" and removes it, so the records of all rounds can be
    // counted afterwards.
    folder.AddProgram("addin", R"(cat "$2" >> received; rm "$2")");
    folder.Insert("Sアドイン管理", {{"ソフトID", "Pellorin"}, {"パス", folder.Path("addin")}});
    Open(kRace2Name);
    const HandOverTurn turn;
    const auto ok = [&] {
        WithModal(
            "frmQVSirusi", [&] { Click(*view, "tlbSirusi"); }, [](QWidget& dialog) { Click(dialog, "cmdOK"); });
    };

    // The first OK meets a lock held for a second, the other 19 a writer that comes back every 10
    // ms.
    OtherProgram other(folder.Path("data/wexo_this.mdb"), "BEGIN EXCLUSIVE");
    other.CommitAfter(1s);
    ok();
    other.WriteEvery(10ms);
    constexpr int kOks = 20;
    for (int round = 1; round < kOks; ++round)
        ok();

    EXPECT_THAT(folder.messages, IsEmpty());
    EXPECT_THAT(folder.Log(), IsEmpty());
    constexpr int kRecord = 822;
    // Waits for at least 20 * 822 = 16440 bytes; the exact comparison after it catches a record
    // too many.
    ASSERT_TRUE(WaitFor([&] { return folder.Read("received").size() >= kOks * kRecord; }));
    const QByteArray received = folder.Read("received");
    EXPECT_EQ(received.size(), kOks * kRecord);
    for (int at = 0; at < received.size(); at += kRecord) {
        EXPECT_EQ(received.mid(at, 8), kRace2.toLatin1()) << at;
        // The length is given because the text ends in a NUL that must be compared too: 7
        // characters, 10 blanks and the NUL make 18.
        EXPECT_EQ(received.mid(at + 68, 18), QByteArray("1 40207          \0", 18)) << at;
    }
    // With an add-in set up the bets leave no rows here, unlike in the test before.
    EXPECT_THAT(folder.Rows("SELECT * FROM T分析結果テーブル"), IsEmpty());
}

TEST_F(BetCommands, EachCommandOpensItsWindowAndAllCloseWithTheMainOne)
{
    folder.Insert("T払戻情報データ", {{"レースキー", kRace2}, {"単勝馬番１", "02"}});
    folder.Insert("D払戻情報データ", {{"レースキー", kPastRace}, {"単勝馬番１", "03"}});
    Open(kRace2Name);
    // Each name completes both a menu command and its window: "Win" stands for bmnuWin and
    // frmOddsWin.
    const QStringList kinds{"Win", "Uma", "Wide", "Set", "Umatan", "Trio", "Trifecta"};
    for (const QString& kind : kinds) {
        Choose(*view, "bmnu" + kind);
        ASSERT_TRUE(ShownWindow("frmOdds" + kind)) << kind;
        EXPECT_TRUE(ShownWindow("frmOdds" + kind)->windowTitle().startsWith("2019/12/08 中山2R"));
    }

    // Returns an empty text if no window opened, so that the comparison fails instead of a null
    // pointer being read.
    const auto payouts = [](QWidget& opener) {
        Click(opener, "tlbHarai");
        QWidget* window = ShownWindow("frmQVHarai");
        return window ? window->windowTitle() + ' ' + LabelText(*window, "lblTan_0") : QString();
    };
    EXPECT_EQ(payouts(*view), "2019/12/08 中山2R 払戻情報 02");
    // The first payout window is left open, and the second question must still get the past race's
    // title and number.
    HandOver(kPastRace);
    EXPECT_EQ(payouts(*Past()), "2019/11/24 東京5R 払戻情報 03");

    Past()->close();
    view->close();
    EXPECT_FALSE(ShownWindow("frmQVHarai"));
    for (const QString& kind : kinds)
        EXPECT_FALSE(ShownWindow("frmOdds" + kind)) << kind;
}

} // namespace
} // namespace qv::test
