/*
 * Drives the column-set editor through its controls and compares what its lists show with what a
 * second connection finds committed. The fixture stores two small sets, and Open must come before
 * any helper that presses, toggles or reads a control. Edits wait in the editor until they are
 * applied, so most tests look at both sides of that step. The last two tests make writes fail, by
 * another program's lock or a full disk, and follow what is told, kept and dropped.
 */
#include "app/mdlQVCommon.h"
#include "app/mdlQVView.h"
#include "grid/frmQVViewOpt.h"
#include "platform/forms/Look.h"
#include "platform/forms/Placement.h"
#include "support/FullDisk.h"
#include "support/Grid.h"
#include "support/OtherProgram.h"
#include "support/ProgramFolder.h"
#include "support/Widgets.h"

#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gmock/gmock.h>

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ColumnSetEditor : public testing::Test {
protected:
    ColumnSetEditor()
    {
        // Set A is inserted in reverse of its places, so a right order can't come from the order
        // of the rows. Its 点 belongs to an add-in table and must survive edits to other fields.
        folder.Execute("INSERT INTO 表示項目設定 VALUES ('A', 2, '旧アドイン', '点'), "
                       "('A', 1, 'T馬基本データ', '父馬名'), ('B', 1, 'T競走馬データ', '脚質')");
    }

    void Open()
    {
        editor.emplace(nullptr);
        editor->show();
    }
    void Press(const QString& button) { Click(*editor, button); }
    Spread& Fields() const { return Find<Spread>(*editor, "sprKomoku1"); }
    Spread& Order() const { return Find<Spread>(*editor, "sprKomoku2"); }
    void ShowPage(int page) const { Find<QTabBar>(*editor, "tabViewOpt").setCurrentIndex(page); }

    static QStringList Texts(const Spread& list, int col)
    {
        QStringList texts;
        for (int row = 1; row <= list.Cells().MaxRows(); ++row)
            texts << list.Cells().GetText(col, row);
        return texts;
    }
    // Rows count from 1 and indexOf from 0, hence the added 1. The field must be on the page now
    // shown: a miss would give row 0.
    void Toggle(const QString& field) const { ClickCell(Fields(), 2, int(Texts(Fields(), 2).indexOf(field)) + 1); }

    QString Ticked() const
    {
        QStringList ticked;
        for (int row = 1; row <= Fields().Cells().MaxRows(); ++row) {
            const Cell& tick = Fields().Cells().At(3, row);
            // The caption must agree with the tick in every row, so each call of Ticked tests that
            // as well.
            EXPECT_EQ(tick.caption, tick.IsTicked() ? "表示" : "非表示");
            if (tick.IsTicked())
                ticked << Fields().Cells().GetText(2, row);
        }
        return ticked.join(u' ');
    }

    QString Enabled(QStringList controls = {"cmbViewName", "cmdAdd", "cmdDelete", "cmdApply"}) const
    {
        // What remains are the enabled controls in the order asked for, so an empty answer means
        // that all of them are disabled.
        controls.removeIf([&](const QString& name) { return !Find(*editor, name).isEnabled(); });
        return controls.join(u' ');
    }

    /// The texts of the failures told so far, each a warning under the application's title.
    QStringList Told() const
    {
        QStringList texts;
        for (const Message& message : folder.messages) {
            // Questions such as the one before a delete share this list but are no failures.
            if (message.asks)
                continue;
            EXPECT_EQ(message.icon, MsgIcon::Exclamation) << message.text;
            EXPECT_EQ(message.title, "QV データビューワ");
            texts << message.text;
        }
        return texts;
    }

    /// The set as the next start would find it.
    static QString Committed(const QString& name = "A")
    {
        // Another connection sees only what is committed, never the editor's pending edits. A set
        // without rows gives "" and not a null, as group_concat over nothing is null.
        return OtherProgram(gViewDB).Run("SELECT coalesce(group_concat(表示順 || 項目名, ' '), '') FROM "
                                         "(SELECT * FROM 表示項目設定 WHERE 設定名 = '" +
                                         name + "' ORDER BY 表示順)");
    }

    ProgramFolder folder;
    std::optional<frmQVViewOpt> editor;
};

