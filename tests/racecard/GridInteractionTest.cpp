/*
 * Drives the race-card grid with clicks, right clicks and double clicks and checks what follows:
 * the sort order, the highlighted row, the menus, the stored marks and the request left for the
 * history viewer. The fixture gives a race of three runners values derived from their numbers, so
 * an expected order can be read as a list of numbers. Row 0 is the header and runners start at row
 * 1. Tests that add results open with the runners in the order 2, 3, 1, which separates a row's
 * position from its runner's number.
 */
#include "racecard/MainWindow.h"

#include "app/mdlQVCommon.h"
#include "platform/os/SettingsStore.h"
#include "support/FullDisk.h"
#include "support/OtherProgram.h"

#include <QCoreApplication>

namespace qv::test {
namespace {

using testing::ElementsAre;

class GridTest : public MainWindowTest {
protected:
    GridTest()
    {
        AddRace(kRace1);
        // The prize money becomes 5, 10 and 15, which sorts differently as text (10, 15, 5) than
        // as numbers. The apostrophe in the jockeys' names tests that later look-ups by name quote
        // it properly.
        folder.Execute("UPDATE T競走馬データ SET 騎手名 = 'オ''ハラ' || 馬番, 調教師名 = '厩舎' || 馬番, "
                       "馬主名 = '主' || 馬番, 収得賞金 = 馬番 * 5");
    }

    // The places 10, 1 and 2 give the order 2 3 1 when compared as numbers, but 2 1 3 when
    // compared as text.
    void AddResults() const
    {
        for (const auto& [horse, place] : {std::pair{"01", 10}, {"02", 1}, {"03", 2}})
            folder.Insert("T成績データ", {{"競走成績キー", kRace1 + horse}, {"着順", place}});
    }

    QString Order() const { return ColumnTexts(*view, "馬番").join(u' '); }

    QString OrderAfter(const QString& header) const
    {
        ClickCell(*view, header, 0);
        return Order();
    }

    // The click opens the menu and does not return until it closes, so the entry has to be chosen
    // from within WithModal.
    void SetMark(int row, const QString& entry) const
    {
        WithModal(
            "mnuユーザ印", [&] { ClickCell(*view, "ユーザ印", row); }, [&](QWidget& menu) { Choose(menu, entry); });
    }

