/*
 * Operates the marks dialog on a small card and follows the bets from its buttons into T分析結果テーブル
 * and on to an add-in program. Without a registered add-in the stored rows stay in the table,
 * where the tests read them. With one, OK writes a file, starts the add-in with it and removes the
 * rows. The failure tests break one step of that path and check that the rows, files, messages and
 * log all tell the same story: either nothing was stored, or the bets wait for the next hand-over.
 */
#include "tools/frmQVSirusi.h"

#include "app/mdlQVCommon.h"
#include "platform/engine/Workspace.h"
#include "platform/os/Clock.h"
#include "platform/os/Files.h"
#include "platform/os/IniFile.h"
#include "support/FullDisk.h"
#include "support/HandOverTurn.h"
#include "support/OtherProgram.h"
#include "support/ProgramFolder.h"
#include "support/Widgets.h"
#include "tools/mdlQVtoKaime.h"

#include <QProcess>
#include <QTabBar>
#include <QTest>
#include <QtEndian>
#include <gmock/gmock.h>

#include <optional>

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString kRace = "06195211";

// Holds the race key and the runners that the dialog is built from; a test may change them before
// it calls Use. The race has 8 runners by its row, although only five are passed in.
class MarksDialog : public testing::Test {
protected:
    MarksDialog() { folder.Insert("T番組データ", {{"レースキー", kRace}, {"頭数", 8}}); }

    /// The rows that the user's doings add; the dialog must have closed on them.
    QStringList Use(const std::function<void(QWidget&)>& use)
    {
        // Empties the table first, so that the returned rows come from this use alone.
        folder.Execute("DELETE FROM T分析結果テーブル");
        frmQVSirusi dialog(key, runners, nullptr);
        dialog.show();
        use(dialog);
        EXPECT_FALSE(dialog.isVisible());
        // Only rows of the current key are read, in the same "type:horses=amount" form as the
        // other bet tests use.
        return folder.Rows({"SELECT 種類 || ':' || 買い目 || ifnull('=' || 金額, '') FROM T分析結果テーブル "
                            "WHERE レースキー = ?",
                            {key}});
    }

    // Clicks the tabs in the given order, then the option if one is named, then OK. The last tab
    // that accepts its click decides the kind of bet.
    QStringList Ok(const std::vector<int>& tabs, const QString& option = {})
    {
        return Use([&](QWidget& dialog) {
            auto& strip = Find<QTabBar>(dialog, "tabSirusi");
            for (const int tab : tabs)
                QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.tabRect(tab).center());
            if (!option.isEmpty()) {
                // A click sent by code could reach a hidden option too, so this makes sure that a
                // user could have chosen it on this tab.
                EXPECT_TRUE(Find(dialog, option).isVisible());
                Click(dialog, option);
            }
            Click(dialog, "cmdOK");
        });
    }

    // Registers a script as add-in and returns the path at which the hand-over file is expected.
    // The name contains the time to the second, so the forecast holds only while the test's clock
    // stands still.
    QString RegisterAddIn()
    {
        // Kept in a member so that it lasts until the end of the test; being declared after the
        // folder, it is released before it.
        turn_.emplace();
        // The second argument is the file, after "-nml". Moving it to "received" keeps its content
        // for the test and leaves nothing at the original path.
        folder.AddProgram("addin", R"(mv "$2" received)");
        folder.Insert("Sアドイン管理", {{"ソフトID", "Pellorin"}, {"パス", folder.Path("addin")}});
        return ExecutableDir() + "temp/QV_" + Now().toString("yyMMddHHmmss") + ".pnq";
    }

    ProgramFolder folder;
    RaceKey key = kRace;
    MarkedRunners runners{{"01", ""}, {"02", "▲"}, {"05", "◎"}, {"06", "×"}, {"07", "○"}};

private:
    std::optional<HandOverTurn> turn_;
};

TEST_F(MarksDialog, TheTabAndItsOptionChooseTheBets)
{
    // The default pairs ◎ 05 with the other marked horses, 02 and 07. Unmarked 01 and × 06 stay
    // out.
    EXPECT_THAT(Ok({}), ElementsAre("4:0205", "4:0507"));
    // This option pairs ◎ with each horse that isn't ×, so the unmarked 01 comes in.
    EXPECT_THAT(Ok({1}, "optHoho_2"), ElementsAre("5:0105", "5:0205", "5:0507"));
    EXPECT_THAT(Ok({3, 2}), ElementsAre("4:0205", "5:0205", "4:0507", "5:0507"));
    // ○ 07 is fixed in second place, and the other marked horses take turns as winner.
    EXPECT_THAT(Ok({3}, "optHohoUmatan_2"), ElementsAre("6:0207", "6:0507"));
    EXPECT_THAT(Ok({4}, "optHohoTrio_4"), ElementsAre("7:010507", "7:020507"));
    EXPECT_THAT(folder.Log(), IsEmpty());
}