TEST_F(ColumnSetEditor, OffersATablesFieldsWithoutKeysAndMarks)
{
    folder.Execute("INSERT INTO Sアドイン項目管理 VALUES ('B', 'y', '1'), ('A', 'x', '2'), ('B', 'x', '3')");
    Open();
    EXPECT_EQ(Texts(Fields(), 2).first(), "性別コード");
    EXPECT_EQ(Texts(Fields(), 2).last(), "馬齢");
    EXPECT_EQ(Ticked(), "父馬名");

    const struct {
        int page;
        const char* field;
        bool offered;
    } cases[] = {
        {1, "ＩＤＭ", true}, {1, "ＩＤＭ印", false}, {1, "馬齢", false}, {2, "着順", true}, {6, "着順", false}};
    for (const auto& [page, field, offered] : cases) {
        ShowPage(page);
        EXPECT_EQ(Texts(Fields(), 2).contains(field), offered) << page << field;
    }
    ShowPage(8);
    // The two B rows come with x before y, against the order of insertion, and the A row is left
    // out.
    EXPECT_THAT(Texts(Fields(), 2), ElementsAre("3", "1"));
    EXPECT_THAT(folder.Log(), IsEmpty());

    // The log was still empty above, so the single entry below comes from showing the page of the
    // missing table.
    folder.Execute("DROP TABLE T調教分析データ");
    ShowPage(4);
    EXPECT_THAT(Texts(Fields(), 2), IsEmpty());
    EXPECT_EQ(folder.Log().filter("ViewKomoku").size(), 1);
}

// CTest runs this once more on a desktop whose style is a proxy over the one that draws.
TEST_F(ColumnSetEditor, EveryPageTabShowsItsWholeCaption)
{
    Open();
    auto& tabs = Find<QTabBar>(*editor, "tabViewOpt");
    ASSERT_EQ(tabs.count(), 9);
    const QImage strip = tabs.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double ratio = strip.devicePixelRatio();
    const QFontMetrics metrics = tabs.fontMetrics();
    for (int tab = 0; tab < tabs.count(); ++tab) {
        // Inside the tab's edges: the columns and rows where the caption leaves ink.
        const QRect place = tabs.tabRect(tab).adjusted(3, 3, -3, -3);
        const QRect pixels(QPoint(int(place.left() * ratio), int(place.top() * ratio)),
                           QPoint(int(place.right() * ratio), int(place.bottom() * ratio)));
        // The pixel at the inner left edge, halfway down, is taken as the tab's background; pixels
        // that contrast with it count as ink.
        const QColor fill = strip.pixelColor(pixels.left(), pixels.center().y());
        QRect ink;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                if (Contrast(strip.pixelColor(x, y), fill) >= 2)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        const QString caption = tabs.tabText(tab);
        // Ink is measured in device pixels and divided by the ratio to match the font's units. The
        // quarter of the font height allows for the blank sides of the outer characters, which the
        // advance includes. A caption cut short by more than that fails.
        EXPECT_GE(ink.width() / ratio, metrics.horizontalAdvance(caption) - metrics.height() / 4.0) << caption;
        // The caption is drawn below its tab's top edge, not clipped by it.
        EXPECT_GT(ink.top(), pixels.top()) << caption;
        EXPECT_LT(ink.bottom(), pixels.bottom()) << caption;
    }
}

TEST_F(ColumnSetEditor, EditsCountOnlyOnceApplied)
{
    Open();
    EXPECT_EQ(Enabled(), "cmbViewName cmdAdd cmdDelete");
    Toggle("馬齢");
    Toggle("父馬名");
    // Leaving the page and coming back reloads the list, which must still show the edits that
    // wait.
    ShowPage(1);
    ShowPage(0);
    EXPECT_EQ(Ticked(), "馬齢");
    // While edits wait, the set can't be switched, added to or deleted; only applying is open.
    EXPECT_EQ(Enabled(), "cmdApply");
    EXPECT_EQ(Committed(), "1父馬名 2点");
    EXPECT_TRUE(gViewOptCancel);

    Press("cmdApply");
    EXPECT_EQ(Enabled(), "cmbViewName cmdAdd cmdDelete");
    Toggle("母馬名");
    Press("cmdCancel");
    EXPECT_FALSE(gViewOptCancel);
    // 父馬名 is gone, 点 has moved up to place 1 and 馬齢 follows at the end. 母馬名 was toggled after the
    // apply, so cancelling dropped it, while the flag still tells of the earlier apply.
    EXPECT_EQ(Committed(), "1点 2馬齢");
    EXPECT_EQ(Committed("B"), "1脚質");

    Open();
    Toggle("母馬名");
    editor->close();
    // The flag starts afresh with each editor: the apply made in the previous one no longer
    // counts.
    EXPECT_TRUE(gViewOptCancel);
    EXPECT_THAT(folder.Rows("SELECT count(*) FROM 表示項目設定"), ElementsAre("3"));
}

