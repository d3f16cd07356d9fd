/*
 * Tests what users write themselves: labels on races and horses, memos and column sets. Dialogs
 * are opened by the user's own gesture inside WithModal, which passes each one to a callback that
 * fills and closes it; afterwards the test compares the card or the stored rows. The memo window
 * is not modal, so it is found among the shown windows, and it stores its text when the race
 * changes or a window closes. A highlighted row serves as a marker in several tests, since a
 * rebuilt card loses it. The last fixture builds a card from each column that the editor offers.
 */
#include "racecard/MainWindow.h"

#include "app/mdlQVCommon.h"
#include "db/mdlKTAccess.h"
#include "grid/OfferedFields.h"
#include "support/Grid.h"
#include "support/OtherProgram.h"

#include <QComboBox>
#include <QTest>

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What saving puts in front of a memo, with the day of the folder's clock in both places.
const QString kToday = "%AD{20191208}%ED{20191208}";

class NotesTest : public MainWindowTest {
protected:
    NotesTest()
    {
        AddRace(kRace1);
        AddRace(kRace2);
        // Gives the tests a tab that shows both kinds of note, the horse's label and the runner's
        // memo.
        AddColumnSet("覚え", {{"T馬基本データ", "チェック"}, {"T競走馬データ", "ユーザメモ"}});
    }

    static void EditRaceLabel(CardWindow& window, const std::function<void(QWidget&)>& use)
    {
        const auto open = [&] { QTest::mouseDClick(&Find(window, "lblCheckRace"), Qt::LeftButton); };
        WithModal("frmQVCheckRace", open, use);
    }

    static void LabelHorse(CardWindow& window, int row, const QString& label)
    {
        // Two steps nested in each other: the right click opens the row's menu, and choosing from
        // that menu opens the label dialog. std::ref is needed because bind_front would otherwise
        // copy the window.
        const auto choose = [&](QWidget&) {
            WithModal("frmQVCheckUma", std::bind_front(Choose, std::ref(window), "mnuCheckUma"),
                      Saving("cmbCheck", label));
        };
        WithModal(
            "mnu馬名", [&] { RightClickCell(window, "馬名", row); }, choose);
    }

    static std::function<void(QWidget&)> Saving(const QString& box, const QString& text)
    {
        // Captures copies, because the callback runs after this function has returned.
        return [=](QWidget& dialog) {
            Type(Find(dialog, box), text);
            Click(dialog, "tlbSave");
        };
    }

    void EditSets(const std::function<void(QWidget&)>& use) const
    {
        WithModal("frmQVViewOpt", std::bind_front(Choose, std::ref(*view), "mnuOption"), use);
    }

    /// The memo window comes once the first card has been painted.
    void OpenWithMemo()
    {
        // Has to be set before the window opens, or no memo window comes by itself.
        gMemoEnabled = true;
        Open();
        ASSERT_TRUE(WaitFor([] { return ShownWindow("frmQVMemo") != nullptr; }));
    }

    static QString MemoTitle()
    {
        const QWidget* memo = ShownWindow("frmQVMemo");
        // A fixed word for no window lets a test check the title and the closing with the same
        // comparison.
        return memo ? memo->windowTitle() : "closed";
    }
    static void TypeMemo(const QString& text) { Type(Find(*ShownWindow("frmQVMemo"), "txtMemo"), text); }
    // One entry for each race in key order, race 1 first; a memo never written reads "NULL".
    QStringList Memos() const { return folder.Rows("SELECT ユーザメモ FROM T番組データ ORDER BY レースキー"); }
};

TEST_F(NotesTest, WhatIsSavedShowsOnTheCard)
{
    folder.Execute("UPDATE T競走馬データ SET ユーザメモ = '前' WHERE 馬番 = '01'"); // an empty column is not drawn
    Open(kRace1Name, "覚え");
    WithModal(
        "frmQVUser", [&] { DoubleClickCell(*view, "ユーザメモ", 2); }, Saving("txtUserMemo", "好気配"));
    EXPECT_THAT(ColumnTexts(*view, "ユーザメモ"), ElementsAre("前", "好気配", ""));

    LabelHorse(*view, 3, "注目");
    EXPECT_THAT(ColumnTexts(*view, "チェック"), ElementsAre("", "", "注目"));

    // The highlight is the marker: it would be gone if saving the race's label rebuilt the card.
    ClickCell(*view, "馬番", 2);
    EditRaceLabel(*view, Saving("cmbCheck", "勝負"));
    EXPECT_EQ(LabelText(*view, "lblCheckRace"), "勝負");
    EXPECT_EQ(view->sprData.HighlightedRow(), 2) << "a race's label does not rebuild the card";
    EXPECT_THAT(folder.Log(), IsEmpty());
}

