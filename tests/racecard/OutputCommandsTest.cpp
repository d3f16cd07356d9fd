/*
 * Runs the print, preview, copy and font commands of the main window and looks at what comes out:
 * print jobs, clipboard text, the stored font size, the status label and the log. The fixture adds
 * races of two days and two venues, and PdfPrinter collects the jobs so that Printed can reduce
 * each one to its header and race key. Tests open a race first, since the commands work on the
 * current selection.
 */
#include "app/mdlQVCommon.h"
#include "racecard/MainWindow.h"
#include "support/PdfPrinter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QTest>

namespace qv::test {
namespace {

using testing::ElementsAre;

class OutputCommands : public MainWindowTest {
protected:
    OutputCommands()
    {
        // The races go in out of key order, so a run in key order can't come from the order of
        // insertion. The last one belongs to the day before and must stay out of the day's and the
        // venue's runs.
        AddRace(kRace2);
        AddRace(kRace1);
        AddRace("09195203");
        AddRace("06195104", 3, "20191207");
    }

    /// For each job its header and the race key in the name of its first runner.
    QStringList Printed() const
    {
        QStringList cards;
        for (int job = 0; job < printer.Jobs(); ++job) {
            const QString page = printer.Pages(job).join('\f');
            // The header alone can't tell two races with the same date, venue and number apart.
            // The names of the runners contain the race key, as in ウマ0619520101, so the key is
            // taken from there.
            cards << page.section('\n', 0, 0) + ' ' + QRegularExpression("ウマ(\\d{8})01").match(page).captured(1);
        }
        return cards;
    }

    QString Status() const { return LabelText(*view, "lblStatus"); }

    // The key goes to the widget that has the focus, which is why the window must be active first.
    // A failed ASSERT leaves just this helper, and the calling test goes on.
    void Press(QWidget& window, Qt::Key key)
    {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(window.focusWidget(), key, Qt::ControlModifier);
    }