TEST_F(ColumnSetEditor, StoredPlacesShowUntilAnEditClosesTheirGaps)
{
    folder.Execute("UPDATE 表示項目設定 SET 表示順 = 表示順 * 10");
    Open();
    EXPECT_EQ(editor->size(), Twips(8190, 5340));
    // Opening the editor shows the places as stored. The first edit renumbers the whole list from
    // 1, so 10 and 20 become 1 and 2, and the new field gets 3.
    EXPECT_THAT(Texts(Order(), 1), ElementsAre("10", "20"));
    Toggle("馬齢");
    EXPECT_THAT(Texts(Order(), 1), ElementsAre("1", "2", "3"));
}

TEST_F(ColumnSetEditor, TheSelectedColumnMovesWithItsButtons)
{
    Open();
    Toggle("馬齢");
    Find<QTabWidget>(*editor, "SSTab1").setCurrentIndex(1);
    const QStringList arrows = {"cmdUp", "cmdDown"};
    EXPECT_EQ(Enabled(arrows), "cmdDown");
    // The list starts as 父馬名, 点, 馬齢. Two moves down take 父馬名 to row 3, and the highlight goes with
    // it. Row 2 is then 馬齢, which one move up puts first.
    Press("cmdDown");
    EXPECT_EQ(Enabled(arrows), "cmdUp cmdDown");
    Press("cmdDown");
    EXPECT_EQ(Enabled(arrows), "cmdUp");
    EXPECT_EQ(Order().HighlightedRow(), 3);
    ClickCell(Order(), 1, 2);
    Press("cmdUp");
    Press("cmdOK");
    EXPECT_EQ(Committed(), "1馬齢 2点 3父馬名");

    Open();
    Find<QComboBox>(*editor, "cmbViewName").setCurrentIndex(1);
    Find<QTabWidget>(*editor, "SSTab1").setCurrentIndex(1);
    EXPECT_EQ(Enabled(arrows), "cmdDown");
    // Set B has a single column, so the move changes nothing and must leave nothing to apply.
    Press("cmdDown");
    EXPECT_EQ(Enabled({"cmdApply"}), "");
}

TEST_F(ColumnSetEditor, DeletesForGoodAndAddsUnderAnyName)
{
    Open();
    // Until answerYes is set the question is declined, and the set stays.
    Press("cmdDelete");
    EXPECT_EQ(Committed(), "1父馬名 2点");
    folder.answerYes = true;
    Press("cmdDelete");
    // With A deleted, the editor goes on to the remaining set B.
    EXPECT_THAT(Texts(Order(), 3), ElementsAre("脚質"));
    Press("cmdDelete");
    EXPECT_EQ(Committed() + Committed("B"), "");
    EXPECT_EQ(Enabled(), "cmbViewName cmdAdd");
    EXPECT_FALSE(Find(*editor, "SSTab1").isVisible());

    WithModal("frmQVViewAdd", std::bind_front(Click, std::ref(*editor), "cmdAdd"), [&](QWidget& dialog) {
        // The blank name is refused and the dialog stays open for the second one. That is stored
        // without its outer blanks, but with its quotes, percent sign and ampersand intact.
        for (const char* name : {"  ", " 俺の'%&\"表 "}) {
            Type(Find(dialog, "txtViewName"), name);
            QTest::keyClick(&Find(dialog, "txtViewName"), Qt::Key_Return);
        }
    });
    EXPECT_EQ(folder.messages.back().text, "表示設定名が入力されていません");
    Toggle("馬齢");
    Press("cmdOK");
    EXPECT_THAT(folder.Rows("SELECT * FROM 表示項目設定"), ElementsAre("俺の'%&\"表|1|T馬基本データ|馬齢"));
}