TEST_F(NotesTest, ThePastWindowEditsThePastRowEvenWhenThisWeekHasTheRaceToo)
{
    AddRace(kPastRace, 2, "20191103", TableFamily::D);
    folder.Execute("UPDATE D番組データ SET チェック = 'B', ユーザメモ = '昔の'");
    Open();
    HandOver(kPastRace);
    // Added only after the hand-over, so the request was met while the D tables alone had the
    // race. Label and memo differ from those of the past row, which shows which of the two is
    // edited.
    folder.Insert("T番組データ", {{"レースキー", kPastRace}, {"チェック", "A"}, {"ユーザメモ", "今週の"}});
    folder.Execute({"UPDATE T番組データ SET チェック = iif(レースキー = ?, 'B', '') WHERE チェック IS NULL", {kRace1}});

    auto& past = *Past();
    EditRaceLabel(past, [](QWidget& dialog) {
        // The tables now hold 'B' for race 1, an empty label for race 2, 'A' for the new row and
        // 'B' again in the past one. The list leaves out the empty label and the repeat.
        const auto& labels = Find<QComboBox>(dialog, "cmbCheck");
        EXPECT_EQ(labels.count(), 2);
        EXPECT_EQ(labels.itemText(0) + labels.itemText(1), "AB");
        Saving("cmbCheck", "回顧")(dialog);
    });
    // The memo was not touched, yet saving the label has put the day in front of it.
    EXPECT_THAT(folder.Rows("SELECT チェック, ユーザメモ FROM D番組データ"), ElementsAre("回顧|" + kToday + "昔の"));
    EXPECT_EQ(LabelText(past, "lblCheckRace"), "回顧");

    LabelHorse(past, 2, "次走");
    // Horses are kept in the T table even when the race is a past one.
    EXPECT_THAT(folder.Rows("SELECT 血統登録番号 FROM T馬基本データ WHERE チェック = '次走'"),
                ElementsAre(kPastRace + "02"));
}

TEST_F(NotesTest, TheFirstMemoWindowComesOnceTheFirstCardIsPainted)
{
    struct Order : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // Paint events go to the grid's viewport, so the name is looked for on its parent.
            // Only the first card is noted, as later repaints would spoil the expected list.
            const bool card = event->type() == QEvent::Paint && watched->parent() &&
                              watched->parent()->objectName() == "sprData" && !seen.contains("card");
            const bool memo = event->type() == QEvent::Show && watched->objectName() == "frmQVMemo";
            if (card || memo)
                seen << (card ? "card" : "memo");
            return false;
        }

        QStringList seen;
    } order;
    // A filter on the application sees the events of all its widgets. It goes in before Open so
    // that the first paint is not missed.
    qApp->installEventFilter(&order);
    gMemoEnabled = true;

    Open();
    EXPECT_EQ(MemoTitle(), "closed");
    ASSERT_TRUE(WaitFor([] { return ShownWindow("frmQVMemo") != nullptr; }));
    EXPECT_EQ(MemoTitle(), "中山 01R - QVMEMO");
    EXPECT_THAT(order.seen, ElementsAre("card", "memo"));
}

TEST_F(NotesTest, AtStartTheFirstMemoWindowIsForTheRaceHandedOver)
{
    // The request is there before the window starts. Without it the first memo would be for race
    // 1.
    WriteHandOver(kRace2.toLatin1());
    OpenWithMemo();
    EXPECT_EQ(MemoTitle(), "中山 02R - QVMEMO");
}

TEST_F(NotesTest, TheMemoWindowFollowsTheRaceAndClosesWithTheMainWindow)
{
    OpenWithMemo();
    TypeMemo("一");
    ChooseTab(*view, "覚え");
    // Changing the tab keeps the race, so nothing is stored yet. Changing the race stores the text
    // under the old race and moves the window on.
    EXPECT_THAT(Memos(), ElementsAre("NULL", "NULL"));
    ChooseRace(*view, kRace2Name);
    EXPECT_EQ(MemoTitle(), "中山 02R - QVMEMO");
    EXPECT_THAT(Memos(), ElementsAre(kToday + "一", "NULL"));

    ShownWindow("frmQVMemo")->close();
    // The same race built again must not bring back a memo window that the user has closed.
    view->ViewData();
    EXPECT_EQ(MemoTitle(), "closed");

    // With the flag off, the menu still opens the window, but the next race closes it, after
    // storing its text, and does not take it along.
    gMemoEnabled = false;
    Choose(*view, "mnuMemo");
    TypeMemo("二");
    ChooseRace(*view, kRace1Name);
    EXPECT_EQ(MemoTitle(), "closed");

    Choose(*view, "mnuMemo");
    TypeMemo("三");
    view->close();
    EXPECT_EQ(MemoTitle(), "closed");
    // Typing replaces the whole text, so race 1 ends with 三 and nothing of the 一 stored earlier.
    EXPECT_THAT(Memos(), ElementsAre(kToday + "三", kToday + "二"));
}