TEST_F(MarksDialog, ASmallFieldBetsBracketsAndHasNoWide)
{
    folder.Execute("UPDATE T番組データ SET 頭数 = 7");
    // With 7 runners the first tab bets brackets, written as two single digits. Clicks on tabs 1
    // and 2 have no effect, so the first tab stays chosen.
    EXPECT_THAT(Ok({1, 2}, "optHoho_1"), ElementsAre("3:25", "3:27", "3:57"));
    EXPECT_THAT(Ok({3, 1, 2}), ElementsAre("6:0502", "6:0507"));

    const auto okAfter = [&](const std::vector<Qt::Key>& arrows) {
        return Use([&](QWidget& dialog) {
            for (const Qt::Key arrow : arrows)
                QTest::keyClick(&Find(dialog, "tabSirusi"), arrow);
            Click(dialog, "cmdOK");
        });
    };
    // The arrow keys must skip the two disabled tabs: right twice leads from 0 over 3 to 4, and
    // right then left back to 0.
    EXPECT_THAT(okAfter({Qt::Key_Right, Qt::Key_Right}), ElementsAre("7:020507"));
    EXPECT_THAT(okAfter({Qt::Key_Right, Qt::Key_Left}), ElementsAre("3:25", "3:57"));

    // An unknown number of runners counts as a large field, so ordinary pairs come back.
    folder.Execute("UPDATE T番組データ SET 頭数 = NULL");
    EXPECT_THAT(Ok({}), ElementsAre("4:0205", "4:0507"));
}

TEST_F(MarksDialog, OnlyOkHandsOver)
{
    const QString file = RegisterAddIn();
    EXPECT_THAT(Use([](QWidget& dialog) { Click(dialog, "cmdCancel"); }), IsEmpty());
    // This button stores its own proposal with amounts and leaves it in the table; no file is
    // written and no add-in started.
    EXPECT_THAT(Use([](QWidget& dialog) { Click(dialog, "cmdSirusi"); }),
                ElementsAre("1:05=200", "4:0507=100", "4:0205=100", "7:020507=100"));
    EXPECT_FALSE(QFile::exists(file) || QFile::exists(folder.Path("received")));

    // No rows are left because they were removed once the add-in had them, as the next checks
    // confirm.
    EXPECT_THAT(Ok({}), IsEmpty());
    EXPECT_THAT(folder.ArgumentsOf("addin"), ElementsAre("-nml", file));
    // Two bytes, then type and horses of each bet padded to 15 bytes, then a zero byte: 2 + 15 +
    // 15 + 1 = 33. The length is given because the constructor would otherwise stop at the zero.
    EXPECT_EQ(folder.Read("received").mid(68, 33), QByteArray("2 40205          40507          \0", 33));
}

TEST_F(MarksDialog, AFailureHalfWayStoresNothingAndHandsNothingOver)
{
    const QString file = RegisterAddIn();
    DefaultWorkspace()
        .OpenDatabase(folder.Path("data/wexo_this.mdb"))
        .ExecuteScript("CREATE TRIGGER refuse BEFORE INSERT ON T分析結果テーブル "
                       "WHEN (SELECT count(*) FROM T分析結果テーブル) = 1 BEGIN SELECT RAISE(ABORT, 'full'); END");
    EXPECT_THAT(Ok({}), IsEmpty());
    EXPECT_THAT(Use([](QWidget& dialog) { Click(dialog, "cmdSirusi"); }), IsEmpty());
    EXPECT_EQ(folder.Log().size(), 2);
    EXPECT_EQ(folder.messages.size(), 2U);
    EXPECT_FALSE(QFile::exists(file) || QFile::exists(folder.Path("received")));
}