TEST_F(ColumnSetEditor, AFailedWriteIsToldAndTheEditorShowsWhatIsStored)
{
    folder.answerYes = true;
    Open();
    {
        // BEGIN IMMEDIATE holds SQLite's write lock until the block ends, so the move, the toggle
        // and the delete each fail at their own statement. Reading still works, which lets the
        // editor show the stored order again.
        const OtherProgram writer(gViewDB, "BEGIN IMMEDIATE");
        Find<QTabWidget>(*editor, "SSTab1").setCurrentIndex(1);
        Press("cmdDown");
        EXPECT_THAT(Texts(Order(), 3), ElementsAre("父馬名", "点"));
        EXPECT_EQ(Order().HighlightedRow(), 1);
        Find<QTabWidget>(*editor, "SSTab1").setCurrentIndex(0);
        Toggle("馬齢");
        Press("cmdDelete");
    }
    EXPECT_EQ(Ticked(), "父馬名");
    EXPECT_THAT(Texts(Order(), 3), ElementsAre("父馬名", "点"));
    EXPECT_EQ(Enabled(), "cmbViewName cmdAdd cmdDelete");
    EXPECT_EQ(Find<QComboBox>(*editor, "cmbViewName").count(), 2);
    const QString writing = "\r\n他のプログラムがファイルに書き込み中です。";
    EXPECT_THAT(Told(), ElementsAre("表示設定「A」を変更できませんでした。" + writing,
                                    "表示設定「A」を変更できませんでした。" + writing,
                                    "表示設定「A」を削除できませんでした。" + writing));
    EXPECT_EQ(Committed(), "1父馬名 2点");
    // Each failed action leaves exactly one log entry under its own handler, besides the message
    // to the user.
    for (const char* procedure : {"cmdDown_Click", "sprKomoku1_Click", "cmdDelete_Click"})
        EXPECT_EQ(folder.Log().filter(procedure).size(), 1) << procedure;
}

TEST_F(ColumnSetEditor, AFailedApplyIsToldAndKeepsTheEditsUntilTheEditorCloses)
{
    const auto notSaved = [](const QString& cause) {
        return "表示設定「A」を保存できませんでした。\r\n" + cause + "\r\n変更した内容は画面に残っています。";
    };
    Open();
    Toggle("馬齢");
    {
        // The toggle came before the disk filled up, so it is the saving that fails, and the edit
        // must still be there to apply again.
        const FullDisk full(0);
        Press("cmdApply");
    }
    // At the commit SQLite keeps no reason for an I/O error, and the test's disk refuses a write as too large a file.
    // A disk that is full it calls full.
    EXPECT_THAT(Told(), ElementsAre(notSaved("ディスクの読み書きに失敗しました。")));
    EXPECT_EQ(Ticked(), "父馬名 馬齢");
    EXPECT_EQ(Enabled(), "cmdApply");
    EXPECT_TRUE(gViewOptCancel);

    // The edit that fails now is dropped; the earlier one still waits.
    {
        const OtherProgram writer(gViewDB, "BEGIN IMMEDIATE");
        Toggle("母馬名");
    }
    EXPECT_EQ(Told().size(), 2);
    EXPECT_EQ(Ticked(), "父馬名 馬齢");
    EXPECT_EQ(Enabled(), "cmdApply");
    Press("cmdApply");
    EXPECT_EQ(Committed(), "1父馬名 2点 3馬齢");
    EXPECT_FALSE(gViewOptCancel);

    // A reader lets the statements through and holds up the commit.
    OtherProgram reader(gViewDB, "BEGIN");
    // A plain BEGIN takes no lock in SQLite. This read takes the shared one, and the open
    // transaction keeps it until the COMMIT below.
    reader.Run("SELECT * FROM 表示項目設定");
    Toggle("母馬名");
    Press("cmdOK");
    EXPECT_THAT(Told().mid(2), ElementsAre(notSaved("他のプログラムがファイルに書き込み中です。")));
    // OK closes the editor only after a successful save; here it stays open with all edits, listed
    // in the order of the fields and not of the clicks.
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(Ticked(), "父馬名 母馬名 馬齢");
    EXPECT_EQ(Enabled(), "cmdApply");
    EXPECT_EQ(folder.Log().filter("cmdOK_Click").size(), 1);
    // The reader lets go before the close, so 母馬名 is missing below because closing drops unsaved
    // edits, not because a lock held it up.
    reader.Run("COMMIT");

    editor->close();
    EXPECT_EQ(Committed(), "1父馬名 2点 3馬齢");
}

} // namespace
} // namespace qv::test