TEST_F(NotesTest, AMemoWindowThatOpensByItselfLeavesTheKeyboardAndMovesToTheNextRace)
{
    OpenWithMemo();
    // The pointer turns null if the window is destroyed, so the comparison below tells a reused
    // window from a new one.
    const QPointer<QWidget> memo = ShownWindow("frmQVMemo");
    ASSERT_TRUE(WaitFor([&] { return view->isActiveWindow(); }));
    ChooseRace(*view, kRace2Name);
    EXPECT_EQ(MemoTitle(), "中山 02R - QVMEMO");
    EXPECT_EQ(ShownWindow("frmQVMemo"), memo) << "the same window, without a flicker";
    EXPECT_TRUE(view->isActiveWindow());
}

TEST_F(NotesTest, AHandOverTakesTheKeyboardFromTheMemoAndBringsBackAMinimisedOne)
{
    gMemoEnabled = true;
    Open();
    // Opened from the menu the memo takes the keyboard, which it does not do when it opens by
    // itself.
    Choose(*view, "mnuMemo");
    const QPointer<frmQVMemo> typedIn = static_cast<frmQVMemo*>(ShownWindow("frmQVMemo"));
    ASSERT_TRUE(WaitFor([&] { return typedIn->isActiveWindow(); }));
    TypeMemo("途中");
    WriteHandOver(kRace2.toLatin1());
    // Called directly instead of waiting for a tick, so the state is checked right after the
    // request is handled.
    view->handOver.timView_Timer();
    // After a quick build the window has to be gone; during a slow one the keyboard has already left it.
    EXPECT_FALSE(Loaded(typedIn) && typedIn->isActiveWindow());
    EXPECT_EQ(MemoTitle(), "中山 02R - QVMEMO");
    EXPECT_THAT(Memos(), ElementsAre(kToday + "途中", "NULL"));

    ShownWindow("frmQVMemo")->showMinimized();
    HandOver(kRace1);
    ASSERT_EQ(MemoTitle(), "中山 01R - QVMEMO");
    EXPECT_FALSE(ShownWindow("frmQVMemo")->isMinimized());
}

TEST_F(NotesTest, AnUnsavedMemoOutlivesItsRaceAndTheMainWindow)
{
    folder.answerYes = true;
    OpenWithMemo();
    TypeMemo("大事");
    {
        // BEGIN IMMEDIATE takes the write lock at once, so no memo can be stored until this block
        // ends.
        const OtherProgram writer(gQVDB, "BEGIN IMMEDIATE");
        ChooseRace(*view, kRace2Name);
        Choose(*view, "mnuMemo");
        ChooseTab(*view, "覚え");
        EXPECT_EQ(folder.messages.size(), 1u) << "one message for one text";
        // Typing again, even the same words, makes it a new text to store. The failed attempt on
        // closing therefore gives the second message.
        TypeMemo("大事");
        ShownWindow("frmQVMemo")->showMinimized();
        view->close();
    }
    EXPECT_EQ(folder.messages.size(), 2u);
    // The main window is gone, but the memo stays with race 1 and is brought back from its
    // minimised state, so the text is not lost.
    ASSERT_EQ(MemoTitle(), "中山 01R - QVMEMO");
    EXPECT_FALSE(ShownWindow("frmQVMemo")->isMinimized());
    // The lock has been released, so this time closing stores the text.
    ShownWindow("frmQVMemo")->close();
    EXPECT_THAT(Memos(), ElementsAre(kToday + "大事", "NULL"));
}

TEST_F(NotesTest, TheEditorKeepsTheTabsInStepAndSparesBuiltInOnes)
{
    folder.answerYes = true;
    const QStringList tabs = Open(kRace1Name, "覚え").tabView.Captions();
    ClickCell(*view, "馬番", 2);
    EditSets([&](QWidget& editor) {
        WithModal("frmQVViewAdd", std::bind_front(Click, std::ref(editor), "cmdAdd"), [](QWidget& dialog) {
            // The name of a built-in tab is allowed. It gives a second tab with that caption at
            // the end, and deleting the set removes this one and leaves the built-in tab.
            Type(Find(dialog, "txtViewName"), "出馬表");
            Click(dialog, "cmdOK");
        });
        EXPECT_EQ(view->tabView.Captions(), tabs + QStringList("出馬表"));
        Click(editor, "cmdDelete");
        Click(editor, "cmdCancel");
    });
    EXPECT_EQ(view->tabView.Captions(), tabs);
    EXPECT_EQ(view->sprData.HighlightedRow(), 2) << "nothing was applied";

    EditSets([](QWidget& editor) {
        auto& fields = Find<Spread>(editor, "sprKomoku1");
        // The last field of the first page is the age, which the OK button then applies to the
        // card.
        ClickCell(fields, 3, fields.Cells().MaxRows());
        Click(editor, "cmdOK");
    });
    // The horses are born in 2016 and run in 2019, hence 3.
    EXPECT_THAT(ColumnTexts(*view, "馬齢"), ElementsAre("3", "3", "3"));
}