TEST_F(MarksDialog, TheUserIsToldWhetherBetsThatDidNotLeaveAreKept)
{
    const QString file = RegisterAddIn();
    EXPECT_THAT(Use([&](QWidget& dialog) {
                    OtherProgram reader(folder.Path("data/wexo_this.mdb"), "BEGIN");
                    // The SELECT takes a shared lock that lasts until the reader is destroyed at
                    // the end of this lambda. With a rollback journal, a writer can't commit
                    // against it, so none of the bets are stored.
                    reader.Run("SELECT count(*) FROM T分析結果テーブル");
                    Click(dialog, "cmdOK");
                }),
                IsEmpty());
    EXPECT_FALSE(QFile::exists(file) || QFile::exists(folder.Path("received")));

    // Now storing works but the program can't be started, so the bets must stay and the message
    // must say so instead.
    QFile::remove(folder.Path("addin"));
    EXPECT_THAT(Ok({}), ElementsAre("4:0205", "4:0507"));
    EXPECT_FALSE(QFile::exists(file));

    ASSERT_EQ(folder.messages.size(), 2U);
    EXPECT_TRUE(folder.messages[0].text.contains("１点も登録されていません"));
    // With the command and what kept it from starting.
    EXPECT_THAT(folder.messages[1].text.toStdString(),
                testing::AllOf(testing::HasSubstr("次回の投票で一緒に渡されます"),
                               testing::HasSubstr(folder.Path("addin").toStdString()),
                               testing::HasSubstr("プログラムが見つかりません")));
}

/// A failure of the engine after the bets were stored is told in our words; SQLite's go to the log.
TEST_F(MarksDialog, BetsKeptAfterTheEngineFailedAreToldInWordsOfOurs)
{
    const QString file = RegisterAddIn();
    EXPECT_THAT(Use([&](QWidget& dialog) {
                    // Created only after Use has done its own DELETE, which would run into the
                    // trigger. Inserting still works, so the failure comes when the stored rows
                    // are to be removed.
                    DefaultWorkspace()
                        .OpenDatabase(folder.Path("data/wexo_this.mdb"))
                        .ExecuteScript("CREATE TRIGGER damaged BEFORE DELETE ON T分析結果テーブル "
                                       "BEGIN DELETE FROM gone; END");
                    Click(dialog, "cmdOK");
                }),
                ElementsAre("4:0205", "4:0507"));
    EXPECT_FALSE(QFile::exists(file) || QFile::exists(folder.Path("received")));
    ASSERT_EQ(folder.messages.size(), 1U);
    EXPECT_THAT(folder.messages[0].text.toStdString(),
                testing::AllOf(testing::HasSubstr("次回の投票で一緒に渡されます"),
                               testing::HasSubstr("ファイルが壊れているか、このプログラムのファイルではありません"),
                               testing::Not(testing::HasSubstr("no such table"))));
    EXPECT_THAT(folder.Log().join('\n').toStdString(), testing::HasSubstr("no such table"));
}

TEST_F(MarksDialog, BetsAreRefusedWhenTheDataFolderHasNoExchangeFile)
{
    const QString file = RegisterAddIn();
    QDir().mkpath(folder.Path("elsewhere"));
    // Points the hand-over at a folder that exists but contains no exchange file.
    WriteIniText(kWexoIni, "main", "DBDir", folder.Path("elsewhere"));

    EXPECT_THAT(Ok({}), IsEmpty());
    ASSERT_EQ(folder.messages.size(), 1U);
    EXPECT_THAT(folder.messages[0].text.toStdString(),
                testing::AllOf(testing::HasSubstr(folder.Path("elsewhere/wexo_this.mdb").toStdString()),
                               testing::HasSubstr("１点も登録されていません")));
    EXPECT_FALSE(QFile::exists(file) || QFile::exists(folder.Path("addin.args")));
}

