/*
 * Drives the comment, race and horse note dialogs through their widgets and then reads back the
 * raw database rows. A test opens a dialog on a row, enters text, saves, and often opens the row
 * again to see what the stored note turns into on screen. Colours and dates are kept as %FC, %BC,
 * %AD and %ED tags in front of the memo text, which is why whole column values are compared.
 */
#include "app/mdlQVCommon.h"
#include "app/mdlQVView.h"
#include "db/mdlKTAccess.h"
#include "platform/forms/Look.h"
#include "platform/os/Clock.h"
#include "support/OtherProgram.h"
#include "support/ProgramFolder.h"
#include "support/Widgets.h"
#include "tools/WatchDialog.h"
#include "tools/frmQVUser.h"

#include <QColorDialog>
#include <QTest>
#include <gmock/gmock.h>

namespace qv::test {
namespace {

using testing::ElementsAre;

const QString kRace = "06195411";
// Holds quotes, a percent tag, markup and characters outside the 16-bit range, and ends in a
// no-break space, which trimming must leave alone.
const QString kAwkward = "'\"勝率30%{注}%BC{0}&<b>𠮷🐎\u00a0";

// Puts two runners into the same race, so that a save that touches the neighbour's row shows up,
// and keeps one dialog at a time.
class NoteDialogs : public testing::Test {
protected:
    NoteDialogs()
    {
        folder.Insert("T競走馬データ", {{"レースキー", kRace}, {"馬番", "01"}, {"馬名", "アサツユ"}});
        folder.Insert("T競走馬データ", {{"レースキー", kRace}, {"馬番", "02"}, {"ユーザ短評", "隣"}});
        folder.Insert("T番組データ", {{"レースキー", kRace}});
        folder.Insert("T馬基本データ", {{"血統登録番号", "16100001"}, {"馬名", "アサツユ"}});
        // The flag is global and outlives a test, so it is reset here; a true value afterwards
        // comes from a save in the running test.
        gUserDataUpdate = false;
    }

    static FieldRecord Read(const NoteRow& row) { return row.Read(DBOpn(gQVDB), "*").value(); }
    QWidget& Open(QDialog* made)
    {
        // Destroys the dialog opened before, so references returned by earlier calls are dead from
        // here on.
        dialog.reset(made);
        dialog->show();
        return *dialog;
    }
    QWidget& OpenComment()
    {
        return Open(
            new frmQVUser(TableFamily::T, kRace, "01", Read(NoteRow::OfRunner(TableFamily::T, kRace, "01")), nullptr));
    }
    QWidget& OpenRace()
    {
        return Open(
            new frmQVCheckRace(TableFamily::T, kRace, Read(NoteRow::OfRace(TableFamily::T, kRace)), {}, nullptr));
    }
    QWidget& OpenHorse()
    {
        return Open(new frmQVCheckUma("16100001", Read(NoteRow::OfHorse("16100001")), {}, nullptr));
    }

    void Enter(const QString& box, const QString& text) { Type(Find(*dialog, box), text); }
    void Save() { Click(*dialog, "tlbSave"); }

    /// Without a colour, the colour dialog is cancelled.
    void Pick(const QString& button, std::optional<Colour> colour)
    {
        const auto use = [&](QWidget& window) {
            auto& picker = static_cast<QColorDialog&>(window);
            // The picker gets a colour even when it will be cancelled, so a caller that takes it
            // over without an accept is caught.
            picker.setCurrentColor(ToQColor(colour.value_or(kGrey)));
            if (colour)
                picker.accept();
        };
        WithModal("cdlMain", std::bind_front(Click, std::ref(*dialog), button), use);
    }

    LabelColours Colours() const
    {
        const QPalette palette = Find<QComboBox>(*dialog, "cmbCheck").lineEdit()->palette();
        return {ToColour(palette.color(QPalette::Text)), ToColour(palette.color(QPalette::Base))};
    }
    QString Dates() const { return LabelText(*dialog, "lblAddDate") + '|' + LabelText(*dialog, "lblEditDate"); }
    // Sorted by 馬番, so that index 0 is the runner being edited and index 1 the neighbour.
    QStringList Runners() const
    {
        return folder.Rows("SELECT ユーザ短評, ユーザメモ FROM T競走馬データ ORDER BY 馬番");
    }
    QString Race() const { return folder.Rows("SELECT チェック, ユーザ短評, ユーザメモ FROM T番組データ").value(0); }