    // Joins the four values the history viewer is to read; when none has been written the result
    // is "|||".
    static QString History()
    {
        QStringList values;
        for (const char* key : {"Key", "Value", "Name", "履歴表示"})
            values << GetSetting("VADiravav", "History", key);
        return values.join(u'|');
    }
};

TEST_F(GridTest, OpensInFinishingOrderEvenUnderAQualifiedHeader)
{
    // This set brings a second column captioned 着順, from another table. The grid then qualifies
    // both headers with their tables, and the opening sort must still find the one with the
    // results.
    AddColumnSet("二走", {{"T前走データ", "着順"}});
    Open();
    EXPECT_EQ(Order(), "1 2 3");

    AddResults();
    view->ViewData();
    EXPECT_EQ(Order(), "2 3 1");
    EXPECT_EQ(OrderAfter("着順"), "1 3 2") << "the opening sort counts as the first click";

    ChooseTab(*view, "二走");
    EXPECT_EQ(Headers(*view).front(), "T成績データ.着順");
    EXPECT_EQ(Order(), "2 3 1");
}

TEST_F(GridTest, AHeaderStartsInItsOwnOrderAndThenToggles)
{
    Open();
    EXPECT_EQ(OrderAfter("収得賞金"), "3 2 1");
    EXPECT_EQ(OrderAfter("収得賞金"), "1 2 3");
    // Moving to another header forgets the toggle: 馬番 starts ascending here, and 収得賞金 starts
    // descending again on its next click although its last order was ascending.
    EXPECT_EQ(OrderAfter("馬番"), "1 2 3");
    EXPECT_EQ(OrderAfter("収得賞金"), "3 2 1");
    EXPECT_EQ(OrderAfter("馬番"), "1 2 3");
    EXPECT_EQ(OrderAfter("馬番"), "3 2 1");
}

TEST_F(GridTest, AnIndexSortsByItsValueNotByItsMark)
{
    // Descending by value, 60, 41 and 9 give 2 3 1. Neither direction of the marks gives that
    // order, nor does comparing the values as text, where 9 would come first.
    folder.Execute("UPDATE T競走馬データ SET ＩＤＭ = CASE 馬番 WHEN '01' THEN 9 WHEN '02' THEN 60 ELSE 41 END, "
                   "ＩＤＭ印 = CASE 馬番 WHEN '01' THEN '3' WHEN '02' THEN '2' ELSE '1' END");
    Open(kRace1Name, "前日");
    EXPECT_EQ(OrderAfter("ＩＤＭ"), "2 3 1");
}

TEST_F(GridTest, OnlyTheLastClickIsHighlightedAndMarked)
{
    const Spread& grid = Open().sprData;
    ClickCell(*view, "馬名", 1);
    ClickCell(*view, "騎手名", 3);
    EXPECT_EQ(grid.HighlightedRow(), 3);
    EXPECT_EQ(grid.MarkedCell(), (CellPlace{GetColByCaption(grid.Cells(), "騎手名"), 3}));

    ClickCell(*view, "馬番", 2);
    EXPECT_EQ(grid.HighlightedRow(), 2);
    // A click on the number highlights the row but marks no cell, and it also removes the mark
    // left by the click before.
    EXPECT_EQ(grid.MarkedCell(), std::nullopt);

    ClickCell(*view, "馬番", 0);
    EXPECT_EQ(grid.HighlightedRow(), std::nullopt);
}

TEST_F(GridTest, ARightClickTakesTheRunnerAndOpensItsColumnsMenu)
{
    AddResults();
    Open();
    // With the results in, rows 1, 2 and 3 hold runners 02, 03 and 01, so a runner number taken
    // from the row index would fail.
    for (const auto& [header, menu, row, runner] : {std::tuple{"馬名", "mnu馬名", 1, "02"},
                                                    {"ユーザ印", "mnuユーザ印", 2, "03"},
                                                    {"騎手名", "mnuその他", 3, "01"}}) {
        WithModal(
            menu, [&, header = header, row = row] { RightClickCell(*view, header, row); }, [](QWidget&) {});
        EXPECT_EQ(view->UMA_NO, runner);
        EXPECT_EQ(view->sprData.Current(), (CellPlace{GetColByCaption(view->sprData.Cells(), header), row}));
    }
}

TEST_F(GridTest, AMarkGoesToTheClickedRunnerAndShowsOnlyOnceStored)
{
    AddResults();
    Open();
    const auto stored = [&] { return folder.Rows("SELECT ユーザ印 FROM T競走馬データ ORDER BY 馬番"); };
    SetMark(1, "mnuUserMark_3");
    SetMark(2, "mnuUserMark_1");
    SetMark(3, "mnuUserMark_8");
    SetMark(2, "mnuUserNoMark");
    // Rows 1 to 3 are runners 02, 03 and 01. Runner 02 got ▲, 01 got ×, and 03 got a mark that the
    // last call cleared to NULL. The query lists them by number, the grid by row.
    EXPECT_THAT(stored(), ElementsAre("×", "▲", "NULL"));
    EXPECT_THAT(ColumnTexts(*view, "ユーザ印"), ElementsAre("▲", "", "×"));

    // Makes the database refuse the update, so a cell that changed before the mark was stored
    // would show ◎ in row 1.
    folder.Execute("CREATE TRIGGER 拒否 BEFORE UPDATE ON T競走馬データ BEGIN SELECT RAISE(ABORT, 'no'); END");
    SetMark(1, "mnuUserMark_1");
    EXPECT_THAT(ColumnTexts(*view, "ユーザ印"), ElementsAre("▲", "", "×"));
    EXPECT_TRUE(Logged("EditUserMark"));
}

TEST_F(GridTest, AMarkThatCannotBeStoredIsToldAndTheCellKeepsTheStoredOne)
{
    Open();
    // Stores ▲ first, so that each failure below has a mark it could wrongly replace or clear.
    SetMark(2, "mnuUserMark_3");
    // Each cause is a function so that its obstacle exists only while its own mark is being set;
    // the lock and the full disk end with their scope. The read-only file comes last because
    // nothing here makes it writable again.
    const std::pair<const char*, std::function<void()>> causes[] = {
        {"他のプログラムがファイルに書き込み中です。",
         [&] {
             const OtherProgram writer(gQVDB, "BEGIN IMMEDIATE");
             SetMark(2, "mnuUserMark_1");
         }},
        {"他のプログラムがファイルに書き込み中です。", // which keeps the file from being opened
         [&] {
             const OtherProgram writer(gQVDB, "BEGIN EXCLUSIVE");
             SetMark(2, "mnuUserMark_2");
         }},
        {"ディスクがいっぱいです。",
         [&] {
             const FullDisk full(0);
             SetMark(2, "mnuUserNoMark");
         }},
        {"ファイルが読み取り専用です。",
         [&] {
             folder.MakeReadOnly("QV.mdb");
             SetMark(2, "mnuUserMark_8");
         }},
    };
    for (const auto& [cause, mark] : causes) {
        folder.messages.clear();
        mark();
        ASSERT_EQ(folder.messages.size(), 1u) << cause;
        EXPECT_EQ(folder.messages[0].text, "中山 01R 02番の印を保存できませんでした。\r\n" + QString(cause));
        EXPECT_EQ(folder.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(folder.messages[0].title, "QV データビューワ");
        EXPECT_THAT(folder.Rows("SELECT ユーザ印 FROM T競走馬データ ORDER BY 馬番"), ElementsAre("NULL", "▲", "NULL"));
        EXPECT_THAT(ColumnTexts(*view, "ユーザ印"), ElementsAre("", "▲", "")) << cause;
    }
}

TEST_F(GridTest, TheRunnerIsKnownAlsoWhenASetRepeatsItsKeysFromAnotherTable)
{
    // Both key columns now appear twice, under headers qualified by table, so looking them up by
    // their bare caption would not find the runner.
    AddColumnSet("重複", {{"T直前情報データ", "馬番"}, {"T成績データ", "血統登録番号"}});
    Open(kRace1Name, "重複");
    ASSERT_THAT(Headers(*view), testing::IsSupersetOf({"T競走馬データ.馬番", "T競走馬データ.血統登録番号"}));

    SetMark(2, "mnuUserMark_1");
    EXPECT_THAT(folder.Rows("SELECT ユーザ印 FROM T競走馬データ ORDER BY 馬番"), ElementsAre("NULL", "◎", "NULL"));
    DoubleClickCell(*view, "馬名", 3);
    EXPECT_EQ(History(), "血統登録番号|0619520103|ウマ0619520103|1");
    DoubleClickCell(*view, "５走詳細", 1);
    EXPECT_NE(ShownWindow("frmQVKako"), nullptr);
}

TEST_F(GridTest, TheWindowMayCloseUnderItsMarkMenu)
{
    Open();
    WithModal(
        "mnuユーザ印", [&] { ClickCell(*view, "ユーザ印", 1); },
        [&](QWidget&) {
            view->Unload();
            // Delivers pending deletions at once. A window that had already queued its own
            // deletion would be destroyed here, while the click's handler is still on the stack.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(view) << "the click's handler still needs it";
        });
    EXPECT_TRUE(WaitFor([&] { return !view; }));
}

TEST_F(GridTest, ADoubleClickOnANameAsksTheHistoryViewer)
{
    // No other test may start a program of this name: one that runs anywhere on the machine is not started again.
    folder.AddProgram("VADiravav.exe");
    // The viewer is asked by code, which these two tables supply for a name. Only jockey 02 and
    // trainer 03 are entered, so a double click on jockey 01 finds no code and writes nothing.
    folder.Insert("T騎手マスタ", {{"騎手コード", "10999"}, {"騎手名", "オ'ハラ02"}});
    folder.Insert("T調教師マスタ", {{"調教師コード", "20999"}, {"調教師名", "厩舎03"}});
    Open(kRace1Name, "騎手成績");

    DoubleClickCell(*view, "騎手名", 1);
    DoubleClickCell(*view, "馬名", 0);
    EXPECT_EQ(History(), "|||") << "neither an unknown jockey nor a header asks for anything";

    DoubleClickCell(*view, "馬名", 2);
    EXPECT_EQ(History(), "血統登録番号|0619520102|ウマ0619520102|1");
    DoubleClickCell(*view, "騎手名", 2);
    EXPECT_EQ(History(), "騎手コード|10999|オ'ハラ02|1");
    DoubleClickCell(*view, "馬主名", 1);
    // An owner has no code here, so the name serves as both key value and name.
    EXPECT_EQ(History(), "馬主名|主01|主01|2");
    DoubleClickCell(*view, "調教師名", 3);
    DoubleClickCell(*view, "馬番", 1);
    // The double click on the number came after the one on the trainer and left the trainer's
    // request in place.
    EXPECT_EQ(History(), "調教師コード|20999|厩舎03|2");

    EXPECT_THAT(folder.ArgumentsOf("VADiravav.exe"), testing::IsEmpty());
    EXPECT_TRUE(IsEnabled(*view));
    EXPECT_EQ(view->stbStatus.Text(), "");
}

} // namespace
} // namespace qv::test