/// However the exchange file fails the OK, the user is told which file it is and why, in words of ours.
TEST_F(MarksDialog, BetsThatCouldNotBeStoredAreToldWithTheFileAndTheCause)
{
    const QString exchange = folder.Path("data/wexo_this.mdb");
    const QByteArray kept = folder.Read("data/wexo_this.mdb");
    // Both live outside the loop, so that the lock or the full disk lasts through the click; the
    // resets lift them before the file is restored.
    std::optional<OtherProgram> writer;
    std::optional<FullDisk> full;
    const struct {
        const char* fault;
        std::function<void()> make;
        const char* cause;
    } cases[] = {
        {"deleted", [&] { QFile::remove(exchange); }, "データベースが見つかりません"},
        {"read-only", [&] { QFile::setPermissions(exchange, QFile::ReadOwner); }, "ファイルが読み取り専用です"},
        {"empty", [&] { folder.Write("data/wexo_this.mdb", {}); }, "このプログラムのファイルではありません"},
        {"no database", [&] { folder.Write("data/wexo_this.mdb", QByteArray(4096, 'x')); },
         "このプログラムのファイルではありません"},
        {"full disk", [&] { full.emplace(0); }, "ディスクがいっぱいです"},
        {"locked", [&] { writer.emplace(exchange, "BEGIN EXCLUSIVE"); }, "他のプログラムがファイルに書き込み中です"},
    };
    RegisterAddIn();
    for (const auto& test : cases) {
        folder.messages.clear();
        test.make();
        // Built here and not through Use, which would touch the damaged file itself when it clears
        // and reads the table.
        frmQVSirusi dialog(key, runners, nullptr);
        dialog.show();
        Click(dialog, "cmdOK");
        writer.reset();
        full.reset();
        // Removed before it is written anew, because the read-only case leaves a file that can't
        // be overwritten.
        QFile::remove(exchange);
        folder.Write("data/wexo_this.mdb", kept);
        ASSERT_EQ(folder.messages.size(), 1U) << test.fault;
        const QString& text = folder.messages[0].text;
        // The path must appear exactly once, even if several layers contribute to the message.
        EXPECT_EQ(text.count(QFileInfo(exchange).absoluteFilePath()), 1) << test.fault << '\n' << text.toStdString();
        EXPECT_THAT(text.toStdString(),
                    testing::AllOf(testing::HasSubstr(test.cause), testing::HasSubstr("１点も登録されていません")))
            << test.fault;
    }
}