TEST_F(NotesTest, DeletingTheSelectedSetRebuildsTheCardOnlyAfterTheEditorAndOnlyWhenApplied)
{
    folder.answerYes = true;
    AddColumnSet("消す", {{"T競走馬データ", "騎手名"}});
    const QStringList entry = Headers(Open(kRace1Name, "出馬表"));
    const auto deleteUnderTheEditor = [&](const QString& name, const QString& close) {
        ChooseTab(*view, name);
        const QStringList shown = Headers(*view);
        // Marks the card, so that a rebuild at any point below shows as a lost highlight.
        ClickCell(*view, "馬番", 2);
        EditSets([&](QWidget& editor) {
            Find<QComboBox>(editor, "cmbViewName").setCurrentText(name);
            Click(editor, "cmdDelete");
            // The set is already deleted here, but the card keeps its columns until the editor
            // closes.
            EXPECT_EQ(Headers(*view), shown) << name;
            EXPECT_EQ(view->sprData.HighlightedRow(), 2) << name;
            Click(editor, close);
        });
        EXPECT_FALSE(view->tabView.Captions().contains(name));
        EXPECT_EQ(view->tabView.SelectedCaption(), "出馬表");
    };

    // Cancel does not bring the set back: its tab is gone and 出馬表 is selected, only the card is
    // not rebuilt.
    deleteUnderTheEditor("覚え", "cmdCancel");
    EXPECT_EQ(view->sprData.HighlightedRow(), 2) << "nothing was applied";

    deleteUnderTheEditor("消す", "cmdOK");
    // OK does rebuild the card, so the highlight is lost and the columns are those of 出馬表.
    EXPECT_EQ(view->sprData.HighlightedRow(), std::nullopt);
    EXPECT_EQ(Headers(*view), entry);
}

class OfferedFieldsTest : public SampleWindowTest {
protected:
    void ExpectCard(CardWindow& window, const std::vector<SetColumn>& columns)
    {
        const Database database = DBOpn(gQVDB);
        // Nothing commits this transaction, so it is undone when the function ends and the next
        // call finds the stored set as it was.
        Transaction rolledBack(SharedWorkspace());
        WriteColumnSet(database, "偏差値", columns);
        // Counts the entries so far, so that only those of this build are judged. The failure text
        // names the first column, so columns must not be empty.
        const qsizetype logged = folder.Log().size();
        window.ViewData();
        EXPECT_THAT(folder.Log().mid(logged), IsEmpty()) << columns[0].table << '.' << columns[0].field;
        ASSERT_TRUE(window.IsLoaded());
        EXPECT_GT(window.sprData.Cells().MaxRows(), 0);
    }

    void ExpectEveryCard(CardWindow& window)
    {
        std::vector<SetColumn> all;
        for (const QString& page : FieldPages())
            std::ranges::copy(OfferedFields(DBOpn(gQVDB), page), std::back_inserter(all));
        // Each column alone first, which names the one at fault; a fatal failure ends the loop.
        // All of them together then show what goes wrong only in combination.
        for (const SetColumn& column : all)
            ASSERT_NO_FATAL_FAILURE(ExpectCard(window, {column}));
        ExpectCard(window, all);
    }
};

TEST_F(OfferedFieldsTest, EachGivesACardAloneAndWithAllTheOthers)
{
    // The tab has to be the one whose set ExpectCard rewrites, or ViewData would build some other
    // card.
    ChooseTab(Open(), "偏差値");

    // A race that is over has every table filled; today's last has neither results nor late news.
    for (const RaceName& race : {RaceName{"2019/12/07", "中山", "11"}, RaceName{"2019/12/08", "中山", "12"}}) {
        ChooseRace(*view, race);
        ExpectEveryCard(*view);
    }
}

TEST_F(OfferedFieldsTest, EachGivesACardInThePastWindowToo)
{
    Open();
    // The highest key among the past runners is sure to be a race that has a card to show.
    HandOver(folder.Rows("SELECT max(レースキー) FROM D競走馬データ").value(0));
    auto& past = *Past();
    ChooseTab(past, "偏差値");
    ExpectEveryCard(past);
}

} // namespace
} // namespace qv::test