    ProgramFolder folder;
    std::unique_ptr<QDialog> dialog;
};

TEST_F(NoteDialogs, ACommentLosesOnlyItsOuterSpacesAndAnEmptyOneIsNull)
{
    EXPECT_EQ(OpenComment().windowTitle(), "アサツユ");
    Enter("txtUser", ' ' + kAwkward + ' ');
    Enter("txtUserMemo", "  " + kAwkward + "\n");
    Save();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(gUserDataUpdate);
    // The memo loses its leading spaces but keeps its final line break, stored as CR LF.
    EXPECT_THAT(Runners(), ElementsAre(kAwkward + '|' + kAwkward + "\r\n", "隣|NULL"));

    OpenComment();
    // Each 🐎 takes two UTF-16 units, so the cut to 40 must count characters and not units.
    Enter("txtUser", QString("🐎").repeated(41));
    Save();
    EXPECT_EQ(Runners()[0], QString("🐎").repeated(40) + '|' + kAwkward + "\r\n");

    OpenComment();
    Enter("txtUser", "  ");
    Enter("txtUserMemo", "");
    Save();
    EXPECT_EQ(Runners()[0], "NULL|NULL");
}

TEST_F(NoteDialogs, QuittingAndAVanishedRowWriteNothing)
{
    OpenComment();
    Enter("txtUser", "消える");
    // QDialog closes on Escape by default; here the key must leave the dialog and its text
    // standing.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    Click(*dialog, "tlbQuit");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Runners()[0], "NULL|NULL");

    OpenComment();
    // The row goes while the dialog is open. Saving then closes the dialog but must not report
    // changed data.
    folder.Execute("DELETE FROM T競走馬データ WHERE 馬番 = '01'");
    Save();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(gUserDataUpdate);
}

TEST_F(NoteDialogs, ASaveThatMeetsALockIsLoggedAndCanBeRepeated)
{
    OpenRace();
    Enter("cmbCheck", "勝負");
    Enter("txtUserMemo", "本文");
    {
        // BEGIN IMMEDIATE takes SQLite's write lock, which lasts until the end of this block. The
        // first save fails on it, the second goes through.
        const OtherProgram writer(gQVDB, "BEGIN IMMEDIATE");
        Save();
    }
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(gUserDataUpdate);
    EXPECT_EQ(folder.Log().filter("tlbMain_ButtonClick").size(), 1);
    Save();
    EXPECT_EQ(Race(), "勝負|NULL|%AD{20191208}%ED{20191208}本文");
}

TEST_F(NoteDialogs, ALabelKeepsItsFirstDayUntilItIsCleared)
{
    EXPECT_EQ(OpenRace().windowTitle(), "【注目レース】データ入力");
    EXPECT_EQ(Dates(), "|");
    Enter("cmbCheck", "勝負 ");
    Enter("txtUserMemo", kAwkward);
    Save();

    // A week later, an unchanged save moves only the %ED date; %AD keeps the day of the first
    // save.
    FixClock(QDateTime({2019, 12, 15}, {9, 0}));
    OpenRace();
    EXPECT_EQ(Colours(), (LabelColours{kWhite, kRed}));
    Save();
    EXPECT_EQ(Race(), "勝負|NULL|%AD{20191208}%ED{20191215}" + kAwkward);

    OpenRace();
    EXPECT_EQ(Dates(), "2019/12/08|2019/12/15");
    Enter("cmbCheck", "  ");
    Enter("txtUserMemo", "");
    Save();
    // Clearing the label leaves both dates in the row. They are no longer shown, and the next
    // label starts again with the current day in both.
    EXPECT_EQ(Race(), "NULL|NULL|%AD{20191208}%ED{20191215}");

    OpenRace();
    EXPECT_EQ(Dates(), "|");
    Enter("cmbCheck", "見送");
    Save();
    EXPECT_EQ(Race(), "見送|NULL|%AD{20191215}%ED{20191215}");
}

TEST_F(NoteDialogs, ALabelHasFourCharactersAtMostSpacesIncluded)
{
    OpenRace();
    // Four characters and a space make five, so this is refused: the length is checked before
    // trimming. "勝負 " passes elsewhere because it has only three.
    Enter("cmbCheck", "𠮷𠮷𠮷𠮷 ");
    Save();
    ASSERT_EQ(folder.messages.size(), 1u);
    EXPECT_EQ(folder.messages[0].text, "一言コメントは４文字以下にして下さい ");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Race(), "NULL|NULL|NULL");

    Enter("cmbCheck", "𠮷𠮷𠮷𠮷");
    Save();
    EXPECT_TRUE(Race().startsWith("𠮷𠮷𠮷𠮷|"));
}

TEST_F(NoteDialogs, ANewLabelStartsInTheColoursLastChosenForItsKind)
{
    OpenRace();
    Pick("cmdForeColor", kBlue);
    Pick("cmdBackColor", std::nullopt);
    Enter("cmbCheck", "勝負");
    Save();
    // Colours are decimal with red in the lowest byte, so blue is 255 * 65536 = 16711680. The
    // cancelled background leaves no %BC tag.
    EXPECT_EQ(Race(), "勝負|NULL|%FC{16711680}%AD{20191208}%ED{20191208}");

    // 青 is no number, so the text falls back to white, while 65280 = 255 * 256 is read as green.
    folder.Execute("UPDATE T番組データ SET ユーザメモ = '%FC{青}%BC{65280}'");
    OpenRace();
    EXPECT_EQ(Colours(), (LabelColours{kWhite, Rgb(0, 255, 0)}));

    // Without a label the row's own tags don't count: the blue chosen last and the default red
    // appear.
    folder.Execute("UPDATE T番組データ SET チェック = NULL");
    OpenRace();
    EXPECT_EQ(Colours(), (LabelColours{kBlue, kRed}));

    EXPECT_EQ(OpenHorse().windowTitle(), "アサツユ - 【注目馬】データ入力");
    // The blue chosen for races must not carry over to horses.
    EXPECT_EQ(Colours(), (LabelColours{kWhite, kRed}));
    Pick("cmdBackColor", kBlack);
    Save();
    EXPECT_THAT(folder.Rows("SELECT ユーザメモ FROM T馬基本データ"), ElementsAre("%BC{0}%AD{20191208}%ED{20191208}"));
}

} // namespace
} // namespace qv::test