    PdfPrinter printer;
};

TEST_F(OutputCommands, PrintAndPreviewTakeTheSelectionAndThePageSetup)
{
    AddColumnSet("芝/new", {{"T競走馬データ", "騎手名"}});
    Open(kRace2Name, "芝/new");

    Press(*view, Qt::Key_P);
    WithModal(
        "frmQVPrintOption", [&] { Choose(*view, "mnuUser"); },
        [](QWidget& dialog) {
            Type(Find(dialog, "txtPrintMarginTop"), "3000");
            Type(Find(dialog, "txtPrintMarginLeft"), "3000");
            Click(dialog, "cmdOK");
        });
    WithModal(
        "frmQVPreview", [&] { Choose(*view, "mnuPreview"); }, [](QWidget& dialog) { Click(dialog, "cmdPrint"); });

    EXPECT_EQ(Printed(), QStringList(2, "2019/12/08中山2R芝/new 06195202"));
    // Job 0 was printed before the dialog changed the margins and job 1 after it. The top moves
    // from 70 to 150, while the left edge stays where it was although the dialog set that margin
    // too.
    EXPECT_NEAR(printer.PlaceOf("2R", 0).top(), 70, 3);
    EXPECT_NEAR(printer.PlaceOf("2R", 1).top(), 150, 3);
    EXPECT_EQ(printer.PlaceOf("2R", 1).left(), printer.PlaceOf("2R", 0).left());
}

TEST_F(OutputCommands, PrintingADayGoesInKeyOrderAndLeavesAWaitingHandOverAlone)
{
    Open(kRace2Name);
    WriteHandOver("06195104");

    Choose(*view, "mnuPrintToday");

    // The run steps the window's own selection through the races and leaves it on the last one. A
    // hand-over taken up in between would change the race under the run, so it has to wait until
    // the end.
    EXPECT_EQ(view->Selection().Title(), "2019/12/08 阪神 3R");
    EXPECT_THAT(Printed(), ElementsAre("2019/12/08中山1R出馬表 06195201", "2019/12/08中山2R出馬表 06195202",
                                       "2019/12/08阪神3R出馬表 09195203"));
    EXPECT_TRUE(WaitFor([&] { return view->RACE_KEY == "06195104"; }));
}

TEST_F(OutputCommands, PrintingAVenueTakesItsDayAloneAndNothingWithoutARace)
{
    // 中山 has no third race on this day, so there is nothing to print and no job may start.
    Open({"2019/12/08", "中山", "3"});
    Choose(*view, "mnuPrintJo");
    EXPECT_EQ(printer.Jobs(), 0);

    ChooseRace(*view, kRace2Name);
    Choose(*view, "mnuPrintJo");
    EXPECT_THAT(Printed(), ElementsAre("2019/12/08中山1R出馬表 06195201", "2019/12/08中山2R出馬表 06195202"));
}

TEST_F(OutputCommands, ARaceThatCannotBeShownIsNotPrintedAsAnother)
{
    AddRace("06195301"); // goes by the same date, venue and number as the first race
    Open(kRace1Name);

    Choose(*view, "mnuPrintToday");

    QStringList cards = Printed();
    // The selection lists tell races apart by date, venue and number, so 06195201 and 06195301
    // look the same there. The one that can't be reached must give an error, not a second copy of
    // the other.
    EXPECT_EQ(cards.removeDuplicates(), 0);
    EXPECT_TRUE(Logged("mnuPrintToday_Click"));
    EXPECT_NE(Status(), "");
}

TEST_F(OutputCommands, WithoutAPrinterEachCommandSaysSoIsLoggedOnceAndHandOversGoOn)
{
    printer.usable = false;
    Open(kRace1Name);

    for (const QString command : {"mnuPrint", "mnuPrintJo", "mnuPrintToday"}) {
        Choose(*view, command);
        EXPECT_EQ(Status(), "印刷できません：使用できるプリンタがありません") << command;
        // The "_Click" ending keeps mnuPrint from also matching the entries of mnuPrintJo and
        // mnuPrintToday.
        EXPECT_EQ(folder.Log().filter(command + "_Click").size(), 1) << command;
    }
    EXPECT_EQ(folder.Log().size(), 3);

    printer.usable = true;
    Choose(*view, "mnuPrint");
    EXPECT_EQ(Status(), "");
    HandOver(kRace2);
    EXPECT_EQ(view->RACE_KEY, kRace2);
}

TEST_F(OutputCommands, EachWindowCopiesItsOwnCardOrCell)
{
    AddRace(kPastRace, 2, "20191130", TableFamily::D);
    Open(kRace1Name);
    HandOver(kPastRace);
    CardWindow* past = Past();
    ASSERT_TRUE(past);

    for (CardWindow* window : {past, static_cast<CardWindow*>(view)}) {
        // Press sends Ctrl+C to the focused widget, so the sheet needs the focus.
        window->sprData.setFocus();
        Press(*window, Qt::Key_C);
        const QStringList lines = QApplication::clipboard()->text().split('\n');
        // One header line plus one line for each runner: 2 runners in the past race give 3 lines,
        // 3 in the other give 4.
        ASSERT_EQ(lines.size(), window == past ? 3 : 4);
        EXPECT_EQ(lines[0].split('\t'), Headers(*window));
        EXPECT_EQ(lines[2].split('\t').value(Headers(*window).indexOf("馬名")), "ウマ" + window->RACE_KEY + "02");

        const auto copyCell = [&](const QString& header, const QString& menu) {
            WithModal(
                menu, [&] { RightClickCell(*window, header, 2); },
                [](QWidget& popUp) { Choose(popUp, popUp.actions().last()->objectName()); });
            return QApplication::clipboard()->text();
        };
        EXPECT_EQ(copyCell("馬名", "mnu馬名"), "ウマ" + window->RACE_KEY + "02");
        const QString memo = "\"本命\"\r\n出遅れ注意";
        // Headers counts from 0 and the sheet's columns from 1. The quotes and the line break in
        // the memo must reach the clipboard unchanged.
        Spread::Edit(window->sprData)->SetText(Headers(*window).indexOf("枠番") + 1, 2, memo);
        EXPECT_EQ(copyCell("枠番", "mnuその他"), memo);
    }
}

TEST_F(OutputCommands, TheFontCommandsStoreTheSizeAndRebuildTheCard)
{
    Open(kRace1Name);
    // The medium size comes last so that the dialog below starts from 12 and one step up gives 13,
    // a size that none of the three fixed commands has.
    for (const auto& [command, points] : {std::pair("mnuFontL", 15), {"mnuFontS", 9}, {"mnuFontM", 12}}) {
        Choose(*view, command);
        EXPECT_EQ(ReadFontSize(), points);
        EXPECT_EQ(view->sprData.Cells().fontSize, points);
    }

    WithModal(
        "frmQVFont", [&] { Choose(*view, "mnuFontE"); },
        [](QWidget& dialog) {
            Click(dialog, "UpDown1_Up");
            Click(dialog, "cmdOK");
        });
    EXPECT_EQ(view->sprData.Cells().fontSize, 13);
    EXPECT_TRUE(view->Command("mnuFontE").isChecked());
    EXPECT_FALSE(view->Command("mnuFontM").isChecked());

    folder.MakeReadOnly("QV.INI");
    Choose(*view, "mnuFontL");
    EXPECT_TRUE(Logged("mnuFontL_Click"));
    // The size could not be stored, so the check mark must stay with the size still in force.
    EXPECT_TRUE(view->Command("mnuFontE").isChecked());
}

} // namespace
} // namespace qv::test