/// Another process holds the temp folder and, while it does, writes to the exchange file.
TEST_F(MarksDialog, AHeldTempFolderKeepsTheBetsForTheNextHandOverAndLocksNoOneOut)
{
    const QString file = RegisterAddIn();
    QDir().mkpath(ExecutableDir() + "temp");
    QProcess holder;
    // The helper locks the folder, reports "held" and, a second later, tries to insert a row,
    // waiting at most half a second for the database. It then keeps the folder until its input is
    // closed or 20 seconds have passed. "wrote" shows that the dialog didn't keep the exchange
    // file locked meanwhile.
    holder.start("/usr/bin/python3", {"-c", R"py(
import fcntl, os, select, sqlite3, sys, time
folder = os.open(sys.argv[1], os.O_RDONLY)
fcntl.flock(folder, fcntl.LOCK_EX)
print('held', flush=True)
time.sleep(1)
try:
    with sqlite3.connect(sys.argv[2], timeout=0.5) as db:
        db.execute("INSERT INTO T分析結果テーブル (レースキー, 種類) VALUES ('00000000', '0')")
    print('wrote', flush=True)
except sqlite3.OperationalError as error:
    print(error, flush=True)
select.select([sys.stdin], [], [], 20)
)py",
                                      ExecutableDir() + "temp", folder.Path("data/wexo_this.mdb")});
    // OK may be clicked only after "held" has arrived, or the dialog could get the folder first.
    ASSERT_TRUE(holder.waitForReadyRead(30'000));
    ASSERT_EQ(holder.readLine().trimmed(), "held");

    // The helper's row has another key, so it doesn't show up here.
    EXPECT_THAT(Ok({}), ElementsAre("4:0205", "4:0507"));
    // End of input wakes the helper's select and lets it finish.
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(30'000));
    EXPECT_EQ(holder.readAll().trimmed(), "wrote");
    EXPECT_FALSE(QFile::exists(file));
    ASSERT_EQ(folder.messages.size(), 1U);
    EXPECT_TRUE(folder.messages[0].text.contains("次回の投票で一緒に渡されます"));
}

TEST_F(MarksDialog, BetsThatLeaveAreNeverOnDiskForACrashToLeaveBehind)
{
    RegisterAddIn();
    folder.Execute("DELETE FROM T分析結果テーブル");
    // The counter in the file's header.
    const auto commits = [&] { return qFromBigEndian<quint32>(folder.Read("data/wexo_this.mdb").mid(24, 4).data()); };
    // The first hand-over gives the exchange file its token in a commit of its own, before any bet.
    ExecBetHandOver();
    folder.ArgumentsOf("addin");
    // Otherwise the arguments left by the first run could be taken for those of the second.
    QFile::remove(folder.Path("addin.args"));
    const quint32 before = commits();

    frmQVSirusi dialog(key, runners, nullptr);
    dialog.show();
    Click(dialog, "cmdOK");
    folder.ArgumentsOf("addin");
    // Storing the bets in one commit and removing them in another would raise the counter by two.
    EXPECT_EQ(commits(), before + 1);
}

TEST_F(MarksDialog, BetsAreRefusedWhenTheirTableIsNotTheFileThatIsHandedOver)
{
    const QString file = RegisterAddIn();
    const QString stored = folder.Path("data/wexo_this.mdb");
    const QString handed = folder.Path("elsewhere/wexo_this.mdb");
    QDir().mkpath(folder.Path("elsewhere"));
    // Both files have the same name and content, but bets written to one would never be in the
    // other, so OK has to refuse and name both paths.
    QFile::copy(stored, handed);
    WriteIniText(kWexoIni, "main", "DBDir", folder.Path("elsewhere"));

    EXPECT_THAT(Ok({}), IsEmpty());
    ASSERT_EQ(folder.messages.size(), 1U);
    EXPECT_THAT(folder.messages[0].text.toStdString(),
                testing::AllOf(testing::HasSubstr(stored.toStdString()), testing::HasSubstr(handed.toStdString()),
                               testing::HasSubstr("１点も登録されていません")));
    EXPECT_FALSE(QFile::exists(file) || QFile::exists(folder.Path("addin.args")));

    // A link to the file is the file.
    QFile::remove(handed);
    // The paths still differ as text, so the comparison has to resolve the link to see that they
    // mean one file.
    QFile::link(stored, handed);
    EXPECT_THAT(Ok({}), IsEmpty());
    EXPECT_THAT(folder.ArgumentsOf("addin"), ElementsAre("-nml", file));
    EXPECT_EQ(folder.Read("received").mid(68, 33), QByteArray("2 40205          40507          \0", 33));
    // Still the message from the refusal above, so the second OK brought no new one.
    EXPECT_EQ(folder.messages.size(), 1U);
}

TEST_F(MarksDialog, OnlyTheFirstAnswerCounts)
{
    const auto answer = [&](const QStringList& buttons) {
        return Use([&](QWidget& dialog) {
            // The later clicks reach a dialog that has already closed. If they counted, the table
            // would hold the pairs twice and the proposal as well.
            for (const QString& button : buttons)
                Click(dialog, button);
        });
    };
    EXPECT_THAT(answer({"cmdOK", "cmdOK", "cmdSirusi"}), ElementsAre("4:0205", "4:0507"));
    EXPECT_THAT(answer({"cmdCancel", "cmdOK"}), IsEmpty());
}

TEST_F(MarksDialog, EnterSendsBetsOnlyWhenItIsMeantForOk)
{
    // Sends a release and then a press of Enter with the given gap between their time stamps. A
    // gap of 0 stands for a key that repeats as pairs of release and press; the flag stands for a
    // repeat that Qt marks itself.
    const auto enter = [&](const QString& control, int msSinceRelease, bool flaggedAsRepeat = false) {
        return Use([&](QWidget& dialog) {
            for (const auto& [type, time] : {std::pair{QEvent::KeyRelease, 0}, {QEvent::KeyPress, msSinceRelease}}) {
                QKeyEvent event(type, Qt::Key_Return, {}, {}, flaggedAsRepeat);
                event.setTimestamp(1000 + time);
                QCoreApplication::sendEvent(&Find(dialog, control), &event);
            }
            // Where Enter was ignored the dialog is still open, and Use expects it closed.
            dialog.close();
        });
    };
    EXPECT_THAT(enter("tabSirusi", 80), ElementsAre("4:0205", "4:0507"));
    // On Cancel, Enter belongs to that button and must not trigger OK.
    EXPECT_THAT(enter("cmdCancel", 80), IsEmpty());

    // Held down
    EXPECT_THAT(enter("tabSirusi", 0), IsEmpty());
    EXPECT_THAT(enter("cmdOK", 80, true), IsEmpty());
}

TEST_F(MarksDialog, WritesNothingWithoutARace)
{
    key = "";
    EXPECT_THAT(Ok({}), IsEmpty());
    EXPECT_THAT(Use([](QWidget& dialog) { Click(dialog, "cmdSirusi"); }), IsEmpty());
    // Use reads only rows with the current key, so the whole table is checked for bets stored
    // under another one.
    EXPECT_THAT(folder.Rows("SELECT * FROM T分析結果テーブル"), IsEmpty());
}

} // namespace
} // namespace qv::test
